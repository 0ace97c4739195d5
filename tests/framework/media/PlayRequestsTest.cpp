// Play requests, their handles and the streams that play them: name lists with pauses, the
// order of callbacks at every kind of end, duplicates, sequences, fades, pauses and the
// transition gate seen from a waiting routine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/media/AudioStream.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace MediaTests {
namespace {

class PlayRequestsTest : public MediaFixture {
protected:
    // Real time, the same clock that drives the audio update, so measured lengths do not depend on
    // the time scale.
    double Now() const { return Engine::Time::UnscaledTime(); }
};

// An entry that starts with two bars is a pause in seconds, not a sound name. Interval i is the
// wait before clip i, and one extra value at the end is the wait after the last clip.
TEST_F(PlayRequestsTest, NameListsTurnPauseEntriesIntoIntervals) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> clips;
        std::vector<float> intervals;
    };
    // In the first list nothing precedes "a", 0.5 precedes "b", and 1 trails. In the second the
    // unknown name is dropped and the pauses around it add up, 0.5 + 1 = 1.5. In the third the
    // pause cannot be read as a number and counts as 0, and as nothing follows "y" there is no
    // trailing value.
    const std::vector<Case> cases = {
        {{"a", "||0.5", "b", "||1"}, {"a", "b"}, {0.0f, 0.5f, 1.0f}},
        {{"a", "||0.5", "missing", "||1"}, {"a"}, {0.0f, 1.5f}},
        {{"x", "||abc", "y"}, {"x", "y"}, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        AudioHandler request = AudioControllerBase::Play(c.names);
        std::vector<std::string> names;
        for (auto& clip : request.audio_clips) names.push_back(clip->Name());
        EXPECT_EQ(names, c.clips) << c.names.size();
        EXPECT_EQ(request.intervals, c.intervals) << c.names.size();
    }
    // Pauses alone do not make a request playable. The length in the message is that of the list
    // as given, with its pause entry counted.
    EXPECT_FALSE(AudioControllerBase::Play(std::vector<std::string>{"missing", "||1", "gone"}).HasClips());
    EXPECT_TRUE(Log().Contains("No sound was found for a queue! Sound Names: Length = 3"));
    // An empty list is reported differently from a list in which no name was found.
    EXPECT_FALSE(AudioControllerBase::Play(std::vector<std::string>{}).HasClips());
    EXPECT_TRUE(Log().Contains("ArgumentNull - Audio clip names can not be empty!"));
}

TEST_F(PlayRequestsTest, ARequestWithoutClipsCallsBackNextFrameCompletionFirst) {
    std::vector<std::string> calls;
    PlayingSound sound = AudioControllerBase::Play("missing")
                             .OnStop([&] { calls.push_back("stop"); })
                             .OnComplete([&] { calls.push_back("complete"); })
                             .Start();
    // Start returns a null handle and calls nothing itself, so a caller can finish its own setup
    // before the callbacks arrive in the next frame. Completion comes before stop here, the
    // reverse of a sound that really played.
    EXPECT_TRUE(sound == nullptr);
    EXPECT_TRUE(calls.empty());
    harness->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "stop"}));
}

