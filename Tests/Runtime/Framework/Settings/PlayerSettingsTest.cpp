// The player's settings: the volumes and the hold key are saved and read back, a save from
// before they existed (or with a value out of range) plays at full volume holding with Up and W,
// and the volumes reach the game mixer's level groups on a curve that is silent at 0.
#include "Runtime/Framework/Settings/PlayerSettings.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Input/HoldKey.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Support/EngineFixture.h"

#include <SDL.h>

#include <cmath>
#include <limits>

using Corvex::Scripts::Systems::PlayerSettings;

namespace {

class PlayerSettingsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CaptureLog();
    }
    // The next start over the same saves: the engine as a new process finds it, the log captured.
    void NextStart() {
        Testing::ResetEngine();
        CaptureLog();
    }
    static float Level(const char* parameter) {
        float db = 1.f;
        Engine::AssetDatabase::Load<Engine::AudioMixer>(PlayerSettings::MixerName)->GetFloat(parameter, db);
        return db;
    }
};

TEST_F(PlayerSettingsTest, ASaveWithoutThemPlaysAtFullVolumeHoldingWithUpAndW) {
    Engine::SaveStore::Main().SetInt("CurrentLevel", 7); // an older player's save
    PlayerSettings::Initialize();
    EXPECT_FLOAT_EQ(PlayerSettings::MusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(PlayerSettings::EffectsVolume(), 1.f);
    EXPECT_TRUE(Engine::HoldKey::Matches(SDLK_UP));
    EXPECT_TRUE(Engine::HoldKey::Matches(SDLK_w));
    EXPECT_FLOAT_EQ(Level(PlayerSettings::MusicLevelParameter), 0.f);
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey(PlayerSettings::HoldKeyKey))
        << "the default is not written";
}

TEST_F(PlayerSettingsTest, SavedValuesComeBackAndBadOnesGiveTheDefaultNamingTheKey) {
    const struct {
        float stored;
        float read;
        bool warned;
    } cases[] = {{0.25f, 0.25f, false},
                 {0.f, 0.f, false},
                 {1.5f, 1.f, true},
                 {-0.1f, 1.f, true},
                 {std::numeric_limits<float>::quiet_NaN(), 1.f, true}};
    for (const auto& c : cases) {
        logLines_.clear();
        Engine::SaveStore::Main().SetFloat(PlayerSettings::MusicVolumeKey, c.stored);
        PlayerSettings::Initialize();
        EXPECT_FLOAT_EQ(PlayerSettings::MusicVolume(), c.read) << c.stored;
        EXPECT_EQ(LogContains("'MusicVolume'"), c.warned) << c.stored;
    }
}

TEST_F(PlayerSettingsTest, VolumesAreClampedSavedAndHeardThroughTheMixer) {
    PlayerSettings::Initialize();
    const struct {
        float set;
        float kept;
        float decibels;
    } cases[] = {
        {1.f, 1.f, 0.f}, {0.5f, 0.5f, -12.0412f}, {0.f, 0.f, -80.f}, {2.f, 1.f, 0.f}, {-1.f, 0.f, -80.f}};
    for (const auto& c : cases) {
        PlayerSettings::SetEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(PlayerSettings::EffectsVolume(), c.kept);
        EXPECT_FLOAT_EQ(Engine::SaveStore::Main().GetFloat(PlayerSettings::EffectsVolumeKey, -1.f), c.kept);
        EXPECT_NEAR(Level(PlayerSettings::EffectsLevelParameter), c.decibels, 1e-3f) << c.set;
    }
    // The music's own group is untouched by the effects, and the other way round.
    PlayerSettings::SetMusicVolume(0.5f);
    EXPECT_NEAR(Level(PlayerSettings::MusicLevelParameter), -12.0412f, 1e-3f);
    EXPECT_NEAR(Level(PlayerSettings::EffectsLevelParameter), -80.f, 1e-3f);
}

TEST_F(PlayerSettingsTest, AChosenHoldKeyIsSavedByNameAndTakenAtTheNextStart) {
    PlayerSettings::Initialize();
    EXPECT_FALSE(PlayerSettings::ChooseHoldKey(SDLK_SPACE)) << "Space respawns and presses";
    EXPECT_FALSE(PlayerSettings::ChooseHoldKey(SDLK_ESCAPE));
    EXPECT_FALSE(Engine::SaveStore::Main().HasKey(PlayerSettings::HoldKeyKey));
    EXPECT_TRUE(PlayerSettings::ChooseHoldKey(SDLK_LSHIFT));
    EXPECT_EQ(Engine::SaveStore::Main().GetString(PlayerSettings::HoldKeyKey, ""), "Left Shift");
    EXPECT_TRUE(Engine::HoldKey::Matches(SDLK_LSHIFT));
    EXPECT_FALSE(Engine::HoldKey::Matches(SDLK_UP)) << "the chosen key alone holds";

    // The next start reads it back; a name that is no key leaves Up and W, with a warning.
    NextStart();
    PlayerSettings::Initialize();
    EXPECT_TRUE(Engine::HoldKey::Matches(SDLK_LSHIFT));
    Engine::SaveStore::Main().SetString(PlayerSettings::HoldKeyKey, "Not A Key");
    NextStart();
    PlayerSettings::Initialize();
    EXPECT_TRUE(Engine::HoldKey::Matches(SDLK_UP));
    EXPECT_TRUE(LogContains("'HoldKey'"));
}

} // namespace
