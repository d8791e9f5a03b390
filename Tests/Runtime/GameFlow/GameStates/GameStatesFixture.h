// The game's five states wired as the game authors them, under a runner, with the scene
// requests and raised channels written into one log.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Architecture/StateMachine/StatesGraphSO.h"
#include "Runtime/GameFlow/GameStates/GameOverStateSO.h"
#include "Runtime/GameFlow/GameStates/GameplayStateSO.h"
#include "Runtime/GameFlow/GameStates/GarageStateSO.h"
#include "Runtime/GameFlow/GameStates/PreGameStateSO.h"
#include "Runtime/GameFlow/GameStates/WinStateSo.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

namespace Testing {

// Builds a complete state flow in memory and records what it does as plain text, so that a test
// can compare whole sequences of effects. SetUp creates the channels, scenes and states and links
// them; StartFlow is a separate step, which lets a test change the wiring before the runner
// exists. Scene requests arrive in OnLoad and OnUnload, recorded channels arrive through Record,
// and both append to log_, which therefore keeps their relative order. Transitions are read from
// the captured engine log instead, through TransitionLines.
class GameStatesFixture : public EngineFixture {
protected:
    using Runner = SOArchitecture::StateMachine::StateMachineRunner;
    using VoidChannelSO = SOArchitecture::Channels::VoidChannelSO;
    using Status = Tarvio::GameFlow::LeaveGameplayStatus;

    void SetUp() override {
        EngineFixture::SetUp();
        CaptureLog();
        using namespace Tarvio::GameFlow;
        loadChannel_ = Make<SceneLoadChannelSO>("Channels/Scene Load");
        loadChannel_->OnLoad.Add(SceneLoadChannelSO::RequestHandler(this, &GameStatesFixture::OnLoad));
        loadChannel_->OnUnload.Add(SceneLoadChannelSO::RequestHandler(this, &GameStatesFixture::OnUnload));
        gameplayScene_ = Scene("Scenes/Gameplay", "Gameplay", SceneType::Gameplay);
        garageScene_ = Scene("Scenes/Garage", "Garage", SceneType::Gameplay);
        entered_ = Make<Channels::EnteredPreGameStateChannel>("Channels/Entered Pre Game");
        Record(entered_, "entered pre-game");
        // Channels made with false stay out of log_, so a test that raises one sees just the
        // effects that follow from it.
        showGameplay_ = Channel("Show Gameplay", false);
        openGarage_ = Channel("Open Garage", false);
        exitGarage_ = Channel("Exit Garage", false);
        exitWin_ = Channel("Exit Win", false);
        exitGameOver_ = Channel("Exit Game Over", false);
        startRace_ = Channel("Start Race", true);
        leave_ = Make<Channels::LeaveGameplayChannelSo>("Channels/Leave Gameplay");

        preGame_ = Make<PreGameStateSO>("Game States/PreGame");
        gameplay_ = Make<GameplayStateSO>("Game States/Gameplay");
        win_ = Make<WinStateSo>("Game States/Win");
        gameOver_ = Make<GameOverStateSO>("Game States/GameOver");
        garage_ = Make<GarageStateSO>("Game States/Garage");
        // The states must exist by now because the channel name is built from theirs: Game
        // States/PreGame gives the channel Channels/Show PreGame View and the log line Show
        // PreGame View.
        for (GameStateSO* state :
             std::initializer_list<GameStateSO*>{preGame_, gameplay_, win_, gameOver_, garage_})
            state->showView = Channel("Show " + ShortName(state) + " View", true);

        // Linking waits until the five states are created because they form a cycle: preGame_
        // leads to gameplay_ and garage_, gameplay_ leads to win_ or gameOver_, and win_,
        // gameOver_ and garage_ lead back to preGame_.
        preGame_->gameplayScene = gameplayScene_;
        preGame_->showGameplay = showGameplay_;
        preGame_->openGarage = openGarage_;
        preGame_->loadChannel = loadChannel_;
        preGame_->enteredStateChannel = entered_;
        preGame_->raceState = gameplay_;
        preGame_->garageState = garage_;
        gameplay_->exitGameplay = leave_;
        gameplay_->startRace = startRace_;
        // Quit is left without an entry, so this table gives it no state to go to.
        gameplay_->leaveStates = {{Status::Win, win_}, {Status::Lose, gameOver_}};
        win_->exitGameOver = exitWin_;
        win_->menuState = preGame_;
        gameOver_->exitGameOver = exitGameOver_;
        gameOver_->menuState = preGame_;
        garage_->garageScene = garageScene_;
        garage_->exitGarage = exitGarage_;
        garage_->loadChannel = loadChannel_;
        garage_->exitState = preGame_;

        graph_ = Make<SOArchitecture::StateMachine::StatesGraphSO>("Game Flow");
        graph_->defaultState = preGame_;
        graph_->states = {preGame_, gameplay_, win_, gameOver_, garage_};
    }

