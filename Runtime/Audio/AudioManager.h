// The game's music: one source plays a shuffled playlist that never repeats the clip that just
// ended, pauses while the player has music switched off, cuts to the next clip on request and
// fades down while an end-of-game screen is shown.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Audio/AnimationPlayDirection.h"

namespace Engine {
class AudioSource;
}
namespace SOArchitecture::Channels {
class VoidChannelSO;
}

namespace Tarvio::Runtime::Systems::Audio {

class AudioMusicContainerSo;
class AudioClipVolumeAnimationSo;
namespace Channels {
class SwitchAudioVolumeChannelSo;
}

class AudioManager : public Engine::Component {
public:
    AudioMusicContainerSo* musicContainer = nullptr;
    Engine::AudioSource* musicSource = nullptr;
    SOArchitecture::Channels::VoidChannelSO* switchTrackChannel = nullptr;
    Channels::SwitchAudioVolumeChannelSo* switchMusicVolumeChannel = nullptr;
    AudioClipVolumeAnimationSo* musicVolumeAnimation = nullptr;

    void Awake() override;
    void OnDestroy() override;

    bool IsActiveMusicState() const { return isActiveMusicState; }
    int PlayClipIndex() const { return playClipIndex; }

    // An index other than `currentIndex` when the playlist has more than one clip.
    int GetRandomClipIndex(int currentIndex) const;
    void PlayClipAtIndex(int index);
    void HandleChangeMusicVolume(AnimationPlayDirection direction);

private:
    void OnMusicSettingChanged(bool isActive);
    void ApplyMusicState();
    void OnSwitchTrack();
    void ChangeMusicVolume(const AudioClipVolumeAnimationSo& animation, bool forward);
    Engine::Routine PlayMusic();

    bool isActiveMusicState = false;
    int playClipIndex = -1;
    Engine::RoutineHandle playMusicRoutine{};
    Engine::Tween volumeTween;
    bool warnedEmptyPlaylist = false;
};

} // namespace Tarvio::Runtime::Systems::Audio
