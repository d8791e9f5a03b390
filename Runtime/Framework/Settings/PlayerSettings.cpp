/*
 * Restores the saved volumes and hold key at launch and keeps the mixer in step with the volumes.
 * Each volume setter limits its value, saves it and calls Apply, which sends both levels and
 * raises Changed, so listeners already subscribed at launch hear of the loaded values too. The
 * hold key itself lives in Engine::HoldKey; here it is only saved by name and restored.
 */
#include "Runtime/Framework/Settings/PlayerSettings.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Input/HoldKey.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Corvex::Scripts::Systems {

namespace {
// A value out of range is replaced in memory only; the save keeps it until a setter writes the
// key.
float ReadVolume(const char* key) {
    const float stored = SaveManager::Load(key, 1.f);
    if (std::isfinite(stored) && stored >= 0.f && stored <= 1.f) return stored;
    Engine::Log::Warning(std::string("Save key '") + key + "' holds " + std::to_string(stored) +
                         ", not a volume from 0 to 1; playing at full volume");
    return 1.f;
}
} // namespace

void PlayerSettings::Initialize() {
    musicVolume_ = ReadVolume(MusicVolumeKey);
    effectsVolume_ = ReadVolume(EffectsVolumeKey);
    const std::string holdKey = SaveManager::Load(HoldKeyKey, std::string());
    // An empty name means that no key was saved, so it gets no warning.
    if (!holdKey.empty() && !Engine::HoldKey::SetByName(holdKey))
        Engine::Log::Warning("Save key '" + std::string(HoldKeyKey) + "' names \"" + holdKey +
                             "\", not a key that can hold; holding with Up and W");
    Apply();
}

float PlayerSettings::LevelDecibels(float volume) {
    // -80 dB is silence to the mixer.
    if (volume <= 0.01f) return -80.f;
    // The factor 40 squares the volume as an amplitude: 0.5 gives about -12 dB and 0.1 gives -40
    // dB. The curve itself reaches -80 dB at 0.01, so the cut-off above makes no jump.
    return 40.f * std::log10(std::min(volume, 1.f));
}

void PlayerSettings::Apply() {
    Engine::AudioMixer* mixer = nullptr;
    try {
        mixer = Engine::AssetDatabase::Load<Engine::AudioMixer>(MixerName);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("The volumes cannot be set: ") + e.what());
    }
    // Without a mixer the volumes still count as changed, and listeners are told.
    if (mixer) {
        mixer->SetFloat(MusicLevelParameter, LevelDecibels(musicVolume_));
        mixer->SetFloat(EffectsLevelParameter, LevelDecibels(effectsVolume_));
    }
    Changed.Invoke();
}

void PlayerSettings::SetMusicVolume(float volume) {
    // Clamping alone would let NaN through, so any non-finite volume becomes 1 first.
    musicVolume_ = std::clamp(std::isfinite(volume) ? volume : 1.f, 0.f, 1.f);
    SaveManager::Save(MusicVolumeKey, musicVolume_);
    Apply();
}

void PlayerSettings::SetEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(std::isfinite(volume) ? volume : 1.f, 0.f, 1.f);
    SaveManager::Save(EffectsVolumeKey, effectsVolume_);
    Apply();
}

bool PlayerSettings::ChooseHoldKey(int keyCode) {
    if (!Engine::HoldKey::SetByCode(keyCode)) return false;
    SaveManager::Save(HoldKeyKey, Engine::HoldKey::Name());
    Changed.Invoke();
    return true;
}

void PlayerSettings::Reset() {
    musicVolume_ = effectsVolume_ = 1.f;
    Engine::HoldKey::Reset();
    Changed.Clear();
}

CORVEX_INVOKE_ON_APP_LAUNCH(PlayerSettings, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 661,
                                           "Corvex::Scripts::Systems::PlayerSettings",
                                           &Corvex::Scripts::Systems::PlayerSettings::Reset};
} // namespace
