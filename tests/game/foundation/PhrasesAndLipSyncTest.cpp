// Host phrases (shuffled passes, real-time gaps, one schedule), the voice line's language
// rules and the lip-sync player's cue stepping and bad data, on the null audio output.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "game/foundation/PatientLipsingController.h"
#include "game/foundation/PhraseProgress.h"
#include "game/foundation/VoiceController.h"
#include "tests/framework/media/MediaTestSupport.h"
#include "tests/game/foundation/PersonTestSupport.h"

namespace {

using MediaTests::StreamGroup;

// Plays host phrases, voice lines and lip-sync cues on the media fixture and judges them from
// outside, by the clip a stream group holds or the attachment a skeleton slot shows. Phrase tests
// register short clips by name, trigger PhraseProgress, step the harness and ask Started what is
// new. Started remembers its previous answer, so how often it is called matters. Lip-sync tests
// build a patient on the small host skeleton, play a cue text and follow the mouth and mask slots
// frame by frame.
class PhrasesTest : public MediaTests::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // At 0.3 s a clip is over before the next phrase is due, both in the 0.5 s steps of the
        // on-demand test and in the schedule's gaps of at least 2 s.
        for (const char* name : {"p1", "p2", "p3", "p4", "p5"}) clips[name] = MediaTests::Clip(name, 0.3f);
    }
    PhraseProgress& MakePhrases() {
        auto& phrases = Engine::Entity::Create("Host").AddComponent<PhraseProgress>();
        // The entries mix folder paths and bare names on purpose. Each must resolve to its last
        // part, or fewer than five different clips would be heard.
        phrases._audioClips = {"Voice/Host/p1", "Voice/Host/p2", "p3", "Voice/p4", "Voice/Host/p5"};
        harness->Step();
        return phrases;
    }
    // The phrase the voice group started since the last call, or "".
    std::string Started() {
        std::string now;
        for (const char* name : {"p1", "p2", "p3", "p4", "p5"})
            if (Group(StreamGroup::VOICE).IsCurrentClip(name)) now = name;
        // Only a change is reported: a clip still playing gives an empty string, and so does one
        // that ended and began again between two calls. Callers therefore sample often or know
        // that neighbouring phrases differ.
        std::string started = now != last ? now : "";
        last = now;
        return started;
    }
    std::string last;
};

TEST_F(PhrasesTest, OnDemandEveryPhrasePlaysOnceAPassAndTheNextPassKeepsTheOrder) {
    PhraseProgress& phrases = MakePhrases();
    const std::vector<std::string> order = phrases.order();
    std::vector<std::string> heard;
    // Ten plays make two passes of five, so heard[0..4] is the first pass and heard[5..9] the
    // second.
    for (int i = 0; i < 10; ++i) {
        phrases.PlayDQPhrase();
        // The step lets the request reach the voice group before Started looks at it.
        harness->Step();
        heard.push_back(Started());
        harness->Advance(0.5);
    }
    const std::set<std::string> firstPass(heard.begin(), heard.begin() + 5);
    EXPECT_EQ(firstPass.size(), 5u) << "no repeat within a pass";
    EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + 5, heard.begin() + 5));
    EXPECT_EQ(phrases.order(), order);
}

TEST_F(PhrasesTest, TheScheduleWaitsTwoToFourSecondsOfRealTimeAlsoWhilePaused) {
    PhraseProgress& phrases = MakePhrases();
    // With a time scale of 0 the scaled clock stands still, so a schedule waiting on it would
    // never play anything.
    Engine::Time::SetTimeScale(0.0f);
    phrases.StartDQPhrase();
    // Two schedules running side by side would interleave their phrases and produce gaps shorter
    // than 2 s, which the loop below would catch.
    phrases.StartDQPhrase();  // replaces the first schedule rather than adding a second
    std::vector<double> starts;
    double now = 0.0;
    while (now < 40.0) {
        // Sampling every 0.05 s can notice a start up to one sample late, which the 0.1 s
        // tolerance in the checks covers.
        harness->Advance(0.05);
        now += 0.05;
        if (!Started().empty()) starts.push_back(now);
    }
    // Even if every wait took the full 4 s, starts would fall at 4, 8 and so on up to 36, which
    // makes nine before the edge of the 40 s window.
    ASSERT_GE(starts.size(), 9u);
    EXPECT_GE(starts[0], 2.0 - 0.1);
    EXPECT_LE(starts[0], 4.0 + 0.1);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 2.0 - 0.1) << i;
        EXPECT_LE(starts[i] - starts[i - 1], 4.0 + 0.1) << i;
    }
    phrases.StopDQPhrase();
    EXPECT_FALSE(phrases.isScheduled());
    // Ten seconds is more than twice the longest gap, so a schedule that survived the stop would
    // be heard.
    harness->Advance(10.0);
    EXPECT_EQ(Started(), "");
}

