/*
 * Turns sound files into float samples and keeps one clip per name. AudioClips::Load answers from
 * the cache or picks LoadOgg or LoadWav, and the cache owns the clip it hands out as a raw
 * pointer. A clip holds its samples from the start or holds a decode function; for the latter,
 * pending_ and damaged_ say whether the samples wait, are ready or were replaced by silence.
 * Decode, Release and Prepare move a clip between those states.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine {

// frames_ is declared before samples_, so the size is read before the vector is moved; swapping
// those fields would count an emptied vector. channels must not be zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels),
      frames_(samples.size() / static_cast<size_t>(channels)), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames,
                     std::function<std::vector<float>()> decode)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), frames_(frames),
      decode_(std::move(decode)), pending_(true) {}

void AudioClip::Decode() const {
    // Cleared before decoding, so that after a throw later reads get the silence set below instead
    // of decoding and failing again.
    pending_ = false;
    try {
        samples_ = decode_();
    } catch (...) {
        // Damaged data: silence of the promised length, so a later read stays within it.
        damaged_ = true;
        samples_.assign(frames_ * static_cast<size_t>(channels_), 0.f);
        throw;
    }
    // The length was promised before decoding; the decoder's check keeps it at least that long.
    samples_.resize(frames_ * static_cast<size_t>(channels_), 0.f);
}

void AudioClip::Release() const {
    // Samples given to the constructor could not be rebuilt, a pending clip holds none, and a
    // damaged one keeps its silence so it is not decoded again.
    if (!decode_ || pending_ || damaged_) return;
    samples_ = {};
    pending_ = true;
}

bool AudioClip::Prepare() const {
    // A damaged clip is no longer pending after its first failure, so later calls answer false
    // here without logging again.
    if (!pending_) return !damaged_;
    try {
        Decode();
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return false;
    }
}

namespace {
uint32_t U32(const unsigned char* p) {
    // Little-endian: bytes 44 AC 00 00 (hex) give 44100. The top byte is widened first because
    // shifting 80 hex or more by 24 would overflow int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
} // namespace

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    const std::string shown = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(shown + ": sound file not found");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) -> std::unique_ptr<AudioClip> {
        throw std::runtime_error(shown + ": " + why);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");

    int channels = 0, rate = 0, bits = 0, format = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + pos;
        uint32_t size = U32(chunk + 4);
        if (pos + 8 + size > bytes.size())
            size = static_cast<uint32_t>(bytes.size() - pos - 8); // truncated tail
        // The 16 bytes checked here cover the last field read, bits at body offset 14.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1u);
    }
    if (format != 1 || bits != 16) return fail("only 16-bit PCM sound files are supported (field \"fmt \")");
    if (channels < 1 || channels > 2 || rate < 8000 || rate > 192000)
        return fail("unsupported channel count or sample rate (field \"fmt \")");
    if (!data) return fail("no sample data (field \"data\")");

    // Rounds down to whole frames: 11 bytes of stereo hold 5 samples, of which 4 are kept.
    const size_t count = dataSize / 2 / static_cast<size_t>(channels) * static_cast<size_t>(channels);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(U16(data + i * 2)) / 32768.f;
    if (samples.empty()) return fail("the sound has no samples (field \"data\")");
    return std::make_unique<AudioClip>(file.stem().string(), rate, channels, std::move(samples));
}

namespace {
struct ClipCache {
    std::filesystem::path folder; // empty: the asset folder's Sounds
    bool decodeOnLoad = true;
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
};
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}
} // namespace

const AudioClip* AudioClips::Load(const std::string& name) {
    auto& c = Cache();
    if (auto it = c.clips.find(name); it != c.clips.end()) return it->second.get();
    const std::filesystem::path folder = c.folder.empty() ? AssetFolder::Get("Sounds") : c.folder;
    // Music is stored compressed; an .ogg wins over a .wav of the same name.
    const std::filesystem::path ogg = folder / (name + ".ogg");
    std::error_code error;
    auto clip = std::filesystem::is_regular_file(ogg, error) ? AudioClip::LoadOgg(ogg, c.decodeOnLoad)
                                                             : AudioClip::LoadWav(folder / (name + ".wav"));
    const AudioClip* raw = clip.get();
    // Reached only when loading succeeded; a failed load throws earlier and is tried again on the
    // next call.
    c.clips[name] = std::move(clip);
    return raw;
}

// Clears the cache because names now mean other files; pointers Load returned before this call are
// no longer valid.
void AudioClips::SetFolder(std::filesystem::path folder) {
    Cache().folder = std::move(folder);
    Cache().clips.clear();
}

void AudioClips::SetDecodeOnLoad(bool decode) {
    Cache().decodeOnLoad = decode;
}

// The chosen folder stays as it was.
void AudioClips::Reset() {
    Cache().clips.clear();
    Cache().decodeOnLoad = true;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Files, 420, "Engine::AudioClips",
                                           &Engine::AudioClips::Reset};
} // namespace
