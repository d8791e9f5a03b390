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

// Builds the playlist, the two channels and the fade asset, but leaves the manager to the test.
// The order in a test is UseClips, then SetMusic if the start state matters, then NewManager,
// since the manager meets both at start-up. After that, frames drive the playlist and the fades,
// and results are read from source_.
class MusicTest : public Testing::AudioRuntimeFixture {
protected:
    void SetUp() override {
        AudioRuntimeFixture::SetUp();
        // At 60 frames per second 0.25 s is 15 frames, so a few dozen frames cover several clip
        // ends.
        for (int i = 0; i < 3; ++i)
            clips_.push_back(ShortClip(0.25f));
        container_ = Engine::AssetDatabase::Create<Audio::AudioMusicContainerSo>("Test/Music");
        switchTrack_ =
            Engine::AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("Test/SwitchTrack");
        switchVolume_ =
            Engine::AssetDatabase::Create<Audio::Channels::SwitchAudioVolumeChannelSo>("Test/SwitchVolume");
        animation_ = Engine::AssetDatabase::Create<Audio::AudioClipVolumeAnimationSo>("Test/Fade");
        // Linear curves make the volume halfway through a fade the mean of its two ends, which the
        // fade tests rely on.
        animation_->forwardCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        animation_->backwardCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    }

    // Count must be from 0 to 3, the number of clips made in SetUp. The container gets raw
    // pointers; clips_ stays the owner.
    void UseClips(int count) {
        container_->gameMusic.clear();
        for (int i = 0; i < count; ++i)
            container_->gameMusic.push_back(clips_[static_cast<size_t>(i)].get());
    }

    Audio::AudioManager* NewManager() {
        // Wired before Awake, as a scene builder does.
        Engine::ConstructionScope building;
        auto* go = Engine::GameObject::Create("Music");
        source_ = go->AddComponent<Engine::AudioSource>();
        auto* manager = go->AddComponent<Audio::AudioManager>();
        manager->wiring.musicContainer = container_;
        manager->wiring.musicSource = source_;
        manager->wiring.switchTrackChannel = switchTrack_;
        manager->wiring.switchMusicVolumeChannel = switchVolume_;
        manager->wiring.musicVolumeAnimation = animation_;
        return manager;
    }

