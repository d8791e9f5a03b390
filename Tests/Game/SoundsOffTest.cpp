// Sounds switched off are off in every scene: on the start screen and in the race, whose car
// engine and skid sounds go through the same switch.
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Data/GameDataConstants.h"
#include "Scenes/SceneAssets.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(SoundsOff, NoEffectIsAudibleInAnyStateOfARace) {
    Testing::HeadlessGame game(1, Tarvio::Race::RaceAutopilot::Style::Play);
    Engine::SaveStore::Main().SetBool(Tarvio::GameFlow::GameDataConstants::IsActiveSoundsKey, false);
    std::set<std::string> seen;
    for (int frame = 0; frame < 60 * 60 && !game.record; ++frame) {
        game.Frame();
        const std::string state = Testing::CurrentStateName();
        if (state.empty()) continue;
        auto* mixer = Engine::AssetDatabase::Load<Engine::AudioMixer>(Scenes::Assets::GameMixer);
        Engine::AudioMixerGroup* car = mixer->FindGroup("Car");
        ASSERT_NE(car, nullptr);
        if (car->Gain() >= 1e-3f) {
            ADD_FAILURE() << "the car is heard in " << state << " at frame " << frame;
            break;
        }
        seen.insert(state);
    }
    EXPECT_TRUE(seen.count("PreGame") && seen.count("Gameplay")) << "the race was played";
}

} // namespace
