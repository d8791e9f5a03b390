/*
 * Hooks the wired button's click in Awake, so the button must be set by then, and plays the wired
 * clip.
 */
#include "Runtime/UI/Buttons/ButtonClickSound.h"

#include "Runtime/Framework/Audio/FrameworkAudio.h"

namespace Tarvio::UI::Buttons {

void ButtonClickSound::Awake() {
    ListenWhileAlive(&wiring.button->OnClick(), &ButtonClickSound::OnButtonClicked);
}

void ButtonClickSound::OnButtonClicked() {
    Corvex::Scripts::Systems::AudioManager::PlaySfx(wiring.clip, wiring.volume);
}

} // namespace Tarvio::UI::Buttons
