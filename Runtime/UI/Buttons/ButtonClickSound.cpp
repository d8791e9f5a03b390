/*
 * Listens to the button's clicks from Awake to OnDestroy, not from enable to disable, and plays
 * the clip through the audio manager at the wired volume.
 */
#include "Runtime/UI/Buttons/ButtonClickSound.h"

#include "Runtime/Framework/Audio/FrameworkAudio.h"

namespace Tarvio::UI::Buttons {

void ButtonClickSound::Awake() {
    if (wiring.button) wiring.button->OnClick().Add({this, &ButtonClickSound::OnButtonClicked});
}

void ButtonClickSound::OnDestroy() {
    if (wiring.button) wiring.button->OnClick().Remove({this, &ButtonClickSound::OnButtonClicked});
}

void ButtonClickSound::OnButtonClicked() {
    Corvex::Scripts::Systems::AudioManager::PlaySfx(wiring.clip, wiring.volume);
}

} // namespace Tarvio::UI::Buttons
