// A clean engine plus the game's saved settings and static audio hooks, for the audio tests.
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Framework/Audio/FrameworkAudio.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Tests/Support/EngineFixture.h"

#include <filesystem>
#include <memory>

namespace Testing {

// Gives each test an empty save folder of its own. SetUp runs in a fixed order: engine, store on
// the emptied folder, game data. A derived fixture calls this SetUp before it builds its scene,
// and uses the setting switches only after that.
class AudioRuntimeFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tarvio-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left under the same name.
        std::filesystem::remove_all(folder_);
        Engine::SaveStore::OpenMain(folder_);
        Tarvio::GameFlow::GameDataManager::LoadData();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The folder goes last, so files the engine teardown may still write go with it.
        std::filesystem::remove_all(folder_);
    }

    static void SetMusic(bool on) { Tarvio::GameFlow::GameDataManager::SetIsActiveMusic(on); }
    static void SetSounds(bool on) { Tarvio::GameFlow::GameDataManager::SetIsActiveSounds(on); }

    // A silent clip at the device rate.
    static std::unique_ptr<Engine::AudioClip> ShortClip(float seconds) {
        // A fraction of a frame is cut off. With one channel a frame is one sample, so this is
        // also the vector's size.
        auto frames = static_cast<size_t>(seconds * Engine::AudioSystem::DeviceRate);
        return std::make_unique<Engine::AudioClip>("clip", Engine::AudioSystem::DeviceRate, 1,
                                                   std::vector<float>(frames, 0.f));
    }

private:
    std::filesystem::path folder_;
};

} // namespace Testing
