// The game's five states wired as the game authors them, under a runner, with the scene
// requests and raised channels written into one log.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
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

class GameStatesFixture : public EngineFixture {
protected:
    using Runner = SOArchitecture::StateMachine::StateMachineRunner;
    using VoidChannelSO = SOArchitecture::Channels::VoidChannelSO;
    using Status = Tarvio::GameFlow::LeaveGameplayStatus;

    void SetUp() override {
        EngineFixture::SetUp();
        Runner::Reset();
        CaptureLog();
        using namespace Tarvio::GameFlow;
        loadChannel = Make<SceneLoadChannelSO>("Channels/Scene Load");
        loadChannel->OnLoad.Add(SceneLoadChannelSO::RequestHandler(this, &GameStatesFixture::OnLoad));
        loadChannel->OnUnload.Add(SceneLoadChannelSO::RequestHandler(this, &GameStatesFixture::OnUnload));
        gameplayScene = Scene("Scenes/Gameplay", "Gameplay", SceneType::Gameplay);
        garageScene = Scene("Scenes/Garage", "Garage", SceneType::Gameplay);
        entered = Make<Channels::EnteredPreGameStateChannel>("Channels/Entered Pre Game");
        Record(entered, "entered pre-game");
        showGameplay = Channel("Show Gameplay", false);
        openGarage = Channel("Open Garage", false);
        exitGarage = Channel("Exit Garage", false);
        exitWin = Channel("Exit Win", false);
        exitGameOver = Channel("Exit Game Over", false);
        startRace = Channel("Start Race", true);
        leave = Make<Channels::LeaveGameplayChannelSo>("Channels/Leave Gameplay");

        preGame = Make<PreGameStateSO>("Game States/PreGame");
        gameplay = Make<GameplayStateSO>("Game States/Gameplay");
        win = Make<WinStateSo>("Game States/Win");
        gameOver = Make<GameOverStateSO>("Game States/GameOver");
        garage = Make<GarageStateSO>("Game States/Garage");
        for (GameStateSO* state :
             std::initializer_list<GameStateSO*>{preGame, gameplay, win, gameOver, garage})
            state->showView = Channel("Show " + ShortName(state) + " View", true);

        preGame->gameplayScene = gameplayScene;
        preGame->showGameplay = showGameplay;
        preGame->openGarage = openGarage;
        preGame->loadChannel = loadChannel;
        preGame->enteredStateChannel = entered;
        preGame->raceState = gameplay;
        preGame->garageState = garage;
        gameplay->exitGameplay = leave;
        gameplay->startRace = startRace;
        gameplay->leaveStates = {{Status::Win, win}, {Status::Lose, gameOver}};
        win->exitGameOver = exitWin;
        win->menuState = preGame;
        gameOver->exitGameOver = exitGameOver;
        gameOver->menuState = preGame;
        garage->garageScene = garageScene;
        garage->exitGarage = exitGarage;
        garage->loadChannel = loadChannel;
        garage->exitState = preGame;

        graph = Make<SOArchitecture::StateMachine::StatesGraphSO>("Game Flow");
        graph->_defaultState = preGame;
        graph->_states = {preGame, gameplay, win, gameOver, garage};
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Runner::Reset();
    }

    void StartFlow() {
        auto* runner = Engine::GameObject::Create("State Machine")->AddComponent<Runner>();
        runner->_graph = graph;
        runner->_logTransitions = true;
        RunFrames(1);
    }
    std::string Current() const {
        auto* state = Runner::GetCurrentState();
        return state ? ShortName(state) : "none";
    }
    std::vector<std::string> TransitionLines() const {
        std::vector<std::string> lines;
        for (auto& l : logLines_)
            if (l.text.find("\u279C") != std::string::npos) lines.push_back(l.text);
        return lines;
    }

    template <class T> T* Make(const std::string& name) { return Engine::AssetDatabase::Create<T>(name); }
    static std::string ShortName(const Engine::Object* o) {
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
        channel->Register(Engine::Delegate<void()>::Bind(channel, [this, text] { log.push_back(text); }));
    }
    void OnLoad(Tarvio::GameFlow::SceneLoadRequest data) {
        log.push_back("load " + data->Scene->SceneName() + (data->SetActive ? " (active)" : ""));
    }
    void OnUnload(Tarvio::GameFlow::SceneLoadRequest data) {
        log.push_back("unload " + data->Scene->SceneName());
    }

    std::vector<std::string> log;
    Tarvio::GameFlow::SceneLoadChannelSO* loadChannel;
    Tarvio::GameFlow::SceneSO *gameplayScene, *garageScene;
    Tarvio::GameFlow::Channels::EnteredPreGameStateChannel* entered;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo* leave;
    VoidChannelSO *showGameplay, *openGarage, *exitGarage, *exitWin, *exitGameOver, *startRace;
    Tarvio::GameFlow::PreGameStateSO* preGame;
    Tarvio::GameFlow::GameplayStateSO* gameplay;
    Tarvio::GameFlow::WinStateSo* win;
    Tarvio::GameFlow::GameOverStateSO* gameOver;
    Tarvio::GameFlow::GarageStateSO* garage;
    SOArchitecture::StateMachine::StatesGraphSO* graph;
};

} // namespace Testing
