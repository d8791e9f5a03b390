// Sound data from Assets/Sounds, decoded once to float samples and shared by name: short effects
// are 16-bit PCM WAV, music is Ogg Vorbis (decoded by stb_vorbis). A settings asset field names a
// clip by its file stem ("engine_loop"); the folder holds it as stem.ogg or stem.wav.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // A clip of `frames` frames whose samples `decode` gives the first time they are read.
    AudioClip(std::string name, int sampleRate, int channels, size_t frames,
              std::function<std::vector<float>()> decode);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    size_t FrameCount() const { return frames_; }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }
    // Interleaved samples in -1..1.
    const std::vector<float>& Samples() const {
        DecodeIfPending();
        return samples_;
    }
    // One channel's sample at a frame (mono clips answer for every channel).
    float Sample(size_t frame, int channel) const {
        DecodeIfPending();
        return samples_[frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel % channels_)];
    }

    // Decodes samples that wait to be read, so the mixer can read them; false when their data is
    // damaged: the error is logged once (naming the file) and the clip plays as silence. Reading
    // Samples() or Sample() first throws instead.
    bool Prepare() const;
    // A clip decoded when first read gives its samples back (it decodes again when read again);
    // nothing for other clips. Only for a clip nothing plays.
    void Release() const;

    // Throws std::runtime_error naming the file and what is wrong with it.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
    // With `decodeNow` false the file is checked as far as its headers and its end, and decoded
    // when its samples are first read (which throws where the data is damaged).
    static std::unique_ptr<AudioClip> LoadOgg(const std::filesystem::path& file, bool decodeNow = true);

private:
    void DecodeIfPending() const {
        if (pending_) Decode();
    }
    void Decode() const;

    std::string name_;
    int sampleRate_;
    int channels_;
    size_t frames_;
    mutable std::vector<float> samples_;
    std::function<std::vector<float>()> decode_;
    mutable bool pending_ = false;
    mutable bool damaged_ = false;
};

// Clips by name, loaded from the sounds folder on first use and kept for the run.
class AudioClips {
public:
    // Throws std::runtime_error when the clip cannot be loaded.
    static const AudioClip* Load(const std::string& name);
    static void SetFolder(std::filesystem::path folder);
    // Off: Ogg clips are decoded when first read, not when loaded (a run without sound never
    // reads its music, a run with sound only the tracks it plays, when it plays them). On by
    // default.
    static void SetDecodeOnLoad(bool decode);
    static void Reset();
};

} // namespace Engine
