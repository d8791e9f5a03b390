#include "Runtime/Autopilot/RaceReporter.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/FrameLoop.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsController.h"

namespace Tarvio::Race {

using GameFlow::LeaveGameplayStatus;

namespace {

constexpr const char* LeaveGameplayChannelName = "GameFlow/Channels/LeaveGameplay";
constexpr const char* EndTimeChannelName = "Race/Channels/SendLevelEndTimeData";

struct State {
    bool installed = false;
    std::function<void(const RaceRecord&)> onRace;
    GameFlow::Channels::LeaveGameplayChannelSo* leaveChannel = nullptr;
    Channels::SendLevelEndTimeDataChannelSo* endTimeChannel = nullptr;
    std::string stateName;
    int framesInState = 0;
    bool raceEnded = false;
    int reportIn = -1;
    RaceRecord record;
};

State& S() {
    static State state;
    return state;
}

int& Generation() {
    static int generation = 0;
    return generation;
}

// The running state's short name: the last part of its asset name ("PreGame", "Win", ...).
std::string CurrentGameStateName() {
    auto* state = SOArchitecture::StateMachine::StateMachineRunner::GetCurrentState();
    if (!state) return "";
    const std::string& name = state->Name();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void OnLeaveGameplay(LeaveGameplayStatus status) {
    State& s = S();
    if (!s.installed || s.raceEnded) return;
    s.raceEnded = true;
    s.record = RaceRecord{};
    s.record.level = GameFlow::GameDataManager::CurrentLevel();
    s.record.result = status;
    // The timer keeps the best time inside this same raise; ask for it once the raise is over.
    s.reportIn = 1;
}

void OnEndTimes(LevelEndTimeDataUnit unit) {
    S().record.raceTime = unit.TimeSinceLevelStart();
    S().record.bestTime = unit.BestLevelTime();
}

void Report() {
    State& s = S();
    if (s.endTimeChannel) s.endTimeChannel->Raise(Engine::Delegate<void(LevelEndTimeDataUnit)>(&OnEndTimes));
    s.record.driftPoints = DriftPointsController::GetCollectedDriftPoints();
    if (s.onRace) s.onRace(s.record);
}

void Tick() {
    State& s = S();
    if (s.reportIn >= 0 && s.reportIn-- == 0) Report();
    std::string state = CurrentGameStateName();
    if (state != s.stateName) {
        s.stateName = std::move(state);
        s.framesInState = 0;
        if (s.stateName == "Gameplay") s.raceEnded = false;
    }
    ++s.framesInState;
}

} // namespace

void RaceReporter::Install(std::function<void(const RaceRecord&)> onRace) {
    Reset();
    State& s = S();
    s.installed = true;
    s.onRace = std::move(onRace);
    s.leaveChannel =
        Engine::AssetDatabase::TryLoad<GameFlow::Channels::LeaveGameplayChannelSo>(LeaveGameplayChannelName);
    s.endTimeChannel =
        Engine::AssetDatabase::TryLoad<Channels::SendLevelEndTimeDataChannelSo>(EndTimeChannelName);
    if (s.leaveChannel)
        s.leaveChannel->Register(Engine::Delegate<void(LeaveGameplayStatus)>(&OnLeaveGameplay));
    // A hook left behind by an earlier installation stays quiet: only the latest one ticks.
    const int generation = ++Generation();
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterUpdate, [generation] {
        if (generation == Generation() && S().installed) Tick();
    });
}

void RaceReporter::Reset() {
    // The channel may be gone with its asset database; the listener it holds is inert once the
    // state is clear, and registering again keeps one entry.
    S() = State{};
}

const std::string& RaceReporter::StateName() {
    return S().stateName;
}

int RaceReporter::FramesInState() {
    return S().framesInState;
}

bool RaceReporter::RaceEnded() {
    return S().raceEnded;
}

} // namespace Tarvio::Race
