/*
 * Plays timelines at a fixed frame length and checks which callbacks, signals and audio calls come
 * out, in what order and at what time. A test hands JSON to the Fixture's director through Use,
 * then either lets Step advance playback or moves the time itself with SetTime and Evaluate. Probe
 * clips write to the fixture's journal through a file-wide pointer, since the factory that makes
 * them is handed just the track and the clip. Track kinds have to be registered before a timeline
 * that names them is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "tests/engine/anim/AnimFixtures.h"

using namespace Engine;

namespace {

// Sixteenths of a second add up exactly: every clip edge below falls on a frame.
constexpr float kFrame = 1.0f / 16.0f;

// Set while a Fixture lives and null otherwise; the probes test it before writing.
std::vector<std::string>* probeJournal = nullptr;

// Notes every call it gets, with the clip's display name and, for frames, the weight.
class Probe final : public TimelineClipBehaviour {
public:
    void OnEnter(const ClipFrame& f) override { Note(f, "enter"); }
    void OnExit(const ClipFrame& f) override { Note(f, "exit"); }
    void OnPause(const ClipFrame& f) override { Note(f, "pause"); }
    void OnResume(const ClipFrame& f) override { Note(f, "resume"); }
    // The word "scrub" or "frame" tells a call made through Evaluate without playback from one
    // made while playing, and Calls filters on it. std::to_string prints six decimals, hence
    // expected texts such as 0.500000.
    void ProcessFrame(const ClipFrame& f) override {
        if (probeJournal) probeJournal->push_back(f.clip->displayName + (f.scrubbing ? " scrub " : " frame ") +
                                                  std::to_string(f.weight) + " at " + std::to_string(f.localTime));
    }

private:
    static void Note(const ClipFrame& f, const char* what) {
        if (probeJournal) probeJournal->push_back(f.clip->displayName + " " + what);
    }
};

struct Fixture {
    Testing::Harness harness{kFrame};
    std::vector<std::string> journal;
    Entity& stage = Entity::Create("Stage");
    PlayableDirector& director = stage.AddComponent<PlayableDirector>();

    Fixture() {
        probeJournal = &journal;
        TimelineTrackKinds::Register("probe", [](const TimelineTrack&, const TimelineClip&) { return std::make_unique<Probe>(); });
    }
    // Members go in reverse order, the journal before the harness. A probe called while the
    // harness tears down would otherwise write into a destroyed vector.
    ~Fixture() { probeJournal = nullptr; }
    // ASSERT_NE needs a function returning void, and on failure it leaves this function, not the
    // test that called it.
    void Use(const char* json) {
        AnimTest::Problems problems;
        auto asset = AnimTest::Timeline(json, &problems);
        ASSERT_NE(asset, nullptr) << problems.Text();
        director.SetAsset(asset);
    }
    // The journal without per-frame lines.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.find(" frame ") == std::string::npos) out.push_back(line);
        return out;
    }
};

TEST(Timeline, ClipsEnterExitPauseAndResumeInTimeOrder) {
    Fixture f;
    f.Use(R"({"tracks": [
      {"name": "Host", "kind": "probe", "clips": [{"name": "A", "start": 0.125, "duration": 0.375}]},
      {"name": "Tooth", "kind": "probe", "clips": [{"name": "B", "start": 0.375, "duration": 0.375},
                                                   {"name": "C", "start": 0.5, "duration": 0.0625}]}
    ]})");
    int stopped = 0;
    f.director.Stopped().Add(Delegate<void(PlayableDirector&)>::Lambda([&](PlayableDirector&) { ++stopped; }));
    f.director.Play();
    f.harness.Step(7);  // 0.4375: A and B are inside
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"A enter", "B enter"}));
    f.director.Pause();
    f.harness.Step(4);
    EXPECT_DOUBLE_EQ(f.director.GetTime(), 0.4375) << "paused time stands still";
    f.director.Resume();
    f.harness.Step(6);  // through 0.8125: past the end at 0.75
    // At 0.5 A ends and C begins, and the exit is told first. C lasts 0.0625, a single frame, and
    // still gets both its calls. No duration is given, so the timeline ends with its last clip, B,
    // at 0.375 + 0.375 = 0.75.
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"A enter", "B enter", "A pause", "B pause", "A resume", "B resume",
                                                   "A exit", "C enter", "C exit", "B exit"}));
    EXPECT_EQ(f.director.GetState(), DirectorState::Stopped);
    EXPECT_EQ(stopped, 1);
    // Running past the end rewinds the director: the time is 0, not the 0.75 where playback ended.
    EXPECT_DOUBLE_EQ(f.director.GetTime(), 0.0);
}

TEST(Timeline, FramesCarryTheEaseWeightAndTheClipsOwnTime) {
    Fixture f;
    f.Use(R"({"tracks": [{"name": "T", "kind": "probe", "clips": [
      {"name": "A", "start": 1, "duration": 1, "easeIn": 0.25, "easeOut": 0.5, "clipIn": 2, "speed": 2}]}]})");
    struct Case {
        double time;
        const char* line;
    };
    // The local time is clipIn + (time - start) * speed: at 1.125 that is 2 + 0.125 * 2 = 2.25.
    // The weight rises over easeIn, 0.125 / 0.25 = 0.5 at 1.125, and falls over easeOut, 0.25 left
    // of 0.5 at 1.75. At 1.0 the weight is 0, yet the clip still gets its frame.
    const Case cases[] = {
        {1.0, "A scrub 0.000000 at 2.000000"},    {1.125, "A scrub 0.500000 at 2.250000"},
        {1.25, "A scrub 1.000000 at 2.500000"},   {1.5, "A scrub 1.000000 at 3.000000"},
        {1.75, "A scrub 0.500000 at 3.500000"},
    };
    for (const Case& c : cases) {
        f.journal.clear();
        f.director.SetTime(c.time);
        f.director.Evaluate();
        // Exactly one line: the frame comes without an enter, even the first time inside the clip.
        ASSERT_EQ(f.journal.size(), 1u) << c.time;
        EXPECT_EQ(f.journal[0], c.line);
    }
    f.journal.clear();
    f.director.SetTime(0.5);
    f.director.Evaluate();
    EXPECT_TRUE(f.journal.empty()) << "outside the clip: no frame";
}

TEST(Timeline, ScrubbingAppliesStateWithoutPlaybackCallbacks) {
    Fixture f;
    Entity& sign = Entity::Create("Sign", &f.stage);
    // Starts hidden, so that showing it is a visible change. No SetBinding is called: the track's
    // binding name is enough to find this child of the director's entity.
    sign.SetActive(false);
    f.Use(R"({"tracks": [
      {"name": "Sign", "kind": "activation", "binding": "Sign", "clips": [{"start": 0.25, "duration": 0.5}]},
      {"name": "Probe", "kind": "probe", "clips": [{"name": "P", "start": 0.25, "duration": 0.5}]},
      {"name": "Cues", "kind": "signal", "markers": [{"time": 0.5, "name": "ShowTooth"}]}
    ]})");
    std::vector<std::string> signals;
    f.director.SignalRaised().Add(Delegate<void(PlayableDirector&, const TimelineMarker&)>::Lambda(
        [&](PlayableDirector& d, const TimelineMarker& m) { signals.push_back(m.name + "@" + std::to_string(d.GetTime())); }));

    f.director.SetTime(0.375);
    f.director.Evaluate();
    EXPECT_TRUE(sign.IsActiveSelf()) << "scrubbing into an activation clip shows its entity";
    EXPECT_EQ(f.journal, (std::vector<std::string>{"P scrub 1.000000 at 0.125000"}));
    f.director.SetTime(0.875);
    f.director.Evaluate();
    EXPECT_FALSE(sign.IsActiveSelf());
    EXPECT_TRUE(signals.empty()) << "scrubbing past a marker fires nothing";

    f.journal.clear();
    f.director.SetTime(0.375);
    // Play starts from the time set before it and enters the clip at once, with no Step in
    // between.
    f.director.Play();
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"P enter"})) << "playback enters the clip it starts in";
    f.harness.Step(3);  // 0.5625
    // The three frames are 0.4375, 0.5 and 0.5625. The time read inside the handler is the
    // marker's 0.5, not the time at which the steps end.
    EXPECT_EQ(signals, (std::vector<std::string>{"ShowTooth@0.500000"}));
    f.harness.Step(4);  // 0.8125: past the end
    EXPECT_FALSE(sign.IsActiveSelf());
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"P enter", "P exit"}));
    EXPECT_EQ(signals.size(), 1u);
}

TEST(Timeline, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        DirectorWrapMode mode;
        DirectorState state;
        double time;
        int enters, exits, signals;
    };
    // Hold stays at 0.5 and keeps playing, so its clip does not exit. Loop carries the surplus
    // over, 0.75 - 0.5 = 0.25, so it has entered the clip again and passed the marker a second
    // time. The marker at 0.2 lies between the frames at 0.1875 and 0.25: it has to fire when
    // passed, not when hit exactly.
    const Case cases[] = {
        {DirectorWrapMode::None, DirectorState::Stopped, 0.0, 1, 1, 1},
        {DirectorWrapMode::Hold, DirectorState::Playing, 0.5, 1, 0, 1},
        {DirectorWrapMode::Loop, DirectorState::Playing, 0.25, 2, 1, 2},
    };
    for (const Case& c : cases) {
        // A new fixture for each mode keeps the journal and the director's state from carrying
        // over.
        Fixture f;
        f.Use(R"({"duration": 0.5, "tracks": [
          {"name": "T", "kind": "probe", "clips": [{"name": "A", "start": 0, "duration": 0.5}]},
          {"name": "Cues", "kind": "signal", "markers": [{"time": 0.2, "name": "Cue"}]}]})");
        int signals = 0;
        f.director.SignalRaised().Add(
            Delegate<void(PlayableDirector&, const TimelineMarker&)>::Lambda([&](PlayableDirector&, const TimelineMarker&) { ++signals; }));
        f.director.SetWrapMode(c.mode);
        f.director.Play();
        f.harness.Step(12);  // 0.75 s of a 0.5 s timeline
        const auto calls = f.Calls();
        EXPECT_EQ(f.director.GetState(), c.state) << int(c.mode);
        EXPECT_DOUBLE_EQ(f.director.GetTime(), c.time) << int(c.mode);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "A enter"), c.enters) << int(c.mode);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "A exit"), c.exits) << int(c.mode);
        EXPECT_EQ(signals, c.signals) << int(c.mode);
    }
}

TEST(Timeline, UnscaledDirectorPlaysWhileTheGameIsPaused) {
    Fixture f;
    f.Use(R"({"tracks": [{"name": "T", "kind": "probe", "clips": [{"name": "A", "start": 0, "duration": 1}]}]})");
    Time::SetTimeScale(0.0f);
    f.director.Play();
    f.harness.Step(4);
    EXPECT_DOUBLE_EQ(f.director.GetTime(), 0.0);
    // The mode can change in mid-play. The four frames spent at time scale 0 are not made up for;
    // the next four alone count, 4 / 16 = 0.25.
    f.director.SetUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    f.harness.Step(4);
    EXPECT_DOUBLE_EQ(f.director.GetTime(), 0.25);
}

// Plays nothing; remembers what it was asked.
class FakeAudio final : public ITimelineAudio {
public:
    std::vector<std::string> calls;
    int Play(const std::string& clip, Entity* binding, float offset, float) override {
        calls.push_back("play " + clip + " on " + (binding ? binding->GetName() : "none") + " from " + std::to_string(offset));
        // A fixed handle, recognisable in the later calls, shows that the director passes back
        // what Play returned.
        return 7;
    }
    void Stop(int handle) override { calls.push_back("stop " + std::to_string(handle)); }
    void Pause(int handle) override { calls.push_back("pause " + std::to_string(handle)); }
    void Resume(int handle) override { calls.push_back("resume " + std::to_string(handle)); }
    void SetVolume(int, float) override {}
};

class Stopper final : public TimelineClipBehaviour {
public:
    // Runs while the director is in the middle of entering clips, so the stop arrives during the
    // very pass that called it.
    void OnEnter(const ClipFrame& f) override { f.director->Stop(); }
};

TEST(Timeline, AudioClipsGoToThePluggedOutputAndDirectorCallsFromClipsWait) {
    Fixture f;
    TimelineTrackKinds::Register("stopper", [](const TimelineTrack&, const TimelineClip&) { return std::make_unique<Stopper>(); });
    auto audio = std::make_shared<FakeAudio>();
    TimelineAudio::SetOutput(audio);
    Entity& host = Entity::Create("Host", &f.stage);
    // Set before the asset is: the binding has to survive SetAsset, as the expected "on Host"
    // shows.
    f.director.SetBinding("Voice", &host);
    f.Use(R"({"tracks": [
      {"name": "Voice", "kind": "audio", "clips": [{"start": 0, "duration": 1, "clipIn": 0.5, "clip": "Voices/Hello"}]},
      {"name": "Stopper", "kind": "stopper", "clips": [{"start": 0.25, "duration": 0.25}]}
    ]})");
    f.director.Play();
    f.director.Pause();
    f.director.Resume();
    f.harness.Step(6);  // the stopper clip enters at 0.25 and stops the director from inside
    // The output is set for the whole program, so it is unplugged before the fixture goes and
    // teardown does not reach the fake. The local pointer keeps the recorded calls alive.
    TimelineAudio::SetOutput(nullptr);
    // Play, Pause and Resume reach the sound without a frame in between. The offset 0.5 is the
    // clip's clipIn, and the stop from inside arrives exactly once.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"play Voices/Hello on Host from 0.500000", "pause 7", "resume 7",
                                                      "stop 7"}));
    EXPECT_EQ(f.director.GetState(), DirectorState::Stopped);
}

TEST(Timeline, BrokenTimelinesLoadNothingAndSayWhere) {
    struct Case {
        const char* json;
        const char* where;
        const char* what;
    };
    // The third clip asks for 0.75 + 0.5 = 1.25 s of easing within 1 s, which is reported at
    // easeIn. A repeated name is reported at the second track.
    const Case cases[] = {
        {R"({"tracks": [{"name": "T", "kind": "puppet"}]})", "/tracks/0/kind", "unknown track kind"},
        {R"({"tracks": [{"name": "T", "kind": "signal", "clips": [{"start": 0, "duration": 0}]}]})",
         "/tracks/0/clips/0/duration", "longer than 0"},
        {R"({"tracks": [{"name": "T", "kind": "signal", "clips": [{"start": 0, "duration": 1, "easeIn": 0.75, "easeOut": 0.5}]}]})",
         "/tracks/0/clips/0/easeIn", "fit in the clip"},
        {R"({"tracks": [{"name": "T", "kind": "signal"}, {"name": "T", "kind": "signal"}]})", "/tracks/1/name",
         "defined twice"},
    };
    for (const Case& c : cases) {
        AnimTest::Problems problems;
        EXPECT_EQ(AnimTest::Timeline(c.json, &problems), nullptr) << c.json;
        ASSERT_FALSE(problems.errors.empty()) << c.json;
        EXPECT_EQ(problems.errors[0].path, c.where) << problems.Text();
        EXPECT_NE(problems.errors[0].message.find(c.what), std::string::npos) << problems.Text();
    }
}

TEST(Timeline, AFileNestedTooDeepIsRefusedBeforeAnythingWalksIt) {
    // A marker keeps its whole object; copying a value 200,000 deep overflowed the stack.
    Testing::Harness harness;
    // The brackets are closed again further down, so the text is well-formed and its depth is what
    // gets it refused.
    const std::string depth(200000, '[');
    const auto path = std::filesystem::temp_directory_path() / ("deep-" + std::to_string(::getpid()) + ".timeline.json");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path) << R"({"tracks": [{"name": "T", "kind": "signal", "markers": [{"time": 0, "name": "M", "extra": )" << depth
                        << std::string(depth.size(), ']') << "}]}]}";
    EXPECT_EQ(TimelineAsset::Load(path.string()), nullptr);
    EXPECT_TRUE(harness.GetLog().Contains("nested deeper than 64 levels", LogKind::Error));
    std::filesystem::remove(path);
}

}  // namespace