    // Tells which clip is set, not whether it is sounding: a paused source still gives its index.
    // It is -1 when no clip is set, and it needs NewManager to have run, since source_ is null
    // before that.
    int PlayingIndex() const {
        for (size_t i = 0; i < clips_.size(); ++i)
            if (source_->Clip() == clips_[i].get()) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::unique_ptr<Engine::AudioClip>> clips_;
    Audio::AudioMusicContainerSo* container_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* switchTrack_ = nullptr;
    Audio::Channels::SwitchAudioVolumeChannelSo* switchVolume_ = nullptr;
    Audio::AudioClipVolumeAnimationSo* animation_ = nullptr;
    Engine::AudioSource* source_ = nullptr;
};

TEST_F(MusicTest, TheNextClipIsNeverTheOneThatJustEnded) {
    UseClips(3);
    auto* manager = NewManager();
    // The choice is random, so one draw proves little. If index 2 were as likely as the others,
    // 200 draws would almost surely hit it.
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(manager->GetRandomClipIndex(2), 2);

    RunFrames(1);
    int previous = PlayingIndex();
    ASSERT_GE(previous, 0);
    for (int clip = 0; clip < 12; ++clip) {
        // 17 frames are more than a clip and the one frame until the next check, so at least one
        // change falls between two looks.
        RunFrames(17); // a clip lasts 15 frames; the playlist checks once a frame
        const int now = PlayingIndex();
        EXPECT_NE(now, previous) << "clip " << clip;
        previous = now;
    }
}

TEST_F(MusicTest, OneClipRepeatsAfterItEndsAndOnATrackSwitch) {
    UseClips(1);
    auto* manager = NewManager();
    // With a single clip, leaving out the last one would leave nothing to pick, so index 0 has to
    // come back.
    EXPECT_EQ(manager->GetRandomClipIndex(0), 0);
    RunFrames(1);
    ASSERT_TRUE(source_->IsPlaying());
    // Runs past the clip's end at 15 frames, so playing here means that it was started again.
    RunFrames(20);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_EQ(PlayingIndex(), 0);
    RunFrames(5);
    switchTrack_->Raise();
    // The raise itself stops the source; the next clip starts with the playlist's check in the
    // following frame.
    EXPECT_FALSE(source_->IsPlaying());
    RunFrames(1);
    EXPECT_TRUE(source_->IsPlaying());
    // 0.05 s is 3 frames. The clip was further in than that before the switch, so it began anew
    // and did not carry on.
    EXPECT_LT(source_->PlaybackTime(), 0.05f);
}

TEST_F(MusicTest, SwitchingMusicOffPausesAndOnResumesTheSameClip) {
    UseClips(3);
    NewManager();
    RunFrames(3);
    const int playing = PlayingIndex();
    const float position = source_->PlaybackTime();
    SetMusic(false);
    EXPECT_FALSE(source_->IsPlaying());
    // Twice the length of a clip, so a playlist that took the pause for an end would have moved
    // on.
    RunFrames(30);
    EXPECT_FALSE(source_->IsPlaying());
    SetMusic(true);
    EXPECT_TRUE(source_->IsPlaying());
    RunFrames(1);
    EXPECT_EQ(PlayingIndex(), playing);
    // One frame after resuming, the position is one frame further. The tolerance is less than a
    // frame, so time spent paused would show.
    EXPECT_NEAR(source_->PlaybackTime(), position + 1.f / 60.f, 0.01f);
}

TEST_F(MusicTest, MusicSwitchedOffAtStartPlaysNothing) {
    UseClips(3);
    SetMusic(false);
    NewManager();
    RunFrames(10);
    EXPECT_FALSE(source_->IsPlaying());
    // No clip was even chosen, which tells this case from one that is chosen and then paused.
    EXPECT_EQ(source_->Clip(), nullptr);
}

TEST_F(MusicTest, ABackwardFadeStopsTheForwardOneAndTakesAFullDuration) {
    UseClips(3);
    NewManager();
    // A forward fade lowers the volume from 1 to 0.5 in one second, so half of it gives 0.75.
    switchVolume_->Raise(Audio::AnimationPlayDirection::Forward);
    RunFrames(30); // half of the one-second fade
    EXPECT_NEAR(source_->Volume(), 0.75f, 0.02f);
    switchVolume_->Raise(Audio::AnimationPlayDirection::Backward);
    RunFrames(1);
    EXPECT_EQ(Engine::TweenRunner::ActiveCount(), 1) << "the forward fade is stopped, not left running";
    // With the frame above this makes 30, half of a full second. A backward fade shortened to
    // match the half-done forward one would already be at 1 here.
    RunFrames(29);
    EXPECT_NEAR(source_->Volume(), 0.875f, 0.02f); // halfway from 0.75 back to 1
    // 61 frames in all, one past the end, so the final value is exact.
    RunFrames(31);
    EXPECT_FLOAT_EQ(source_->Volume(), 1.f);
}

TEST_F(MusicTest, AForwardFadeSurvivesClipChanges) {
    UseClips(3);
    NewManager();
    switchVolume_->Raise(Audio::AnimationPlayDirection::Forward);
    // Longer than the 60-frame fade and several clip ends, so the volume has already outlasted
    // changes that came by themselves. The track switch below adds one on request.
    RunFrames(80);
    EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
    switchTrack_->Raise();
    RunFrames(2);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(source_->Volume(), 0.5f);
}

TEST_F(MusicTest, AnEmptyPlaylistStaysSilentAndWarnsOnce) {
    UseClips(0);
    // Has to come before the manager exists, or a warning given at start-up would be missed.
    CaptureLog();
    NewManager();
    RunFrames(10);
    EXPECT_FALSE(source_->IsPlaying());
    int warnings = 0;
    for (auto& line : logLines_)
        if (line.text.find("playlist is empty") != std::string::npos) ++warnings;
    // The playlist is checked once a frame, so a warning without a guard would be repeated over
    // these 10 frames.
    EXPECT_EQ(warnings, 1);
}

} // namespace
