// The game's own analytics events: a race started, a race finished (won, lost or quit), and a car
// unlocked. They wait in the analytics SDK's send buffer.
#pragma once

#include "Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace Tarvio::Services::Analytics {

using Corvex::Scripts::Systems::Analytics::AnalyticsParameters;
using Corvex::Scripts::Systems::Analytics::IAnalyticsSdkEvent;

// Sent at each race start. The parameter list is built from the fields on every call, so they must
// be filled before SendEvent; an untouched field goes out with its default.
class LevelStartEvent : public IAnalyticsSdkEvent {
public:
    std::string GetEventName() const override { return "level_start"; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"level_number", LevelNumber}, {"level_count", LevelCount}, {"level_random", LevelRandom}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }

    int LevelNumber = 0;
    // Counts race starts including this one, so replaying level 3 raises the count but not the
    // number.
    int LevelCount = 0;
    bool LevelRandom = false;
};

// One record serves all three outcomes, told apart by Result.
class LevelFinishEvent : public IAnalyticsSdkEvent {
public:
    std::string GetEventName() const override { return "level_finish"; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"level_number", LevelNumber},
                {"level_count", LevelCount},
                {"level_random", LevelRandom},
                {"result", Result},
                {"time", Time}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }

    int LevelNumber = 0;
    int LevelCount = 0;
    bool LevelRandom = false;
    std::string Result;
    // Whole seconds since the level start, with the fraction dropped: 83.9 is sent as 83.
    int Time = 0;
};

// AnalyticsSender always sets the type to "car" and the unlock type to "specific_ads".
class SkinUnlockEvent : public IAnalyticsSdkEvent {
public:
    std::string GetEventName() const override { return "skin_unlock"; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"skin_type", SkinType}, {"skin_name", SkinName}, {"unlock_type", UnlockType}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }

    std::string SkinType;
    // Expected in its final form, such as "my_car_2"; the record converts nothing.
    std::string SkinName;
    std::string UnlockType;
};

} // namespace Tarvio::Services::Analytics
