#include "Runtime/Audio/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Tween/TweenRunner.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/AudioClipVolumeAnimationSo.h"
#include "Runtime/Audio/AudioMusicContainerSo.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::Runtime::Systems::Audio {

using GameDataManager = Tarvio::GameFlow::GameDataManager;

void AudioManager::Awake() {
    isActiveMusicState = GameDataManager::IsActiveMusic();
    ApplyMusicState();
    GameDataManager::musicAvailableStatusChanged.Add({this, &AudioManager::OnMusicSettingChanged});
    if (switchTrackChannel) switchTrackChannel->Register(this, &AudioManager::OnSwitchTrack);
    if (switchMusicVolumeChannel)
        switchMusicVolumeChannel->Register(this, &AudioManager::HandleChangeMusicVolume);
}

void AudioManager::OnDestroy() {
    GameDataManager::musicAvailableStatusChanged.Remove({this, &AudioManager::OnMusicSettingChanged});
    if (switchTrackChannel) switchTrackChannel->Unregister(this, &AudioManager::OnSwitchTrack);
    if (switchMusicVolumeChannel)
        switchMusicVolumeChannel->Unregister(this, &AudioManager::HandleChangeMusicVolume);
    volumeTween.Kill();
}

void AudioManager::OnMusicSettingChanged(bool isActive) {
    isActiveMusicState = isActive;
    ApplyMusicState();
}

void AudioManager::ApplyMusicState() {
    if (musicSource) {
        if (!isActiveMusicState) musicSource->Pause();
        // Resume the clip the source still holds rather than starting it over.
        else if (musicSource->Clip())
            musicSource->UnPause();
    }
    if (playMusicRoutine) StopRoutine(playMusicRoutine);
    playMusicRoutine = {};
    if (isActiveMusicState) playMusicRoutine = StartRoutine(PlayMusic());
}

Engine::Routine AudioManager::PlayMusic() {
    while (true) {
        if (musicSource && !musicSource->IsPlaying()) {
            if (musicContainer && musicContainer->Count() > 0) {
                playClipIndex = GetRandomClipIndex(playClipIndex);
                PlayClipAtIndex(playClipIndex);
            } else if (!warnedEmptyPlaylist) {
                // Nothing to index into: stay silent rather than read outside the list.
                warnedEmptyPlaylist = true;
                Engine::Log::Warning("the music playlist is empty; no music plays");
            }
        }
        // One check a frame: a clip that cannot start is retried next frame, never in a loop.
        co_await Engine::NextFrame{};
    }
}

int AudioManager::GetRandomClipIndex(int currentIndex) const {
    const int count = musicContainer ? musicContainer->Count() : 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int index = Engine::Random::Range(0, count);
        if (index != currentIndex) return index;
    }
    return 0;
}

void AudioManager::PlayClipAtIndex(int index) {
    if (!musicSource || !musicContainer) return;
    musicSource->Stop();
    musicSource->SetClip(musicContainer->GetAudioClip(index));
    musicSource->Play();
}

void AudioManager::OnSwitchTrack() {
    if (musicSource) musicSource->Stop();
}

void AudioManager::HandleChangeMusicVolume(AnimationPlayDirection direction) {
    if (musicVolumeAnimation)
        ChangeMusicVolume(*musicVolumeAnimation, direction == AnimationPlayDirection::Forward);
}

void AudioManager::ChangeMusicVolume(const AudioClipVolumeAnimationSo& animation, bool forward) {
    if (!musicSource) return;
    const float target = forward ? animation.endPercent : animation.startPercent;
    volumeTween.Kill();
    Engine::AudioSource* source = musicSource;
    volumeTween =
        Engine::Tweens::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); },
                           target, animation.animDuration)
            .SetEase(forward ? animation.forwardCurve : animation.backwardCurve)
            .SetLink([life = std::weak_ptr<bool>(source->LifeToken())] {
                auto alive = life.lock();
                return alive && *alive;
            });
}

} // namespace Tarvio::Runtime::Systems::Audio
