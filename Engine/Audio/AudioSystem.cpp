#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

namespace {
struct State {
    std::vector<AudioSource*> sources;
    SDL_AudioDeviceID device = 0;
    // The device being opened beside the first frames (a plain thread: the page's library has no
    // jthread), joined by CloseDevice or at the latest when the state goes.
    std::thread opener;
    std::atomic<bool> openerDone{false};
    SDL_AudioDeviceID opened = 0;
    std::string openWarning;
    std::vector<float> buffer;
    double headlessCarry = 0.0;
    bool muted = false;

    ~State() {
        if (opener.joinable()) opener.join();
    }
};
State& S() {
    static State s;
    return s;
}

// Keeps this much sound queued: enough to ride out a slow frame, little enough to feel instant.
constexpr double QueueSeconds = 0.06;

// Mixes (or with out == null, only advances) one voice; returns false once it has ended.
bool RunVoice(AudioSource::Voice& v, float* out, size_t frames, float gain, float pitch, bool loop) {
    const AudioClip& clip = *v.clip;
    const double step = static_cast<double>(clip.SampleRate()) / AudioSystem::DeviceRate * pitch;
    const auto length = static_cast<double>(clip.FrameCount());
    if (!out) {
        v.position += step * static_cast<double>(frames);
        if (v.position < length) return true;
        if (!loop || length <= 0) return false;
        v.position = std::fmod(v.position, length);
        return true;
    }
    // Damaged music plays as silence, its time passing as it would.
    if (!clip.Prepare()) return RunVoice(v, nullptr, frames, gain, pitch, loop);
    const float g = gain * v.volume;
    for (size_t f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!loop) return false;
            v.position -= length;
        }
        auto i = static_cast<size_t>(v.position);
        auto next = i + 1 < clip.FrameCount() ? i + 1 : (loop ? 0 : i);
        float t = static_cast<float>(v.position - static_cast<double>(i));
        for (int c = 0; c < 2; ++c) {
            float a = clip.Sample(i, c), b = clip.Sample(next, c);
            out[f * 2 + static_cast<size_t>(c)] += (a + (b - a) * t) * g;
        }
        v.position += step;
    }
    return true;
}

void RunSources(float* out, size_t frames) {
    for (AudioSource* s : S().sources) {
        if (!s->IsActiveAndEnabled() && s->OneShots().empty()) continue;
        const float gain = s->OutputGroup() ? s->OutputGroup()->Gain() : 1.f;
        if (AudioSource::Voice* v = s->MainVoice())
            if (!RunVoice(*v, out, frames, gain, s->Pitch(), s->Loop())) s->VoiceEnded();
        auto& shots = s->OneShots();
        std::erase_if(shots,
                      [&](AudioSource::Voice& v) { return !RunVoice(v, out, frames, gain, 1.f, false); });
    }
}

// Opens the device, or says why not (the warning is empty when it opened).
SDL_AudioDeviceID Open(std::string& warning) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warning = std::string("No sound: ") + SDL_GetError();
        return 0;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = AudioSystem::DeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr; // queued from the main thread
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        warning = std::string("No sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    SDL_PauseAudioDevice(device, 0);
    return device;
}

// Takes the device over once the opener has finished; true when one is open.
bool TakeOpenedDevice() {
    auto& s = S();
    if (!s.opener.joinable() || !s.openerDone.load(std::memory_order_acquire)) return s.device != 0;
    s.opener.join();
    s.device = s.opened;
    if (!s.device) Log::Warning(s.openWarning);
    return s.device != 0;
}
} // namespace

bool AudioSystem::OpenDevice() {
    auto& s = S();
    if (s.device) return true;
    s.device = Open(s.openWarning);
    if (!s.device) Log::Warning(s.openWarning);
    return s.device != 0;
}

void AudioSystem::BeginOpenDevice() {
    auto& s = S();
    if (s.device || s.opener.joinable()) return;
#ifdef __EMSCRIPTEN__
    OpenDevice(); // no threads in the page
#else
    s.openerDone = false;
    s.opener = std::thread([] {
        auto& state = S();
        state.opened = Open(state.openWarning);
        state.openerDone.store(true, std::memory_order_release);
    });
#endif
}

void AudioSystem::CloseDevice() {
    auto& s = S();
    if (s.opener.joinable()) {
        s.opener.join();
        s.device = s.opened;
    }
    if (!s.device) return;
    SDL_CloseAudioDevice(s.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = 0;
}

bool AudioSystem::HasDevice() {
    return S().device != 0;
}

void AudioSystem::Register(AudioSource* source) {
    auto& v = S().sources;
    // A source listed twice would advance twice a frame.
    if (std::find(v.begin(), v.end(), source) == v.end()) v.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(S().sources, source);
}

void AudioSystem::ReleaseIfUnused(const AudioClip& clip) {
    for (AudioSource* source : S().sources) {
        if (source->Clip() == &clip) return;
        const auto& shots = source->OneShots();
        if (std::any_of(shots.begin(), shots.end(),
                        [&clip](const AudioSource::Voice& v) { return v.clip == &clip; }))
            return;
    }
    clip.Release();
}

void AudioSystem::Update(float unscaledDelta) {
    auto& s = S();
    // Muted: every source holds its place; the device drains what it has queued (60 ms).
    if (s.muted) return;
    if (!TakeOpenedDevice()) {
        s.headlessCarry += unscaledDelta * DeviceRate;
        auto frames = static_cast<size_t>(s.headlessCarry);
        s.headlessCarry -= static_cast<double>(frames);
        Advance(frames);
        return;
    }
    const size_t queued = SDL_GetQueuedAudioSize(s.device) / (sizeof(float) * 2);
    const auto target = static_cast<size_t>(QueueSeconds * DeviceRate);
    if (queued >= target) return;
    const size_t frames = target - queued;
    s.buffer.assign(frames * 2, 0.f);
    Mix(s.buffer.data(), frames);
    SDL_QueueAudio(s.device, s.buffer.data(), static_cast<Uint32>(s.buffer.size() * sizeof(float)));
}

void AudioSystem::Mix(float* out, size_t frames) {
    RunSources(out, frames);
    // A gentle limiter instead of hard clipping when many sounds pile up.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = std::tanh(out[i]);
}

void AudioSystem::Advance(size_t frames) {
    RunSources(nullptr, frames);
}

void AudioSystem::SetMuted(bool muted) {
    S().muted = muted;
}

bool AudioSystem::IsMuted() {
    return S().muted;
}

// The device stays open; only the sources and the timing and mute state are dropped.
void AudioSystem::Reset() {
    S().sources.clear();
    S().headlessCarry = 0.0;
    S().muted = false;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 190, "Engine::AudioSystem",
                                           &Engine::AudioSystem::Reset};
} // namespace
