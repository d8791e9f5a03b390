// The playlist never repeats the clip that just ended, follows the music switch, cuts on request
// and fades from wherever the last fade left the volume.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Tween/TweenRunner.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/AudioClipVolumeAnimationSo.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioMusicContainerSo.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Tests/Runtime/Audio/AudioRuntimeFixture.h"

namespace Audio = Tarvio::Runtime::Systems::Audio;

namespace {

// Steps the music manager frame by frame and reads from its one audio source which clip plays, at
// what position and how loud. A test picks the playlist with UseClips, builds the manager and then
// runs frames, raising a channel or changing the music setting in between. Frame counts assume 60
// frames a second, so a clip of 0.25 seconds lasts 15 frames and a fade of one second lasts 60.
class MusicTest : public Testing::AudioRuntimeFixture {
protected:
    void SetUp() override {
        AudioRuntimeFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            clips.push_back(ShortClip(0.25f));
        container = Engine::AssetDatabase::Create<Audio::AudioMusicContainerSo>("Test/Music");
        switchTrack =
            Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("Test/SwitchTrack");
        switchVolume =
            Engine::AssetDatabase::Create<Audio::Channels::SwitchAudioVolumeChannelSo>("Test/SwitchVolume");
        animation = Engine::AssetDatabase::Create<Audio::AudioClipVolumeAnimationSo>("Test/Fade");
        // With linear curves the progress equals the elapsed share of time, so the expected volume
        // in the middle of a fade is the plain midpoint of its two ends.
        animation->forwardCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        animation->backwardCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    }

    // Lists the first clips of the fixture's own set, so the count must not exceed the three made
    // in SetUp. The container gets plain pointers, and ownership stays with the fixture.
    void UseClips(int count) {
        container->gameMusic.clear();
        for (int i = 0; i < count; ++i)
            container->gameMusic.push_back(clips[static_cast<size_t>(i)].get());
    }

    Audio::AudioManager* NewManager() {
        // Wired before Awake, as a scene builder does.
        Engine::ConstructionScope building;
        auto* go = Engine::GameObject::Create("Music");
        source = go->AddComponent<Engine::AudioSource>();
        auto* manager = go->AddComponent<Audio::AudioManager>();
        manager->wiring.musicContainer = container;
        manager->wiring.musicSource = source;
        manager->wiring.switchTrackChannel = switchTrack;
        manager->wiring.switchMusicVolumeChannel = switchVolume;
        manager->wiring.musicVolumeAnimation = animation;
        return manager;
    }

