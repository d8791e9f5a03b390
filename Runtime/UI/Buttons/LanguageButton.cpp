/*
 * Steps through the available languages on each click and stores the result under SaveKey, which
 * ApplySavedChoice reads back through the registration at the bottom.
 */
#include "Runtime/UI/Buttons/LanguageButton.h"

#include "Engine/Core/Localization.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>

namespace Tarvio::UI::Buttons {

using Corvex::Scripts::Systems::SaveManager;
using Engine::Localization;

void LanguageButton::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &LanguageButton::OnButtonPressed);
}

void LanguageButton::OnButtonPressed() {
    const std::string next = Next(Localization::Languages(), Localization::Language());
    Localization::SetLanguage(next);
    // Stores the language reported after the switch, not the one requested, so the save matches
    // what is in effect.
    SaveManager::Save(SaveKey, Localization::Language());
}

std::string LanguageButton::Next(const std::vector<std::string>& languages, const std::string& current) {
    if (languages.empty()) return current;
    auto it = std::find(languages.begin(), languages.end(), current);
    // The increment runs only if current was found. With EN and ES, EN gives ES, ES wraps to EN,
    // and an unlisted language gives EN.
    if (it == languages.end() || ++it == languages.end()) return languages.front();
    return *it;
}

void LanguageButton::ApplySavedChoice() {
    const std::string saved = SaveManager::Load(SaveKey, std::string());
    Localization::SetLanguage(saved.empty() ? Localization::SystemLanguage() : saved);
}

CORVEX_AFTER_FIRST_SCENE_LOAD(LanguageButton, ApplySavedChoice);

} // namespace Tarvio::UI::Buttons