    void StartFlow() {
        {
            Engine::ConstructionScope building; // wired before it wakes
            auto* runner = Engine::GameObject::Create("State Machine")->AddComponent<Runner>();
            runner->wiring.graph = graph_;
            runner->wiring.logTransitions = true;
        }
        // Runs after the inner block has closed the construction scope, so the runner already has
        // its graph when it gets its first frame.
        RunFrames(1);
    }
    std::string Current() const {
        auto* state = Runner::GetCurrentState();
        return state ? ShortName(state) : "none";
    }
    std::vector<std::string> TransitionLines() const {
        std::vector<std::string> lines;
        // Transition lines are told apart by the arrow character in them. This depends on
        // logTransitions being set in StartFlow and on CaptureLog having been called in SetUp.
        for (auto& l : logLines_)
            if (l.text.find("\u279C") != std::string::npos) lines.push_back(l.text);
        return lines;
    }

    template <class T> T* Make(const std::string& name) { return Engine::AssetDatabase::Create<T>(name); }
    static std::string ShortName(const Engine::Object* o) {
        // Game States/PreGame becomes PreGame. A name without a slash comes back whole:
        // find_last_of returns npos, and adding 1 wraps it round to 0.
        return o->Name().substr(o->Name().find_last_of('/') + 1);
    }

    Tarvio::GameFlow::SceneSO* Scene(const std::string& asset, const std::string& sceneName,
                                     Tarvio::GameFlow::SceneType type) {
        auto* scene = Make<Tarvio::GameFlow::SceneSO>(asset);
        scene->sceneName = sceneName;
        scene->type = type;
        return scene;
    }
    VoidChannelSO* Channel(const std::string& name, bool record) {
        auto* channel = Make<VoidChannelSO>("Channels/" + name);
        if (record) Record(channel, name);
        return channel;
    }
    void Record(SOArchitecture::BaseChannelSO* channel, std::string text) {
        // The text is captured by value because the parameter is gone by the time the channel is
        // raised. The channel itself is passed as the delegate's owner, not the fixture.
        channel->Register(Engine::Delegate<void()>::Bind(channel, [this, text] { log_.push_back(text); }));
    }
    // Carries each load out at once, as a loader does once the scene is in; while `holdLoads_`
    // the requests wait in `heldLoads_`.
    void OnLoad(Tarvio::GameFlow::SceneLoadRequest data) {
        // Logged before OnComplete runs, so whatever the completion raises comes after its load
        // line. An activating request for the gameplay scene reads: load Gameplay (active).
        log_.push_back("load " + data->Scene->SceneName() + (data->SetActive ? " (active)" : ""));
        if (holdLoads_)
            heldLoads_.push_back(data);
        else if (data->OnComplete)
            data->OnComplete();
    }
    void OnUnload(Tarvio::GameFlow::SceneLoadRequest data) {
        log_.push_back("unload " + data->Scene->SceneName());
    }

    std::vector<std::string> log_;
    // Set this before the request is sent; clearing it later does not release held requests, so
    // the test has to call OnComplete on the entries of heldLoads_ itself.
    bool holdLoads_ = false;
    std::vector<Tarvio::GameFlow::SceneLoadRequest> heldLoads_;
    // The pointers from here on have no initial value and are usable only after SetUp has run.
    Tarvio::GameFlow::SceneLoadChannelSO* loadChannel_;
    Tarvio::GameFlow::SceneSO *gameplayScene_, *garageScene_;
    Tarvio::GameFlow::Channels::EnteredPreGameStateChannel* entered_;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo* leave_;
    VoidChannelSO *showGameplay_, *openGarage_, *exitGarage_, *exitWin_, *exitGameOver_, *startRace_;
    Tarvio::GameFlow::PreGameStateSO* preGame_;
    Tarvio::GameFlow::GameplayStateSO* gameplay_;
    Tarvio::GameFlow::WinStateSo* win_;
    Tarvio::GameFlow::GameOverStateSO* gameOver_;
    Tarvio::GameFlow::GarageStateSO* garage_;
    SOArchitecture::StateMachine::StatesGraphSO* graph_;
};

} // namespace Testing
