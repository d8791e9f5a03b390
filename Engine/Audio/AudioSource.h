// A component that plays one clip at a time: play, pause, stop, loop, volume and pitch, routed
// through a mixer group. The audio system advances every playing source once per frame, with or
// without a sound device, so a source stops at the end of its clip in headless runs too.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch < 0.f ? 0.f : pitch; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioMixerGroup* OutputGroup() const { return group_; }
    void SetOutputGroup(AudioMixerGroup* group) { group_ = group; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Plays a clip once alongside whatever the source is playing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);
    bool IsPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float PlaybackTime() const;

    // Audio system side: the frames of the clip to mix next, and one-shot voices.
    struct Voice {
        const AudioClip* clip;
        double position; // in clip frames
        float volume;
    };
    Voice* MainVoice() { return IsPlaying() && clip_ ? &main_ : nullptr; }
    std::vector<Voice>& OneShots() { return oneShots_; }
    void VoiceEnded() { playing_ = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const AudioClip* clip_ = nullptr;
    AudioMixerGroup* group_ = nullptr;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    Voice main_{nullptr, 0.0, 1.f};
    std::vector<Voice> oneShots_;
};

} // namespace Engine
