// Timeline audio through the groups: the content fixture played by a director, scrubbing,
// the pause exemption of unscaled timelines, stretching of localized lines and foreign clips.
#include <gtest/gtest.h>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioListenerState.h"
#include "framework/media/AudioPlayTrack.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace MediaTests {
namespace {

using Vorn::Timeline::AudioPlayName;
using Vorn::Timeline::AudioPlayTrack;

// Every test gets a fresh director holding the Demo/SoundCheck timeline but not yet playing. Tests
// start or scrub it themselves and then look into the sound groups, since timeline audio is played
// through them.
class TimelineAudioTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        SoundLookup::SetResolver({});  // the fixture's clips come from content
        director = &Engine::Entity::Create("Director").AddComponent<Engine::PlayableDirector>();
        director->SetAsset(Engine::TimelineAsset::Load("Demo/SoundCheck"));
        // A fatal failure in SetUp keeps the test body from running, so a missing content file
        // shows up here and not as a null asset later.
        ASSERT_NE(director->GetAsset(), nullptr);
    }
    // Gives null both when the group plays nothing by that name and when the sound has no source,
    // so callers assert on the result before using it. The source is looked up anew after the
    // director is restarted.
    Engine::AudioSource* SourceOf(const char* name, StreamGroup group) {
        Engine::AudioSource* source = nullptr;
        PlayingSound sound = Group(group).GetPlaying(name);
        return sound.TryGetSource(source) ? source : nullptr;
    }
    Engine::PlayableDirector* director = nullptr;
};

TEST_F(TimelineAudioTest, ClipsSoundWhileTheTimelineIsInsideThem) {
    director->Play();
    harness->Step();
    EXPECT_TRUE(Group(StreamGroup::FX).IsSoundPlaying("Button - Click", false));
    EXPECT_TRUE(Group(StreamGroup::FX).IsSoundPlaying("music", false)) << "plain audio tracks play in FX";
    harness->Advance(0.6);
    Engine::AudioSource* calm = SourceOf("calm", StreamGroup::FX);
    ASSERT_NE(calm, nullptr);
    // At 0.6 s the source stands near 1.6 s: 1.5 s of clip-in plus the 0.1 s since the timeline
    // entered the clip at about 0.5 s. A clip that ignored its clip-in would read 0.1.
    EXPECT_NEAR(calm->Time(), 1.5 + 0.1, 0.05) << "starts at the clip-in";
    // Full volume for this clip is 0.8; 0.1 s into the ease-in it must still be under half of
    // that, 0.4.
    EXPECT_LT(calm->Volume(), 0.8f * 0.5f) << "still easing in";
    harness->Advance(2.0);
    EXPECT_FALSE(Group(StreamGroup::FX).IsSoundPlaying("calm", false)) << "stopped when the clip was left";

    // The group is muted before the timeline starts again, so the new music source has to pick the
    // mute up from the group as it is created.
    Group(StreamGroup::FX).Mute(true, false);
    director->Stop();
    director->Play();
    harness->Step();
    Engine::AudioSource* music = SourceOf("music", StreamGroup::FX);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Mute()) << "the groups' rules apply to timeline audio";
}

TEST_F(TimelineAudioTest, ScrubbingIsSilentAndUnscaledTimelinesPlayWhilePaused) {
    director->SetTime(1.0);
    // Evaluate without Play applies the timeline at 1.0 s, as dragging the playhead would. No
    // sound may start from that.
    director->Evaluate();
    harness->Step();
    EXPECT_FALSE(Group(StreamGroup::FX).IsSoundPlayingAny());

    AudioControllerBase::Pause(true);
    // The director needs unscaled time to advance during the pause, and its sources must ignore
    // the listener's pause to be heard. The check on IgnoreListenerPause covers the second half.
    director->SetUpdateMode(Engine::DirectorUpdateMode::UnscaledGameTime);
    // Back to the start, because the button click sits there and would not be entered from 1.0 s.
    director->SetTime(0.0);
    director->Play();
    harness->Step();
    Engine::AudioSource* click = SourceOf("Button - Click", StreamGroup::FX);
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->IgnoreListenerPause());
    // The pause is shared by all audio, so it is lifted before the test ends.
    AudioControllerBase::Pause(false);
}

