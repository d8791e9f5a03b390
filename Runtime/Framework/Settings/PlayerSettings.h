// The player's own settings beyond the switches: the music and effects volumes (0 to 1, saved as
// "MusicVolume" and "EffectsVolume", applied to the game mixer's level groups) and the keyboard's
// hold key (saved by its key name as "HoldKey"; the default pair Up and W is not saved). A save
// without them, or with a value out of range, gives the defaults: full volume, Up and W.
// Started once at launch.
#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Corvex::Scripts::Systems {

class PlayerSettings {
public:
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* EffectsVolumeKey = "EffectsVolume";
    static constexpr const char* HoldKeyKey = "HoldKey";
    static constexpr const char* MixerName = "Audio/GameMixer";
    static constexpr const char* MusicLevelParameter = "MusicLevel";
    static constexpr const char* EffectsLevelParameter = "EffectsLevel";

    static void Initialize();

    static float MusicVolume() { return musicVolume_; }
    static float EffectsVolume() { return effectsVolume_; }
    // Clamped to 0..1, applied at once and saved.
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    // The mixer level of a volume: silence at 0, the authored level at 1, and a square curve
    // between, so the slider's middle sounds like half as loud.
    static float LevelDecibels(float volume);

    // Chooses the hold key by its SDL key code and saves it; false when the key cannot hold.
    static bool ChooseHoldKey(int keyCode);

    // Raised after any of them changed.
    static inline Engine::Event<> Changed;

    static void Reset();

private:
    static void Apply();

    static inline float musicVolume_ = 1.f;
    static inline float effectsVolume_ = 1.f;
};

} // namespace Corvex::Scripts::Systems