TEST_F(PhrasesTest, AStopLetsTheCurrentPhraseFinish) {
    PhraseProgress& phrases = MakePhrases();
    phrases.PlayDQPhrase();
    // The schedule is started on top of the phrase already requested, so that the stop has
    // something to cancel while that phrase is sounding.
    phrases.StartDQPhrase();
    harness->Step();
    const std::string playing = Started();
    ASSERT_FALSE(playing.empty());
    phrases.StopDQPhrase();
    harness->Step();
    EXPECT_TRUE(Group(StreamGroup::VOICE).IsCurrentClip(playing));
}

TEST_F(PhrasesTest, AnEmptyListPlaysNothing) {
    auto& phrases = Engine::Entity::Create("Quiet").AddComponent<PhraseProgress>();
    phrases.PlayDQPhrase();
    phrases.StartDQPhrase();
    // Five seconds is longer than the longest first wait of 4 s, so the schedule had its chance to
    // fire on the empty list.
    harness->Advance(5.0);
    EXPECT_EQ(Started(), "");
}

TEST_F(PhrasesTest, TheVoiceLineFollowsTheLanguage) {
    clips["hello"] = MediaTests::Clip("hello", 0.5f);
    struct Case {
        Engine::SystemLanguage language;
        bool chineseClip;
        const char* group;
        const char* heard;
    };
    // English and Chinese both use the named clip on the voice group, Chinese even though it has a
    // clip of its own. Russian plays the test clip on the effects group.
    const Case cases[] = {
        {Engine::SystemLanguage::English, true, "VOICE", "hello"},
        {Engine::SystemLanguage::Russian, true, "FX", "test"},
        {Engine::SystemLanguage::Chinese, true, "VOICE", "hello"},
    };
    for (const Case& c : cases) {
        // The audio state is reset each round, because "hello" is expected twice and a clip left
        // over from an earlier round could satisfy the check.
        Vorn::Audio::AudioControllerBase::ResetState();
        // The language is global platform state, so it is set before the component is created and
        // asked to play.
        Engine::Platform::State().language = c.language;
        auto& voice = Engine::Entity::Create("Voice").AddComponent<VoiceController>();
        voice._voiceClip = "hello";
        voice._testVoice = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("test", 0.5f));
        if (c.chineseClip) voice._voiceClipChinese = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("zh", 0.5f));
        voice.PlayVoiceClip();
        harness->Step();
        const StreamGroup group = std::string(c.group) == "FX" ? StreamGroup::FX : StreamGroup::VOICE;
        EXPECT_TRUE(Group(group).IsCurrentClip(c.heard)) << static_cast<int>(c.language);
    }
    // Without a localized name, Chinese takes its own clip.
    Vorn::Audio::AudioControllerBase::ResetState();
    Engine::Platform::State().language = Engine::SystemLanguage::Chinese;
    auto& voice = Engine::Entity::Create("Voice").AddComponent<VoiceController>();
    voice._testVoice = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("test", 0.5f));
    voice._voiceClipChinese = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("zh", 0.5f));
    voice.PlayVoiceClip();
    harness->Step();
    EXPECT_TRUE(Group(StreamGroup::FX).IsCurrentClip("zh"));
}