TEST_F(TimelineAudioTest, ALocalizedLineStretchesToTheStandardSlotWithinLimits) {
    struct Case {
        Engine::SystemLanguage language;
        double standard;
        float clipSeconds;
        double wantStandard;
        float wantPitch;
    };
    // Pitch is clip length over standard length, within limits. A 1.2 s line in a 1.0 s slot would
    // need 1.2 but is held at 1.15 and lasts about 1.04 s; a 0.9 s line gets 0.9 and fills the
    // slot exactly. With a standard of 0 in Russian, or one as short as 0.05 in English, the
    // clip's own length becomes the standard and the pitch stays 1.
    for (const Case c : {Case{Engine::SystemLanguage::Russian, 0.0, 1.0f, 1.0, 1.0f},
                         Case{Engine::SystemLanguage::English, 1.0, 1.2f, 1.0, 1.15f},
                         Case{Engine::SystemLanguage::English, 1.0, 0.9f, 1.0, 0.9f},
                         Case{Engine::SystemLanguage::English, 0.05, 1.0f, 1.0, 1.0f}}) {
        Engine::Platform::State().language = c.language;
        AudioPlayName line;
        line.allow_stretching = true;
        line.standard_duration = c.standard;
        AudioHandler request;
        // standard_duration is both input and output: the call may replace the value set above. It
        // also writes the pitch into the request and the resulting play time into total_duration.
        line.SetStretching(*Clip("line", c.clipSeconds), request);
        EXPECT_NEAR(line.standard_duration, c.wantStandard, 1e-3) << c.clipSeconds;
        EXPECT_NEAR(request.pitch, c.wantPitch, 1e-3) << c.clipSeconds;
        EXPECT_NEAR(line.total_duration, c.clipSeconds / c.wantPitch, 1e-3) << c.clipSeconds;
    }
    EXPECT_EQ(AudioPlayTrack::ResetName(2), "Play MUSIC");
}

TEST_F(TimelineAudioTest, ForeignClipsOnTheTrackAreReportedAndLeftSilent) {
    std::vector<Engine::DataError> errors;
    Engine::ReadContext context("Odd", errors);
    // The clips lie one after another so that each can be judged by time: an unsupported type at
    // 0, no type at 1, an unknown sound at 2 and an older type name at 3.5.
    auto asset = Engine::TimelineAsset::FromJson(Engine::Json::parse(R"({"tracks": [
      {"name": "Odd", "kind": "AudioPlayTrack", "clips": [{"type": "Banana", "name": "B", "start": 0, "duration": 1},
                                                         {"name": "Bare", "start": 1, "duration": 1},
                                                         {"type": "AudioPlayName", "name": "N", "start": 2, "duration": 1,
                                                          "clipName": "no such sound"},
                                                         {"type": "VornObsolete.AudioPlayClip", "name": "Old", "start": 3.5,
                                                          "duration": 0.5, "clip": "Sounds/NonLanguage/Button - Click"}]}]})"),
                                                 "Odd", context);
    ASSERT_NE(asset, nullptr);
    director->SetAsset(asset);
    director->Play();
    // 3.2 s is past the three clips that cannot sound and before the fourth. The next 0.4 s leads
    // to 3.6 s, inside the clip that runs from 3.5 to 4.0.
    harness->Advance(3.2);
    EXPECT_FALSE(Group(StreamGroup::FX).IsSoundPlayingAny());
    harness->Advance(0.4);
    EXPECT_TRUE(Group(StreamGroup::FX).IsSoundPlaying("Button - Click", false)) << "older clip type names still play";
    // A clip with a type is reported by type and name; one without a type, as below, by its name
    // alone.
    EXPECT_TRUE(Log().Contains("Vorn Audio Track found not supported Clip of Banana with name B in Timeline: Odd"));
    EXPECT_TRUE(Log().Contains("Vorn Audio Track found unknown Clip type Bare in Timeline: Odd"));
}

}  // namespace
}  // namespace MediaTests
