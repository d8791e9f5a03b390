// Mixes every playing audio source through its mixer group into the sound device. Mixing runs
// on the main thread once per frame and queues just enough audio to stay ahead of the device,
// so no source state is shared with the audio thread. Without a device (headless runs) sources
// still advance with the frame time.
#pragma once

#include <cstddef>

namespace Engine {

class AudioClip;
class AudioSource;

class AudioSystem {
public:
    static constexpr int DeviceRate = 44100;

    // False (with a warning) when no sound device can be opened; the game plays on silently.
    static bool OpenDevice();
    // Opens the device on a thread of its own and returns at once: opening can take a tenth of a
    // second (a sound server that is not there, the sound configuration read), which the first
    // frames need. Until it is open the sources advance as they do without a device; a device
    // that cannot be opened is warned about then.
    static void BeginOpenDevice();
    static void CloseDevice();
    static bool HasDevice();

    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    // Lets `clip` give back its decoded samples (AudioClip::Release) when no source holds it.
    static void ReleaseIfUnused(const AudioClip& clip);

    // Called once per frame by the frame loop hook.
    static void Update(float unscaledDelta);
    // Mixes `frames` stereo frames into `out` (interleaved L R), advancing the sources.
    static void Mix(float* out, size_t frames);
    // Advances the sources by `frames` device frames without producing sound.
    static void Advance(size_t frames);

    // While muted nothing is mixed and no source advances (the game is in the background).
    static void SetMuted(bool muted);
    static bool IsMuted();

    static void Reset();
};

} // namespace Engine
