// The sound nodes on the null audio output: the delay before the sound, completion when it
// ends, restarting, cancelling and disabling, All mode, looping music and refused sounds.
#include <gtest/gtest.h>

#include <set>

#include "game/scripting/SoundNodes.h"
#include "tests/framework/media/MediaTestSupport.h"
#include "tests/game/scripting/NodeFixture.h"

namespace {

using Doable::SoundPlayMode;
using Doable::Custom::PlayLocalizedSoundNode;
using Doable::Custom::PlayVornSoundNode;
using MediaTests::StreamGroup;
using Vorn::AudioController;

// Plays short test clips through the sound nodes and compares two things over stepped time:
// whether a clip is the current one in its stream group, and how often the node has completed. A
// test builds a node, calls Do, advances the clock to either side of the moment that matters and
// reads the use count. The stream groups are shared by the nodes, so a sound that outlives its
// node stays audible to later checks until its group is released.
class SoundNodes : public MediaTests::MediaFixture, public NodeTests::NodeFixture {
protected:
    PlayLocalizedSoundNode& Named(std::vector<std::string> names, float delay = 0, SoundPlayMode mode = SoundPlayMode::Single) {
        return Make<PlayLocalizedSoundNode>("voice", delay, [&](PlayLocalizedSoundNode& n) {
            n.m_soundNames = std::move(names);
            n.m_playMode = mode;
        });
    }
    bool Plays(const std::string& name, StreamGroup group = StreamGroup::FX) { return Group(group).IsCurrentClip(name); }
};

TEST_F(SoundNodes, ANamedSoundPlaysByItsLastPathSegmentAndTheNodeCompletesWhenItEnds) {
    auto& node = Named({"Voices/Hosts/a"});
    node.Do();
    EXPECT_TRUE(Plays("a"));
    EXPECT_TRUE(node.isUsed());
    EXPECT_NEAR(node.soundDuration(), 1.0f, 0.01f);
    // The clip lasts 1 s, so 0.8 s lies before its end and 1.2 s after it.
    harness->Advance(0.8);
    EXPECT_EQ(node.useCount(), 0);
    harness->Advance(0.4);
    EXPECT_EQ(node.useCount(), 1);
    EXPECT_FALSE(node.isUsed());
}

TEST_F(SoundNodes, TheTimeIsADelayThatASecondDoRestarts) {
    auto& node = Named({"b"}, 2);
    node.Do();
    harness->Advance(1);
    node.Do();
    // At 2.5 s the first Do's 2 s delay would have run out, so silence here proves that the second
    // Do restarted it. The new delay ends at 1 + 2 = 3 s, and the check at 3.1 s hears the sound.
    harness->Advance(1.5);
    EXPECT_FALSE(Plays("b"));
    harness->Advance(0.6);
    EXPECT_TRUE(Plays("b"));
    harness->Advance(0.6);
    EXPECT_EQ(node.useCount(), 1);
}

TEST_F(SoundNodes, StoppingTheSoundOneWayOrAnotherDecidesWhetherTheNodeCompletes) {
    struct Case {
        const char* name;
        bool stopOnDisable;
        std::function<void(PlayLocalizedSoundNode&)> act;  // 0.3 s into the 1 s sound
        bool playsOn;
        int completions;
    };
    const std::vector<Case> cases = {
        {"cancel", false, [](PlayLocalizedSoundNode& n) { EXPECT_TRUE(n.Cancel()); EXPECT_FALSE(n.Cancel()); }, false, 0},
        {"disabled, playing on", false, [](PlayLocalizedSoundNode& n) { n.SetEnabled(false); }, true, 1},
        {"disabled, stopping", true, [](PlayLocalizedSoundNode& n) { n.SetEnabled(false); }, false, 0},
        {"restarted", false, [](PlayLocalizedSoundNode& n) { n.Do(); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& node = Named({"a"});
        node.m_stopOnDisable = c.stopOnDisable;
        node.Do();
        harness->Advance(0.3);
        c.act(node);
        EXPECT_EQ(Plays("a"), c.playsOn);
        // This is 1.5 s after the first Do. The restarted sound began at 0.3 s and ended at about
        // 1.3 s, so its one completion is in, and the first play must not have added another.
        harness->Advance(1.2);
        EXPECT_EQ(node.useCount(), c.completions);
        // One case leaves its sound playing on after the node is disabled, and every case uses the
        // same clip, so the group is emptied before the next one.
        AudioController::Release(StreamGroup::FX);
        Engine::DestroyImmediate(&node.GetEntity());
    }
}

TEST_F(SoundNodes, AllModeCompletesOnceWhenTheLastOfItsSoundsEnds) {
    auto& node = Named({"a", "b", "Voices/x"}, 0, SoundPlayMode::All);
    node.Do();
    EXPECT_TRUE(Plays("a"));
    EXPECT_TRUE(Plays("b"));
    EXPECT_TRUE(Plays("x"));
    // At 0.7 s the 1 s clip is still playing, so the node must wait; by 1.2 s they have all ended.
    harness->Advance(0.7);
    EXPECT_EQ(node.useCount(), 0);
    harness->Advance(0.5);
    EXPECT_EQ(node.useCount(), 1);
    harness->Advance(1);
    EXPECT_EQ(node.useCount(), 1);

    node.Do();
    EXPECT_TRUE(node.Cancel());
    EXPECT_TRUE(Plays("a")) << "cancelled sounds of All play on, on their own";
    harness->Advance(1.2);
    // The sounds ran to their ends after the cancel, yet the count keeps the 1 from the first run.
    EXPECT_EQ(node.useCount(), 1);
}

TEST_F(SoundNodes, ASoundThatCannotPlayCompletesTheNodeNextFrame) {
    // One unknown name, no names at all, and two unknown names: none gives a sound whose end could
    // complete the node.
    for (const auto& names : {std::vector<std::string>{"no such sound"}, std::vector<std::string>{},
                              std::vector<std::string>{"missing", "gone"}}) {
        SCOPED_TRACE(names.size());
        auto& node = Named(names, 0, SoundPlayMode::All);
        node.Do();
        // Completion must not happen inside Do, even though it is already clear that nothing will
        // play.
        EXPECT_EQ(node.useCount(), 0);
        harness->Step(2);
        EXPECT_EQ(node.useCount(), 1);
    }
}

TEST_F(SoundNodes, LoopingMusicFromAClipCompletesOnlyWhenTheMusicIsStopped) {
    auto& node = Make<PlayVornSoundNode>("music", 0, [&](PlayVornSoundNode& n) {
        n.m_clips = {std::make_shared<Engine::AudioClipAsset>(clips["music"])};
        n.m_group = StreamGroup::MUSIC;
        n.m_loop = true;
    });
    node.Do();
    harness->Advance(5);
    EXPECT_TRUE(Plays("music", StreamGroup::MUSIC));
    EXPECT_EQ(node.useCount(), 0);
    // Nothing is called on the node itself; it notices by the next frame that its music has gone.
    AudioController::Release(StreamGroup::MUSIC);
    harness->Step();
    EXPECT_EQ(node.useCount(), 1);
}

TEST_F(SoundNodes, ARandomClipIsOneOfTheClips) {
    auto& node = Make<PlayVornSoundNode>("random", 0, [&](PlayVornSoundNode& n) {
        for (const char* name : {"x", "y"}) n.m_clips.push_back(std::make_shared<Engine::AudioClipAsset>(clips[name]));
        n.m_playMode = SoundPlayMode::Random;
    });
    std::set<std::string> heard;
    // If both clips are equally likely, 30 draws miss one of them about once in 500 million runs
    // (2 in 2^30).
    for (int i = 0; i < 30; ++i) {
        node.Do();
        for (const char* name : {"x", "y"})
            if (Plays(name)) heard.insert(name);
        // Exactly one sound plays after each Do, so starting the node again replaces its earlier
        // sound instead of adding to it.
        EXPECT_EQ(Group(StreamGroup::FX).GetAllPlaying().size(), 1u);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"x", "y"}));
}

}  // namespace
