// Every car body's engine and skid sounds go through the effects group, so switching sounds off
// silences the car as well as the interface.
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Scenes/SceneAssets.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using CarBodySoundsTest = Testing::EngineFixture;

TEST_F(CarBodySoundsTest, TheSoundsSwitchSilencesEveryCarBody) {
    // Instantiate finds templates by name, so they have to be registered first.
    Scenes::RegisterCarBodyTemplates();
    auto* mixer = Engine::AssetDatabase::Load<Engine::AudioMixer>(Scenes::Assets::GameMixer);
    for (const char* body : {Scenes::RaceAssets::SportBodyTemplate, Scenes::RaceAssets::MuscleBodyTemplate,
                             Scenes::RaceAssets::CityBodyTemplate}) {
        Engine::GameObject* car = Engine::Templates::Instantiate(body);
        ASSERT_NE(car, nullptr) << body;
        // Passing true includes sources on inactive objects. Each body is expected to have two,
        // the engine and the skid.
        const auto sources = car->GetComponentsInChildren<Engine::AudioSource>(true);
        ASSERT_EQ(sources.size(), 2u) << body;
        for (auto* source : sources) {
            // A source without a group would play past the mixer, and the switch could not reach
            // it.
            ASSERT_NE(source->OutputGroup(), nullptr) << body;
            // The parameter is in decibels: 0 dB is a gain of 1, and -80 dB is 10^(-80/20) =
            // 0.0001, below the limit of 0.001. Setting full volume first also undoes the silence
            // left by the previous source.
            mixer->SetFloat("SoundsVolume", 0.f);
            EXPECT_GT(source->OutputGroup()->Gain(), 0.5f) << body;
            mixer->SetFloat("SoundsVolume", -80.f);
            EXPECT_LT(source->OutputGroup()->Gain(), 1e-3f)
                << body << ": " << source->GetGameObject()->Name();
        }
    }
}

} // namespace
