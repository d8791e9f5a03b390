/*
 * Keeps the playback state of one main voice and a list of one-shots; AudioSystem does the mixing
 * and moves the positions. Awake registers the source there and the destructor removes it. Play
 * restarts from frame 0, while Pause and UnPause keep the position.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

namespace Engine {

AudioSource::~AudioSource() {
    AudioSystem::Unregister(this);
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    const AudioClip* previous = clip_;
    // Must change before ReleaseIfUnused runs, since that scan compares each source's Clip() and
    // would still find the old one.
    clip_ = clip;
    main_ = {clip, 0.0, volume_};
    playing_ = paused_ = false;
    // A music track switched away from gives back its decoded samples.
    if (previous) AudioSystem::ReleaseIfUnused(*previous);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    main_.volume = volume_;
}

void AudioSource::Play() {
    if (!clip_) return;
    main_ = {clip_, 0.0, volume_};
    playing_ = true;
    paused_ = false;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    main_.position = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip) oneShots_.push_back({clip, 0.0, std::clamp(volumeScale, 0.f, 1.f)});
}

float AudioSource::PlaybackTime() const {
    // The position counts clip frames, so 22050 at 44100 Hz is 0.5 seconds.
    return clip_ ? static_cast<float>(main_.position / clip_->SampleRate()) : 0.f;
}

void AudioSource::Awake() {
    AudioSystem::Register(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