class LipSyncTest : public MediaTests::MediaFixture {
protected:
    // Points the skeleton member at the patient just made, so Shown reports on the newest one and
    // must not be called before this.
    PatientLipsingController& MakePatient() {
        Engine::Entity& patient = Engine::Entity::Create("Patient");
        skeleton = &patient.AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetData(FoundationTests::HostSkeleton());
        auto& lips = patient.AddComponent<PatientLipsingController>();
        lips.skelet = skeleton;
        lips.mouthSlot = "mouth";
        lips.mouthMaskSlot = "mask";
        lips.mouthMask = "mask";
        // Only A, X and B have shapes. A cue with another letter, such as C, has nothing to show.
        lips.skinDatas = {{SkinData::Key::A, "mouth_A"}, {SkinData::Key::X, "mouth_X"}, {SkinData::Key::B, "mouth_B"}};
        return lips;
    }
    std::string Shown(const char* slot) const {
        const Engine::Slot* s = skeleton->GetSkeleton()->FindSlot(slot);
        // The empty string stands both for a slot with no attachment and for a slot that does not
        // exist.
        return s && s->attachment ? s->attachment->name : "";
    }
    Engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(LipSyncTest, CuesStepOneAFrameAndTheLastShapeStays) {
    PatientLipsingController& lips = MakePatient();
    harness->SetFrameDelta(0.05f);
    // The unknown key "extra" is there to show that additional fields do not stop the cues from
    // loading.
    Engine::TextAsset cues("hello", R"({"metadata": {"soundFile": "hello.ogg", "duration": 0.4},
        "mouthCues": [{"start": 0.0, "end": 0.1, "value": "A"}, {"start": 0.1, "end": 0.3, "value": "C"},
                      {"start": 0.3, "end": 0.4, "value": "X"}], "extra": true})");
    lips.Play(cues);
    EXPECT_EQ(Shown("mask"), "mask");
    // Play has already applied the first cue before any frame ran, so the list starts with that
    // shape. The loop then adds only changes.
    std::vector<std::string> seen{Shown("mouth")};
    while (lips.isPlaying()) {
        harness->Step();
        if (seen.back() != Shown("mouth")) seen.push_back(Shown("mouth"));
    }
    // "C" has no shape: the mouth keeps "A" until the X cue.
    EXPECT_EQ(seen, (std::vector<std::string>{"mouth_A", "mouth_X"}));
    EXPECT_EQ(Shown("mouth"), "mouth_X");
    // The end of playback does not clear the face: the last shape stays until this call empties
    // the mouth and mask slots.
    lips.ReturnToDefaultAttachment();
    EXPECT_EQ(Shown("mouth"), "");
    EXPECT_EQ(Shown("mask"), "");
}

TEST_F(LipSyncTest, TheXCueShowsFromTheFirstFrameWhoseTimerPassesTheFirstEnd) {
    PatientLipsingController& lips = MakePatient();
    // With 0.04 s frames the timer jumps from 0.08 to 0.12, so no frame lands exactly on the cue
    // boundary at 0.1, where rounding could decide the result.
    harness->SetFrameDelta(0.04f);
    Engine::TextAsset cues("ax", R"({"metadata": {"duration": 0.4},
        "mouthCues": [{"start": 0, "end": 0.1, "value": "A"}, {"start": 0.1, "end": 0.4, "value": "X"}]})");
    lips.Play(cues);
    int frames = 0;
    // The frame limit ends the loop if the shape never changes, so the test fails on the count and
    // does not hang.
    while (Shown("mouth") == "mouth_A" && frames < 20) {
        harness->Step();
        ++frames;
    }
    // Play runs the first step before any frame time passed; the frames then see the timer at
    // 0, 0.04, 0.08 and 0.12, and the fourth is the first past the A cue's end.
    EXPECT_EQ(frames, 4);
    while (lips.isPlaying() && frames < 40) {
        harness->Step();
        ++frames;
    }
    EXPECT_EQ(Shown("mouth"), "mouth_X");
}

TEST_F(LipSyncTest, BadCueDataIsNamedInTheLogAndShowsNothing) {
    // The texts are no JSON at all, an object without metadata, one with an empty cue list, and
    // valid JSON that is an array where an object is needed.
    const char* texts[] = {"not json", R"({"mouthCues": [{"end": 1, "value": "A"}]})",
                           R"({"metadata": {"duration": 1}, "mouthCues": []})", R"([1, 2])"};
    for (const char* text : texts) {
        // A fresh patient for each text keeps the slots of one round from affecting the next.
        PatientLipsingController& lips = MakePatient();
        Engine::TextAsset cues("broken_cues", text);
        lips.Play(cues);
        EXPECT_FALSE(lips.isPlaying()) << text;
        EXPECT_EQ(Shown("mask"), "") << text;
        EXPECT_EQ(Shown("mouth"), "") << text;
    }
    // The log collects over all rounds, so it is searched once after the loop. The quoted name is
    // the one given to the text asset.
    EXPECT_TRUE(Log().Contains("'broken_cues' is not JSON"));
    EXPECT_TRUE(Log().Contains("'broken_cues' has no \"metadata\""));
    EXPECT_TRUE(Log().Contains("'broken_cues' has no mouth cues"));
}

}  // namespace
