// The framework's one-shot effects service: button sounds and effect sounds play once on the
// service's own source, routed through the effects mixer group so the sounds switch mutes them.
// The muted flag is saved ("CX_M").
#pragma once

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Corvex::Scripts::Systems {

class AudioManager {
public:
    static constexpr const char* MutedKey = "CX_M";
    static constexpr const char* SettingsName = "Audio System/Settings";

    // Creates the effects source under a persistent holder; reads the saved muted flag.
    static void Initialize();
    static bool IsInitialized();

    // Plays the clip once, scaled by `volume`, unless muted, uninitialised or without a clip.
    static void PlaySfx(const Engine::AudioClip* clip, float volume = 1.f);

    static bool IsMuted();
    static void SetMuted(bool muted);

    static Engine::AudioSource* EffectsSource();
    static void Reset();
};

} // namespace Corvex::Scripts::Systems
