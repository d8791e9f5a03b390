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
    struct Wiring {
        AudioMusicContainerSo* musicContainer = nullptr;
        Engine::AudioSource* musicSource = nullptr;
        SOArchitecture::Channels::VoidChannelSO* switchTrackChannel = nullptr;
        Channels::SwitchAudioVolumeChannelSo* switchMusicVolumeChannel = nullptr;
        AudioClipVolumeAnimationSo* musicVolumeAnimation = nullptr;
    };
    Wiring wiring;

    void Awake() override;
    void OnDestroy() override;

    bool IsActiveMusicState() const { return isActiveMusicState_; }
    int PlayClipIndex() const { return playClipIndex_; }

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

    bool isActiveMusicState_ = false;
    int playClipIndex_ = -1;
    Engine::RoutineHandle playMusicRoutine_{};
    Engine::Tween volumeTween_;
    bool warnedEmptyPlaylist_ = false;
};

} // namespace Tarvio::Runtime::Systems::Audio
