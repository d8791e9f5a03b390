#include "Runtime/UI/Buttons/ButtonClickSound.h"

#include "Runtime/Framework/Audio/FrameworkAudio.h"

namespace Tarvio::UI::Buttons {

void ButtonClickSound::Awake() {
    if (button) button->OnClick().Add({this, &ButtonClickSound::OnButtonClicked});
}

void ButtonClickSound::OnDestroy() {
    if (button) button->OnClick().Remove({this, &ButtonClickSound::OnButtonClicked});
}

void ButtonClickSound::OnButtonClicked() {
    Corvex::Scripts::Systems::AudioManager::PlaySfx(clip, volume);
}

} // namespace Tarvio::UI::Buttons