// How each kind of end reaches the callbacks: the request's stop callback, then one added
// through the handle (which already sees its handle finished), then completion for a natural end.
TEST_F(PlayRequestsTest, EveryKindOfEndCallsBackInItsOrder) {
    enum class End { Natural, Stop, Fade, Solo, Transition, Dispose, DestroyedSource };
    struct Case {
        End end;
        std::vector<std::string> calls;
        bool stillPlays;
    };
    const std::vector<std::string> stopped = {"request stop", "handle stop (finished)"};
    // Only a natural end reaches the completion callbacks; the cut-off ends call the stop
    // callbacks alone. Dispose is the exception: it calls nobody and leaves the sound playing, so
    // it lets go of the handle and does not stop anything.
    const std::vector<Case> cases = {
        {End::Natural, {"request stop", "handle stop (finished)", "complete 1", "complete 3"}, false},
        {End::Stop, stopped, false},
        {End::Fade, stopped, false},
        {End::Solo, stopped, false},
        {End::Transition, stopped, false},
        {End::Dispose, {}, true},
        {End::DestroyedSource, stopped, false},
    };
    for (const auto& c : cases) {
        // Every case starts from a fresh controller, so a sound left over from the one before
        // cannot affect the solo rule or the group's size.
        AudioControllerBase::ResetState();
        std::vector<std::string> calls;
        // In the scene: the transition case leaves it behind.
        Engine::Ref<Engine::Entity> owner(&Engine::Entity::Create("Owner"));
        auto& ownSource = owner->AddComponent<Engine::AudioSource>();
        // Just one case plays on a source the test owns, because it has to destroy that source
        // under the running sound.
        const bool onOwnSource = c.end == End::DestroyedSource;
        AudioHandler request = AudioControllerBase::Play("a").OnStop([&] { calls.push_back("request stop"); });
        // Makes the request subject to the solo rule, so that the music started below pushes it
        // out.
        if (c.end == End::Solo) request.LikeMusic();
        if (c.end == End::Dispose) request.Loop(true);  // still playing when the others have ended
        if (c.end == End::Natural) {
            // The middle listener throws on purpose: the third must still be called, and the
            // exception must turn up in the log.
            request.OnComplete([&] { calls.push_back("complete 1"); })
                .OnComplete([&]() { throw std::runtime_error("listener"); })
                .OnComplete([&] { calls.push_back("complete 3"); });
        }
        PlayingSound sound = onOwnSource ? request.Start(&ownSource) : request.Start();
        ASSERT_TRUE(sound.IsLive());
        // The handle is captured by value and compared when the callback runs, which shows whether
        // the sound already counts as finished at that moment.
        sound.OnStop([&, sound] { calls.push_back(sound == nullptr ? "handle stop (finished)" : "handle stop (live)"); });
        switch (c.end) {
            // Nothing to do: clip "a" lasts 1 s and runs out within the 1.5 s below.
            case End::Natural: break;
            case End::Stop: sound.Stop(); break;
            case End::Fade: sound.Stop(0.3f); break;
            case End::Solo: AudioControllerBase::PlayMusic("tune"); break;
            case End::Transition: SceneLoaderBase::SwitchToScene("Map"); break;
            case End::Dispose: sound.Dispose(); break;
            case End::DestroyedSource: Engine::DestroyImmediate(&ownSource); break;
        }
        // Long enough for the whole clip and for the 0.3 s fade; running until idle afterwards
        // lets the scene change of the transition case finish.
        harness->Advance(1.5);
        RunUntilIdle();
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.end);
        EXPECT_EQ(AudioControllerBase::IsSoundPlaying("a"), c.stillPlays) << static_cast<int>(c.end);
        if (c.end == End::Natural) {
            EXPECT_TRUE(Log().Contains("Audio On Complete"));
        }
        if (c.end == End::DestroyedSource) {
            EXPECT_EQ(Group(StreamGroup::FX).Elements().size(), 0u) << "the stream left its group";
        }
        AudioControllerBase::Release(false);
        // The reference is tested first because the scene change may already have destroyed the
        // entity.
        if (owner) Engine::DestroyImmediate(owner.Get());
    }
}

TEST_F(PlayRequestsTest, ADuplicateVoiceJoinsTheSoundThatPlays) {
    int ends = 0;
    // The second start creates no new sound. It returns a handle to the one playing, takes its own
    // volume over to it (0.3 becomes 0.9) and adds its completion callback, so a single end raises
    // the counter twice.
    PlayingSound first = AudioControllerBase::Play("a").LikeVoice().AllowDuplicate(false).Volume(0.3f).OnComplete([&] { ++ends; }).Start();
    PlayingSound second = AudioControllerBase::Play("a").LikeVoice().AllowDuplicate(false).Volume(0.9f).OnComplete([&] { ++ends; }).Start();
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first.Equals(second));
    EXPECT_FLOAT_EQ(first.Volume(), 0.9f);
    EXPECT_EQ(Group(StreamGroup::VOICE).GetAllPlaying().size(), 1u);
    harness->Advance(1.2);
    EXPECT_EQ(ends, 2);
    // A finished handle compares equal to null, yet Equals is false even against itself, so Equals
    // cannot be used to test for the end.
    EXPECT_TRUE(first == nullptr);
    EXPECT_FALSE(first.Equals(first)) << "a finished handle equals nothing";
    EXPECT_TRUE(AudioController::PlaySound("a").IsLive() && AudioController::PlaySound("a").IsLive()) << "effects allow copies";
}

TEST_F(PlayRequestsTest, FixedSettingsAreRefusedWhileTheSoundPlays) {
    AudioHandler request = AudioControllerBase::Play("a");
    request.Start();
    // The chain carries on after the refused group: the call is logged, leaves id 0 in place and
    // still returns the request, so the volume after it takes effect.
    request.Group(2).Volume(0.4f);
    EXPECT_TRUE(Log().Contains("Can't be changed Group after start"));
    EXPECT_EQ(request.stream_group_id, 0);
    EXPECT_FLOAT_EQ(request.playingSound.Volume(), 0.4f) << "volume goes to the live sound";
    request.playingSound.Stop();
    // The lock depends on the sound being live, not on the request having been started once, so
    // the same request can be set up again.
    request.Group(2);
    EXPECT_EQ(request.stream_group_id, 2) << "free again once the sound ended";
}

