// The way out of a screen into the next game state, shared by the result screens' Next and Retry
// and the pause's Restart and Menu: the screen is covered (at once when no fader listens), then
// the music comes back up, the track switches and the caller's leave runs.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"

#include <functional>

namespace Tarvio::UI {

struct ScreenExit {
    GameFlow::ScreenFadeChannelSO* screenFadeChannelSO = nullptr;
    SOArchitecture::Channels::VoidChannelSO* switchTrackChannel = nullptr;
    Runtime::Systems::Audio::Channels::SwitchAudioVolumeChannelSo* switchAudioVolumeChannel = nullptr;

    enum class Timing { Game, Real };
    // `leave` runs once the screen is covered, and only while `owner` still exists; on real time
    // the cover comes while the game's time stands still.
    void CoverThenLeave(Engine::Component* owner, std::function<void()> leave,
                        Timing timing = Timing::Game) const;
};

} // namespace Tarvio::UI
