/*
 * Wipes the save store and puts back the entries listed in Settings. ClearSavedProgress copies
 * those values to memory, deletes the file, sets them again with automatic saving off and then
 * saves once; ClearAndRestart runs it before requesting a restart. IsSetting reads the same list,
 * so a key added to Settings is both kept and reported as a setting.
 */
#include "Runtime/UI/Screens/ProgressReset.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Audio/FrameworkAudio.h"
#include "Runtime/Framework/Settings/PlayerSettings.h"
#include "Runtime/Framework/Vibration/VibrationManager.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tarvio::UI {

namespace {
using namespace Corvex::Scripts::Systems;
using GameFlow::GameDataConstants;

// Picks the typed getter that copies a key before the wipe, so it has to match the type the key is
// saved with.
enum class Kind { Bool, Float, Text };
struct SettingKey {
    const char* key;
    Kind kind;
};

// "Fullscreen" is the program's own key for the window's full screen.
const std::array<SettingKey, 9> Settings{{{GameDataConstants::IsActiveMusicKey, Kind::Bool},
                                          {GameDataConstants::IsActiveSoundsKey, Kind::Bool},
                                          {GameDataConstants::IsActiveGhostKey, Kind::Bool},
                                          {VibrationManager::CanVibrateKey, Kind::Bool},
                                          {AudioManager::MutedKey, Kind::Bool},
                                          {"Fullscreen", Kind::Bool},
                                          {PlayerSettings::MusicVolumeKey, Kind::Float},
                                          {PlayerSettings::EffectsVolumeKey, Kind::Float},
                                          {PlayerSettings::HoldKeyKey, Kind::Text}}};
} // namespace

bool ProgressReset::IsSetting(std::string_view key) {
    // Compares the characters, not the pointers, and case counts: "fullscreen" is not a setting,
    // "Fullscreen" is.
    return std::any_of(Settings.begin(), Settings.end(), [key](const SettingKey& s) { return key == s.key; });
}

bool ProgressReset::ClearSavedProgress() {
    Engine::SaveStore& store = Engine::SaveStore::Main();
    using Value = std::variant<bool, float, std::string>;
    std::vector<std::pair<const char*, Value>> kept;
    for (const SettingKey& s : Settings) {
        // A key that was never saved stays absent, so the reset does not store a fallback value as
        // if the player had chosen it.
        if (!store.HasKey(s.key)) continue;
        switch (s.kind) {
        case Kind::Bool:
            kept.emplace_back(s.key, store.GetBool(s.key, false));
            break;
        case Kind::Float:
            kept.emplace_back(s.key, store.GetFloat(s.key, 1.f));
            break;
        case Kind::Text:
            kept.emplace_back(s.key, store.GetString(s.key, {}));
            break;
        }
    }
    // The settings go back in one write after the wipe.
    const bool autoSave = store.AutoSave();
    store.SetAutoSave(false);
    store.DeleteFile();
    for (const auto& [key, value] : kept) {
        // The variant holds one type at a time, so just one of these three tests succeeds and the
        // value returns through the setter matching its getter.
        if (const bool* b = std::get_if<bool>(&value)) store.SetBool(key, *b);
        if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        if (const std::string* t = std::get_if<std::string>(&value)) store.SetString(key, *t);
    }
    // Save is skipped when the store has nothing unwritten, and that counts as success.
    const bool saved = !store.Dirty() || store.Save();
    // Restored whether or not the save succeeded, so the store does not stay in manual mode.
    store.SetAutoSave(autoSave);
    if (saved) Engine::Log::Info("Progress reset: the save keeps only the player's settings");
    return saved;
}

void ProgressReset::ClearAndRestart() {
    ClearSavedProgress();
    Engine::Application::RequestRestart();
}

} // namespace Tarvio::UI