// Reading a finished handle does not throw. It gives volume 1 and 0.1 s left, and converting the
// handle to a float gives that same time left.
TEST_F(PlayRequestsTest, AFinishedHandleGivesFallbacksAndQueuesCallbacks) {
    PlayingSound sound = AudioController::PlaySound("x");
    sound.Stop();
    EXPECT_FLOAT_EQ(sound.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.TimeLeft(), 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(sound), 0.1f);
    bool called = false;
    // A callback added too late is not lost; it runs in the next frame and not inside this call,
    // so the order is the same for the caller as with a live sound.
    sound.OnComplete([&] { called = true; });
    EXPECT_FALSE(called);
    harness->Step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(PlayingSound::Empty == nullptr);
}

TEST_F(PlayRequestsTest, ASequenceWaitsItsPausesAndItsTimeLeftFalls) {
    const double start = Now();
    // A negative value stands for not completed yet, as real times here are not below zero.
    double completedAt = -1;
    // Intervals 0.5 and 0 before the clips, a trailing 1 s: 0.5 + 1 + (one frame) + 0.5 + 1.
    PlayingSound sound = AudioControllerBase::Play({clips["a"], clips["b"]})
                             .Intervals({0.5f, 0.0f, 1.0f})
                             .OnComplete([&] { completedAt = Now(); })
                             .Start();
    ASSERT_TRUE(sound.IsSequence());
    const float fullLength = sound.Length();
    // The reported length is about 3.1 s, slightly more than the 3 s of clips and pauses, so the
    // time left does not reach zero before the sequence is over.
    EXPECT_NEAR(fullLength, 0.1f + 0.5f + 1.0f + 0.5f + 1.0f, 0.05f);
    harness->Advance(1.0);
    EXPECT_NEAR(sound.TimeLeft(), fullLength - 1.0f, 0.05f);
    // Now 3 s have passed, and the frame spent between the clips, even with a pause of 0, is what
    // keeps the sequence from being complete.
    harness->Advance(2.0);
    EXPECT_LT(completedAt, 0.0);
    harness->Advance(0.3);
    ASSERT_GT(completedAt, 0.0);
    // The margin of three frames allows for pauses and clip ends being noticed only at frame
    // boundaries.
    EXPECT_NEAR(completedAt - start, 3.0 + 1.0 / 60.0, 3.0 / 60.0);
}

TEST_F(PlayRequestsTest, RepeatsPlayTheListThatManyTimesAndEndlessNeverCompletes) {
    int completed = 0;
    // One round of "x" and "y" takes 0.25 + 0.25 = 0.5 s, so three rounds end just after 1.5 s:
    // not yet at 1.45 s, but before 1.65 s. The number is the total of rounds, not repeats after
    // the first, and completion is called once for all of them.
    AudioControllerBase::Play({clips["x"], clips["y"]}).Loops(3).OnComplete([&] { ++completed; }).Start();
    PlayingSound endless = AudioControllerBase::Play({clips["x"], clips["y"]}).Loops(-1).Start();
    harness->Advance(1.45);
    EXPECT_EQ(completed, 0);
    harness->Advance(0.2);
    EXPECT_EQ(completed, 1);
    // By now 4.65 s have passed, more than nine rounds, and the request with -1 is still live and
    // reports itself as looping.
    harness->Advance(3.0);
    EXPECT_TRUE(endless.IsLive());
    EXPECT_TRUE(endless.Loop());
}

TEST_F(PlayRequestsTest, LoopsPausesAndFadesOfASingleClip) {
    int completed = 0;
    PlayingSound looping = AudioControllerBase::Play("b").Loop(true).OnComplete([&] { ++completed; }).Start();
    harness->Advance(1.2);
    EXPECT_TRUE(looping.IsLive());
    // Rounds of "b" end at 0.5, 1.0 and 1.5 s. At 1.2 s the third is running; taking the loop away
    // lets it play out to 1.5 s instead of cutting it off.
    looping.Loops(0);
    harness->Advance(0.6);
    EXPECT_EQ(completed, 1) << "completes at the end of its current round";

    PlayingSound paused = AudioControllerBase::Play("b").OnComplete([&] { ++completed; }).Start();
    paused.Pause(true);
    // Twice the clip's length goes by while paused, so a sound whose clock kept running would have
    // completed here.
    harness->Advance(1.0);
    EXPECT_TRUE(paused.IsLive() && paused.IsPaused());
    paused.Pause(false);
    harness->Advance(0.6);
    EXPECT_EQ(completed, 2);

    PlayingSound fading = AudioController::PlaySound("a");
    // Half of the 1 s clip is gone, so the fade of 2 s asked for below has only 0.5 s to run in.
    harness->Advance(0.5);
    const double fadeStart = Now();
    double stoppedAt = -1;
    fading.OnStop([&] { stoppedAt = Now(); });
    fading.Stop(2.0f);
    harness->Advance(1.0);
    ASSERT_GT(stoppedAt, 0.0);
    EXPECT_NEAR(stoppedAt - fadeStart, 0.5, 2.0 / 60.0) << "shortened to the time left";

    std::vector<int> fadeEnds;
    PlayingSound twice = AudioController::PlaySound("a");
    twice.FadeVolume(0.0f, 0.5f, [&] { fadeEnds.push_back(1); });
    // A new fade replaces the one in progress, and the replaced fade's callback is dropped. The
    // 0.6 s below passes the end of both, so a first fade still running would show in the list or
    // in the final volume.
    twice.FadeVolume(0.5f, 0.2f, [&] { fadeEnds.push_back(2); });
    harness->Advance(0.6);
    EXPECT_EQ(fadeEnds, std::vector<int>{2});
    EXPECT_FLOAT_EQ(twice.Volume(), 0.5f);
}

