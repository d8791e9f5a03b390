// Sources play, loop and stop by their clip's length; groups scale by their decibel volume; the
// sound device opens beside the frames; the music decodes from Ogg Vorbis as the synthesiser made
// it; bad sound files name the file and the field.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// A constant-valued clip at the device rate, `seconds` long.
Engine::AudioClip ConstantClip(float value, float seconds) {
    auto frames = static_cast<size_t>(seconds * Engine::AudioSystem::DeviceRate);
    return Engine::AudioClip("constant", Engine::AudioSystem::DeviceRate, 1,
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

// Music decodes when it first plays; damaged data then plays as silence, said once, instead of
// stopping the game from inside the mixer.
TEST_F(AudioTest, DamagedMusicFoundWhenItPlaysIsSilenceAndSaidOnce) {
    const Engine::AudioClip clip(
        "song", Engine::AudioSystem::DeviceRate, 1, Engine::AudioSystem::DeviceRate,
        []() -> std::vector<float> { throw std::runtime_error("song.ogg: damaged Ogg Vorbis data"); });
    CaptureLog();
    auto* s = NewSource(&clip);
    s->Play();
    EXPECT_FLOAT_EQ(MixedLevel(), 0.f);
    EXPECT_FLOAT_EQ(MixedLevel(), 0.f);
    EXPECT_EQ(
        std::count_if(logLines_.begin(), logLines_.end(),
                      [](const LogLine& l) { return l.text.find("song.ogg: damaged") != std::string::npos; }),
        1);
    EXPECT_NEAR(s->PlaybackTime(), 128.f / Engine::AudioSystem::DeviceRate, 1e-6f);
    EXPECT_EQ(clip.Samples().size(), clip.FrameCount());
}

// A track decoded when first played gives its samples back once its source switches to another
// clip, and decodes again if played again; while another source holds it, it keeps them.
TEST_F(AudioTest, ATrackSwitchedAwayFromGivesBackItsSamplesUnlessAnotherSourceHoldsIt) {
    int decodes = 0;
    constexpr auto frames = static_cast<size_t>(Engine::AudioSystem::DeviceRate);
    const Engine::AudioClip track("track", Engine::AudioSystem::DeviceRate, 1, frames, [&decodes] {
        ++decodes;
        return std::vector<float>(frames, 0.25f);
    });
    auto other = ConstantClip(0.f, 1.f);
    auto* music = NewSource(&track);
    const auto playAgain = [&](const Engine::AudioClip* clip) {
        music->SetClip(clip);
        music->Play();
        return MixedLevel();
    };
    EXPECT_NEAR(playAgain(&track), 0.25f, 1e-5f);
    EXPECT_EQ(decodes, 1);
    EXPECT_NEAR(playAgain(&other), 0.f, 1e-5f);
    EXPECT_NEAR(playAgain(&track), 0.25f, 1e-5f);
    EXPECT_EQ(decodes, 2);

    NewSource(&track); // holds the track without playing it
    playAgain(&other);
    EXPECT_NEAR(playAgain(&track), 0.25f, 1e-5f);
    EXPECT_EQ(decodes, 2);
}

// The device opens on a thread of its own; the frames meanwhile advance the sources as without one,
// and take the device over once it is open, or warn once that there is none.
TEST_F(AudioTest, ADeviceOpenedBesideTheFramesIsTakenOverOnceTriedAndSaysWhyItFailed) {
    auto clip = ConstantClip(0.5f, 10.f);
    CaptureLog();
    for (const auto& [driver, opens] : {std::pair{"dummy", true}, std::pair{"no-such-sound-driver", false}}) {
        SCOPED_TRACE(driver);
        logLines_.clear();
        ASSERT_EQ(setenv("SDL_AUDIODRIVER", driver, 1), 0);
        auto* s = NewSource(&clip);
        s->Play();
        Engine::AudioSystem::BeginOpenDevice();
        Engine::AudioSystem::BeginOpenDevice(); // already opening: nothing more
        // Until the attempt is over (a few seconds at most), frame by frame.
        for (int frame = 0; frame < 600 && !Engine::AudioSystem::HasDevice() && !LogContains("No sound");
             ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(Engine::AudioSystem::HasDevice(), opens);
        EXPECT_EQ(
            std::count_if(logLines_.begin(), logLines_.end(),
                          [](const LogLine& l) { return l.text.find("No sound") != std::string::npos; }),
            opens ? 0 : 1);
        EXPECT_GT(s->PlaybackTime(), 0.f);
        Engine::AudioSystem::CloseDevice();
        EXPECT_FALSE(Engine::AudioSystem::HasDevice());
        s->Stop();
    }
    unsetenv("SDL_AUDIODRIVER");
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

// The music tracks as sound-synth writes them: 22050 Hz mono, normalised to a -3 dBFS peak. A
// broken encode or a decoder that scales or drops samples shows up in the length or the level.
TEST(AudioClipTest, MusicDecodesFromOggAtTheSynthesisedLengthAndLevel) {
    struct Track {
        const char* name;
        size_t frames;
    };
    for (const Track& track :
         {Track{"music_1", 652608}, Track{"music_2", 616397}, Track{"music_3", 527625}}) {
        SCOPED_TRACE(track.name);
        const Engine::AudioClip* clip = Engine::AudioClips::Load(track.name);
        EXPECT_EQ(clip->SampleRate(), 22050);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->FrameCount(), track.frames);
        float peak = 0.f;
        double energy = 0.0;
        for (float s : clip->Samples()) {
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_NEAR(peak, 0.708f, 0.03f);
        const double rmsDb = 10.0 * std::log10(energy / static_cast<double>(clip->Samples().size()));
        EXPECT_GT(rmsDb, -17.0);
        EXPECT_LT(rmsDb, -15.0);
    }
}

// A run without sound decodes music only when read: the clip is as long before as after, and the
// samples are the ones decoded at once.
TEST(AudioClipTest, MusicDecodedWhenFirstReadMatchesMusicDecodedOnLoad) {
    for (const char* name : {"music_1", "music_2", "music_3"}) {
        SCOPED_TRACE(name);
        const auto file = std::filesystem::path(TARVIO_ASSET_DIR) / "Sounds" / (std::string(name) + ".ogg");
        const auto now = Engine::AudioClip::LoadOgg(file);
        const auto later = Engine::AudioClip::LoadOgg(file, false);
        EXPECT_EQ(later->FrameCount(), now->FrameCount());
        EXPECT_EQ(later->Length(), now->Length());
        EXPECT_EQ(later->Samples(), now->Samples());
        EXPECT_EQ(later->FrameCount(), now->FrameCount());
    }
}

TEST(AudioClipTest, BrokenOggFilesNameTheFile) {
    const auto source = std::filesystem::path(TARVIO_ASSET_DIR) / "Sounds" / "music_1.ogg";
    std::ifstream in(source, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 10000u);
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"text", "not a sound at all, only words", "not an Ogg file"},
        {"cut in half", whole.substr(0, whole.size() / 2), "the file ends early"},
        {"cut inside the headers", whole.substr(0, 200), "not a Vorbis stream"},
        {"damaged in the middle", whole.substr(0, 60000) + std::string(3000, '\x5a') + whole.substr(63000),
         "damaged Ogg Vorbis data"},
    };
    const auto dir = std::filesystem::temp_directory_path() / "tarvio-bad-ogg";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir / "song.ogg", std::ios::binary | std::ios::trunc) << c.bytes;
        // Through the folder lookup: the .ogg wins over a good .wav of the same name.
        std::filesystem::copy_file(std::filesystem::path(TARVIO_ASSET_DIR) / "Sounds" / "click.wav",
                                   dir / "song.wav", std::filesystem::copy_options::overwrite_existing);
        for (const bool onLoad : {true, false}) {
            Engine::AudioClips::SetFolder(dir);
            Engine::AudioClips::SetDecodeOnLoad(onLoad);
            try {
                // Decoded when read, the damage shows at the first read.
                static_cast<void>(Engine::AudioClips::Load("song")->Samples());
                ADD_FAILURE() << "loaded a broken Ogg file" << (onLoad ? "" : " (decoded when read)");
            } catch (const std::runtime_error& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find((dir / "song.ogg").string() + ": "), std::string::npos) << message;
                EXPECT_NE(message.find(c.message), std::string::npos) << message;
            }
        }
    }
    Engine::AudioClips::SetFolder({});
    std::filesystem::remove_all(dir);
}

} // namespace
