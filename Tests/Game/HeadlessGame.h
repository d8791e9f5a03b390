// The whole game run in-process without a window, the way the program runs it headless: the
// framework start-up, the boot scene, and frames of 1/60 s with input taken at each frame's
// start. Starts at a chosen level with an empty save (or the one in a data folder); the autopilot
// plays. Nothing is drawn, so what only drawing reads is not built (Engine::DrawnFrames) until a
// caller that draws switches drawing on.
#pragma once

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Autopilot/RaceAutopilot.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"
#include "Scenes/SceneList.h"
#include "Tests/Support/EngineReset.h"
#include "Tests/Support/GameBoot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace Testing {

// An empty data folder named after the running test (removed first if a run left one behind).
inline std::filesystem::path FreshDataFolder(const std::string& prefix) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (prefix + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    return dir;
}

class HeadlessGame {
public:
    static constexpr float FrameDelta = 1.f / 60.f;

    struct Launch {
        // Keeps the save file (and the analytics events beside it) in this folder, so a later
        // game in the same folder is the next launch; empty keeps everything in memory.
        std::filesystem::path dataDir;
        // Receives the log from the very start.
        Engine::Log::Sink logSink;
    };

    // Boots the game at `level` (0: the stored one) with the autopilot playing in `style`.
    HeadlessGame(int level, Tarvio::Race::RaceAutopilot::Style style, const Launch& launch = {})
        : HeadlessGame(level, OptionsFor(style), launch) {}
    // The same with these autopilot options, on a screen of `width` x `height`.
    HeadlessGame(int level, Tarvio::Race::RaceAutopilot::Options options, const Launch& launch = {},
                 int width = 1280, int height = 720) {
        Clean();
        Engine::DrawnFrames::Set(false);
        if (launch.logSink) Engine::Log::SetSink(launch.logSink);
        if (!launch.dataDir.empty()) Engine::SaveStore::OpenMain(launch.dataDir);
        Engine::Screen::SetSize(width, height);
        if (level > 0)
            Engine::SaveStore::Main().SetInt(Tarvio::GameFlow::GameDataConstants::CurrentLevelKey, level);
        Scenes::RegisterAll({});
        Corvex::Scripts::Systems::CorvexCore::Initialize({});
        options.onRace = [this](const Tarvio::Race::RaceRecord& r) {
            if (!record) record = r;
            ++races;
            records.push_back(r);
        };
        Tarvio::Race::RaceAutopilot::Install(std::move(options));
        Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
    }
    ~HeadlessGame() {
        Clean();
        Engine::Screen::SetSize(1280, 720);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // One frame; `input` (a key set down, say) is given at its start.
    void Frame(const std::function<void()>& input = {}) {
        realtime_ += frameDelta;
        Engine::Input::BeginFrame();
        if (input) input();
        Engine::FrameLoop::Step(frameDelta, realtime_);
    }
    // Plays until the first race has ended and been reported, or `maxSeconds` of game time.
    bool PlayOneRace(float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / frameDelta) && !record; ++i)
            Frame();
        return record.has_value();
    }

    // Plays until `count` races have been reported, or `maxSeconds` of game time.
    bool PlayRaces(size_t count, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / frameDelta) && records.size() < count; ++i)
            Frame();
        return records.size() >= count;
    }

    // The end of the run, as the program ends it (the window closed).
    void Quit() { Engine::Application::Quitting.Invoke(); }

    // Seconds each frame lasts (a display's refresh: 1/30, 1/60, 1/144 ...); set before the first.
    float frameDelta = FrameDelta;

    std::optional<Tarvio::Race::RaceRecord> record;
    std::vector<Tarvio::Race::RaceRecord> records;
    int races = 0;

private:
    static Tarvio::Race::RaceAutopilot::Options OptionsFor(Tarvio::Race::RaceAutopilot::Style style) {
        Tarvio::Race::RaceAutopilot::Options options;
        options.style = style;
        return options;
    }
    static void Clean() {
        // In rank order: the running game's scenes go before the managers and services they talk to.
        ResetRun();
    }

    double realtime_ = 0.0;
};

} // namespace Testing