    // Compares pointers, because the clips share their name and length. The result is -1 when the
    // source has no clip or one from elsewhere.
    int PlayingIndex() const {
        for (size_t i = 0; i < clips.size(); ++i)
            if (source->Clip() == clips[i].get()) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    Audio::AudioMusicContainerSo* container = nullptr;
    SOArchitecture::Channels::VoidChannelSO* switchTrack = nullptr;
    Audio::Channels::SwitchAudioVolumeChannelSo* switchVolume = nullptr;
    Audio::AudioClipVolumeAnimationSo* animation = nullptr;
    Engine::AudioSource* source = nullptr;
};

TEST_F(MusicTest, TheNextClipIsNeverTheOneThatJustEnded) {
    UseClips(3);
    auto* manager = NewManager();
    // The pick is random, so a single draw proves little. An even draw that ignored its argument
    // would pass 200 times with a chance of (2/3)^200, which is practically nil.
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(manager->GetRandomClipIndex(2), 2);

    RunFrames(1);
    int previous = PlayingIndex();
    // An index of -1 would mean that nothing had started, and the first comparison in the loop
    // would then pass for the wrong reason.
    ASSERT_GE(previous, 0);
    for (int clip = 0; clip < 12; ++clip) {
        RunFrames(17); // a clip lasts 15 frames; the playlist checks once a frame
        const int now = PlayingIndex();
        EXPECT_NE(now, previous) << "clip " << clip;
        previous = now;
    }
}

TEST_F(MusicTest, OneClipRepeatsAfterItEndsAndOnATrackSwitch) {
    UseClips(1);
    auto* manager = NewManager();
    // With a single clip there is no other index to choose, so the rule against repeats gives way.
    EXPECT_EQ(manager->GetRandomClipIndex(0), 0);
    RunFrames(1);
    ASSERT_TRUE(source->IsPlaying());
    // Twenty frames go past the clip's end at 15, so the source can only be playing if the same
    // clip was started again.
    RunFrames(20);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(PlayingIndex(), 0);
    // These frames take the second play well beyond 0.05 seconds, so the low playback time checked
    // at the end can only come from a restart.
    RunFrames(5);
    switchTrack->Raise();
    // The switch stops the clip at once, while the next one starts with the following frame.
    EXPECT_FALSE(source->IsPlaying());
    RunFrames(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->PlaybackTime(), 0.05f);
}

TEST_F(MusicTest, SwitchingMusicOffPausesAndOnResumesTheSameClip) {
    UseClips(3);
    NewManager();
    RunFrames(3);
    const int playing = PlayingIndex();
    const float position = source->PlaybackTime();
    SetMusic(false);
    EXPECT_FALSE(source->IsPlaying());
    // Thirty frames are twice the clip's length, so a playlist that mistook the paused source for
    // an ended clip would have moved on by now.
    RunFrames(30);
    EXPECT_FALSE(source->IsPlaying());
    SetMusic(true);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(1);
    EXPECT_EQ(PlayingIndex(), playing);
    // Playback goes on from the paused position, so one frame adds 1/60 of a second and the pause
    // itself adds nothing.
    EXPECT_NEAR(source->PlaybackTime(), position + 1.f / 60.f, 0.01f);
}

TEST_F(MusicTest, MusicSwitchedOffAtStartPlaysNothing) {
    UseClips(3);
    // The setting is changed before the manager is built, so the manager has to read it at
    // start-up.
    SetMusic(false);
    NewManager();
    RunFrames(10);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(MusicTest, ABackwardFadeStopsTheForwardOneAndTakesAFullDuration) {
    UseClips(3);
    NewManager();
    switchVolume->Raise(Audio::AnimationPlayDirection::Forward);
    RunFrames(30); // half of the one-second fade
    // The forward fade runs from 1 down to 0.5, so its midpoint is 0.75.
    EXPECT_NEAR(source->Volume(), 0.75f, 0.02f);
    switchVolume->Raise(Audio::AnimationPlayDirection::Backward);
    RunFrames(1);
    EXPECT_EQ(Engine::TweenRunner::ActiveCount(), 1) << "the forward fade is stopped, not left running";
    RunFrames(29);
    // A fade that took time in proportion to the remaining distance would already be back at 1
    // after these 30 frames. With the full second it has covered half of the way.
    EXPECT_NEAR(source->Volume(), 0.875f, 0.02f); // halfway from 0.75 back to 1
    // Together with the 30 frames before, this makes 61, one more than the full fade needs.
    RunFrames(31);
    EXPECT_FLOAT_EQ(source->Volume(), 1.f);
}

TEST_F(MusicTest, AForwardFadeSurvivesClipChanges) {
    UseClips(3);
    NewManager();
    switchVolume->Raise(Audio::AnimationPlayDirection::Forward);
    // Eighty frames outlast the 60 of the fade and also run past the end of several clips, so the
    // volume has to hold across those changes as well as across the switch below.
    RunFrames(80);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    switchTrack->Raise();
    RunFrames(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
}

TEST_F(MusicTest, AnEmptyPlaylistStaysSilentAndWarnsOnce) {
    UseClips(0);
    // Capturing starts before the manager exists, so a warning given during its start-up is
    // counted too.
    CaptureLog();
    NewManager();
    RunFrames(10);
    EXPECT_FALSE(source->IsPlaying());
    int warnings = 0;
    for (auto& line : logLines_)
        if (line.text.find("playlist is empty") != std::string::npos) ++warnings;
    // Ten frames with one warning show that the message is not repeated each time the playlist is
    // checked.
    EXPECT_EQ(warnings, 1);
}

} // namespace