TEST_F(PlayRequestsTest, AGroupThatFollowsTheTimeScaleSlowsItsSoundsUnlessTheyIgnoreThePause) {
    Group(StreamGroup::FX).HandleTimeScale(true);
    Engine::Time::SetTimeScale(0.5f);
    PlayingSound scaled = AudioController::PlaySound("a");
    PlayingSound exempt = AudioControllerBase::Play("a").IgnorePause().Start();
    // One frame runs before the sources are read, so both sounds have been updated under the new
    // time scale.
    harness->Step();
    Engine::AudioSource* scaledSource = nullptr;
    Engine::AudioSource* exemptSource = nullptr;
    ASSERT_TRUE(scaled.TryGetSource(scaledSource) && exempt.TryGetSource(exemptSource));
    EXPECT_FLOAT_EQ(scaledSource->Pitch(), 0.5f);
    EXPECT_FLOAT_EQ(exemptSource->Pitch(), 1.0f);
    // Switching the option off restores the pitch within the call, with no further frame needed,
    // although the time scale is still 0.5.
    Group(StreamGroup::FX).HandleTimeScale(false);
    EXPECT_FLOAT_EQ(scaledSource->Pitch(), 1.0f);
}

// Playing time is clip length divided by pitch, which at zero would be infinite. Both ways of
// working out a length are checked: the handle of a single clip and the full length of a list that
// was not started.
TEST_F(PlayRequestsTest, APitchOfZeroKeepsLengthsFinite) {
    PlayingSound still = AudioControllerBase::Play("a").Pitch(0.0f).Start();
    EXPECT_TRUE(std::isfinite(still.Length()));
    EXPECT_TRUE(std::isfinite(still.TimeLeft()));
    EXPECT_TRUE(std::isfinite(AudioControllerBase::Play({clips["a"], clips["b"]}).Pitch(0.0f).CalculateFullLength()));
}

TEST_F(PlayRequestsTest, ARoutineWaitingOnARefusedSoundGoesOnOnceTheGateOpens) {
    AudioController::PlaySound("a", StreamGroup::FX, 1.0f, true);
    SceneLoaderBase::SwitchToScene("Map");
    // The gate closes some frames into the switch, so the request must wait for that or it would
    // simply play.
    ASSERT_TRUE(RunUntil([] { return !AudioControllerBase::IsValidPlay(); }));
    bool stopCalled = false;
    PlayingSound refused = AudioControllerBase::Play("x").OnStop([&] { stopCalled = true; }).Start();
    ASSERT_TRUE(refused == nullptr);
    bool resumed = false;
    bool gateWasOpen = false;
    // The lambda captures nothing and takes its data as parameters, because a coroutine copies its
    // parameters into its own frame but not the lambda's captures. The two pointers refer to
    // locals of the test, which stay valid as the test runs on until the routine has finished.
    auto wait = [](PlayingSound sound, bool* done, bool* open) -> Engine::Routine {
        co_await sound.Wait();
        *open = AudioControllerBase::IsValidPlay();
        *done = true;
    };
    Vorn::CoroutineHandler::Start(wait(refused, &resumed, &gateWasOpen));
    // A null handle does not end the wait at once: after one frame the gate is still shut and the
    // routine has not moved on.
    harness->Step();
    EXPECT_FALSE(resumed);
    ASSERT_TRUE(RunUntil([&] { return resumed; }));
    EXPECT_TRUE(gateWasOpen);
    // Gives the queued stop callback time to arrive after the routine has resumed; it writes to a
    // local, so it has to come before the test returns.
    harness->Advance(1.1);
    EXPECT_TRUE(stopCalled) << "a refused sound's stop callbacks outlive the scene that was left";
}

}  // namespace
}  // namespace MediaTests
