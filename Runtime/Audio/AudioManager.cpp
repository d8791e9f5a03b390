/*
 * Keeps one music source playing through a playlist and lets events steer it. Awake applies the
 * saved music setting, then registers the handlers for setting changes, track switches and volume
 * requests. The PlayMusic routine checks the source once per frame and starts another clip
 * whenever it finds it not playing, so a track switch only has to stop the source. Volume fades
 * run beside this as a single tween, whichever clip is on.
 */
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
    // The handlers run only when something is raised, so the present setting has to be read here
    // first.
    isActiveMusicState_ = GameDataManager::IsActiveMusic();
    ApplyMusicState();
    ListenWhileAlive(&GameDataManager::musicAvailableStatusChanged, &AudioManager::OnMusicSettingChanged);
    ListenWhileAlive(wiring.switchTrackChannel, &AudioManager::OnSwitchTrack);
    ListenWhileAlive(wiring.switchMusicVolumeChannel, &AudioManager::HandleChangeMusicVolume);
}

void AudioManager::OnDestroy() {
    // The tween is linked to the source's life, not to this component's, so it would otherwise run
    // on while the source lives.
    volumeTween_.Kill();
}

void AudioManager::OnMusicSettingChanged(bool isActive) {
    isActiveMusicState_ = isActive;
    ApplyMusicState();
}

void AudioManager::ApplyMusicState() {
    if (!isActiveMusicState_) wiring.musicSource->Pause();
    // Resume the clip the source still holds rather than starting it over.
    else if (wiring.musicSource->Clip())
        wiring.musicSource->UnPause();
    // Stopped in both cases: with music off a running routine could start a clip, and with music
    // on a second one would run beside the first.
    if (playMusicRoutine_) StopRoutine(playMusicRoutine_);
    playMusicRoutine_ = {};
    if (isActiveMusicState_) playMusicRoutine_ = StartRoutine(PlayMusic());
}

Engine::Routine AudioManager::PlayMusic() {
    while (true) {
        if (!wiring.musicSource->IsPlaying()) {
            if (wiring.musicContainer->Count() > 0) {
                playClipIndex_ = GetRandomClipIndex(playClipIndex_);
                PlayClipAtIndex(playClipIndex_);
            } else if (!warnedEmptyPlaylist_) {
                // Nothing to index into: stay silent rather than read outside the list.
                warnedEmptyPlaylist_ = true;
                Engine::Log::Warning("the music playlist is empty; no music plays");
            }
        }
        // One check a frame: a clip that cannot start is retried next frame, never in a loop.
        co_await Engine::NextFrame{};
    }
}

// Draws again while the index repeats. The starting value of -1 matches no index, so the first
// draw stands; with one clip, already at index 0, all 100 draws repeat and the final return gives
// 0.
int AudioManager::GetRandomClipIndex(int currentIndex) const {
    const int count = wiring.musicContainer->Count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int index = Engine::Random::Range(0, count);
        if (index != currentIndex) return index;
    }
    return 0;
}

void AudioManager::PlayClipAtIndex(int index) {
    wiring.musicSource->Stop();
    wiring.musicSource->SetClip(wiring.musicContainer->GetAudioClip(index));
    wiring.musicSource->Play();
}

void AudioManager::OnSwitchTrack() {
    wiring.musicSource->Stop();
}

void AudioManager::HandleChangeMusicVolume(AnimationPlayDirection direction) {
    ChangeMusicVolume(*wiring.musicVolumeAnimation, direction == AnimationPlayDirection::Forward);
}

void AudioManager::ChangeMusicVolume(const AudioClipVolumeAnimationSo& animation, bool forward) {
    const float target = forward ? animation.endPercent : animation.startPercent;
    // Two fades must not write the volume at once. The new one reads the source's present volume,
    // so turning back at 0.7 need not jump to an end level first.
    volumeTween_.Kill();
    Engine::AudioSource* source = wiring.musicSource;
    volumeTween_ =
        Engine::Tweens::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); },
                           target, animation.animDuration)
            .SetEase(forward ? animation.forwardCurve : animation.backwardCurve)
            .SetLink([life = std::weak_ptr<bool>(source->LifeToken())] {
                auto alive = life.lock();
                return alive && *alive;
            });
}

} // namespace Tarvio::Runtime::Systems::Audio
