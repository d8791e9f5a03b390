// The stopwatch overlay's settings ("Timer System/TimerSettings"): the label's template and
// its colour.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Math/Color.h"

namespace Corvex::Scripts::Systems::TimerSystem {

class TimerSettings : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override {
        reader.Read("timerPrefab", timerPrefab);
        reader.Read("timerColor", timerColor);
    }

    Engine::ObjectTemplate timerPrefab;
    Engine::Color timerColor = Engine::Color::White();
};

} // namespace Corvex::Scripts::Systems::TimerSystem
