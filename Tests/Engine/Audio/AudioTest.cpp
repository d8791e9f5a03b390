// Sources play, loop and stop by their clip's length; groups scale by their decibel volume; bad
// sound files name the file and the field.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// A constant-valued clip at the device rate, `seconds` long.
Engine::AudioClip ConstantClip(float value, float seconds) {
    // The fraction of a frame is dropped. Since each sample is the same, the mixed level does not
    // depend on where in the clip a source stands.
    auto frames = static_cast<size_t>(seconds * Engine::AudioSystem::kDeviceRate);
    return Engine::AudioClip("constant", Engine::AudioSystem::kDeviceRate, 1,
                             std::vector<float>(frames, value));
}

class AudioTest : public Testing::EngineFixture {
protected:
    // The source is given the clip's address, so each test keeps its clip alive for as long as it
    // runs frames or mixes.
    Engine::AudioSource* NewSource(const Engine::AudioClip* clip) {
        auto* s = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
        s->SetClip(clip);
        return s;
    }
    // The first left-channel sample of a short mix.
    float MixedLevel() {
        // Two interleaved channels of 64 frames, so `out[0]` is the first left sample. The mix
        // passes its sum through tanh, and atanh undoes that: a sum of 0.4 comes out as about 0.38
        // and is read back as 0.4, so tests can compare plain sums.
        std::vector<float> out(64 * 2, 0.f);
        Engine::AudioSystem::Mix(out.data(), 64);
        return std::atanh(out[0]);
    }
};

TEST_F(AudioTest, SourcesStopAtTheEndOfTheirClipUnlessLooping) {
    auto clip = ConstantClip(0.5f, 0.5f);
    auto* once = NewSource(&clip);
    auto* looping = NewSource(&clip);
    looping->SetLoop(true);
    once->Play();
    looping->Play();
    RunFrames(27); // 0.45 s
    EXPECT_TRUE(once->IsPlaying());
    RunFrames(6); // 0.55 s
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    // 33 frames at 60 Hz are 0.55 s, which in a 0.5 s clip wraps round to 0.05 s.
    EXPECT_NEAR(looping->PlaybackTime(), 0.05f, 0.01f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndStopRewinds) {
    auto clip = ConstantClip(0.5f, 2.f);
    auto* s = NewSource(&clip);
    s->Play();
    RunFrames(30);
    s->Pause();
    RunFrames(30);
    // Only the first 30 frames count; had the paused ones counted too, this would be 1.0 s. The
    // clip lasts 2 s, so its end plays no part here.
    EXPECT_NEAR(s->PlaybackTime(), 0.5f, 0.01f);
    s->UnPause();
    RunFrames(30);
    EXPECT_NEAR(s->PlaybackTime(), 1.0f, 0.01f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->PlaybackTime(), 0.f);
}

TEST_F(AudioTest, GroupsScaleByTheirDecibelVolumeDownTheTree) {
    Engine::AudioMixer mixer;
    auto* sounds = mixer.AddGroup("Sounds", nullptr, "SoundsVolume");
    // The source plays into the child while the volume is set on the parent, so the level is right
    // only if gain carries down the tree.
    auto* car = mixer.AddGroup("Car", sounds);
    auto clip = ConstantClip(0.25f, 1.f);
    auto* s = NewSource(&clip);
    s->SetOutputGroup(car);
    s->SetVolume(0.8f);
    s->Play();

    struct Case {
        float soundsDb;
        float gain;
    };
    // Gain is 10^(dB/20), so -20 dB gives 0.1. At -80 dB that is 0.0001, which the tolerance below
    // does not tell from 0.
    const Case cases[] = {{0.f, 1.f}, {-6.0206f, 0.5f}, {-20.f, 0.1f}, {6.0206f, 2.f}, {-80.f, 0.f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("SoundsVolume", c.soundsDb));
        float db = 0.f;
        ASSERT_TRUE(mixer.GetFloat("SoundsVolume", db));
        EXPECT_FLOAT_EQ(db, c.soundsDb);
        EXPECT_NEAR(MixedLevel(), 0.25f * 0.8f * c.gain, 1e-4f) << c.soundsDb << " dB";
    }
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0.f)) << "no group exposes it";
}

TEST_F(AudioTest, OneShotsPlayAlongsideAndEndByThemselves) {
    auto loop = ConstantClip(0.1f, 1.f);
    auto shot = ConstantClip(0.2f, 0.1f);
    auto* s = NewSource(&loop);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(&shot, 0.5f);
    // The loop gives 0.1 and the shot 0.2 at half volume, another 0.1.
    EXPECT_NEAR(MixedLevel(), 0.1f + 0.1f, 1e-4f);
    // 0.2 s: past the end of the 0.1 s shot, but still within the loop's first pass.
    RunFrames(12);
    EXPECT_TRUE(s->OneShots().empty());
    EXPECT_NEAR(MixedLevel(), 0.1f, 1e-4f);
}

TEST_F(AudioTest, MixerAssetNamesItsFileAndField) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto root = std::filesystem::temp_directory_path() / ("tarvio-mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    std::ofstream(root / "Mixer.json") << R"({"type": "AudioMixer", "groups": [
        {"name": "Sounds", "parameter": "SoundsVolume", "volume": -3},
        {"name": "Car", "parent": "Sounds"}]})";
    std::ofstream(root / "BadMixer.json")
        << R"({"type": "AudioMixer", "groups": [{"name": "Car", "parent": "Nope"}]})";
    // The root is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    auto previous = Engine::AssetDatabase::Root();
    Engine::AssetDatabase::SetRoot(root);
    auto* mixer = Engine::AssetDatabase::Load<Engine::AudioMixer>("Mixer");
    // "Car" sets no volume of its own; its gain of about 0.708 comes from the -3 dB of its parent.
    EXPECT_NEAR(mixer->FindGroup("Car")->Gain(), Engine::AudioMixer::DecibelsToGain(-3.f), 1e-6f);
    try {
        Engine::AssetDatabase::Load<Engine::AudioMixer>("BadMixer");
        // Records the failure without leaving the test, so the root is still restored and the
        // folder removed.
        ADD_FAILURE() << "loaded a mixer with a broken parent";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("BadMixer.json: field \"groups[0].parent\""), std::string::npos)
            << e.what();
    }
    Engine::AssetDatabase::SetRoot(previous);
    std::filesystem::remove_all(root);
}

TEST(AudioClipTest, LoadsTheGameSoundsAndRejectsBrokenFiles) {
    // Reads a real sound of the game, so the game's data must be within reach of the test.
    const Engine::AudioClip* engine = Engine::AudioClips::Load("engine_loop");
    EXPECT_EQ(engine->Channels(), 1);
    EXPECT_NEAR(engine->Length(), 1.f, 0.01f);

    auto dir = std::filesystem::temp_directory_path();
    auto garbage = dir / "tarvio-garbage.wav";
    std::ofstream(garbage) << "not a sound";
    try {
        Engine::AudioClip::LoadWav(garbage);
        ADD_FAILURE() << "loaded garbage";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tarvio-garbage.wav: not a RIFF/WAVE file"), std::string::npos);
    }
    std::filesystem::remove(garbage);
}

} // namespace
