// Where the framework's effects go: the mixer asset and the group within it.
//   {"type": "FrameworkAudioSettings", "mixer": "Audio/GameMixer", "group": "Sounds"}
#pragma once

#include "Engine/Core/Asset.h"

#include <string>

namespace Engine {
class AudioMixer;
}

namespace Corvex::Scripts::Systems {

class FrameworkAudioSettings : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override;

    Engine::AudioMixer* mixer = nullptr;
    std::string group = "Sounds";
};

} // namespace Corvex::Scripts::Systems
