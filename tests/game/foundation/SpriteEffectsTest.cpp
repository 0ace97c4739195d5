// Sprite effects: outline and blur values per renderer, the sorting toggle, the shake.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/foundation/ParticleSystemExtension.h"
#include "game/foundation/ShakingTransform.h"
#include "game/foundation/SpriteOrderToggle.h"
#include "game/foundation/SpriteOutline.h"

namespace {

using Engine::Vector4;

// Checks components that change how a sprite looks, is sorted or moves, along with a timer display
// and particle emission helpers. Outline and blur write their settings into the property block of
// their own renderer, and the tests read them back from there under the shader names. The
// time-based effects are started by a call and then observed while the harness runs frames. The
// fixture's atlas is shared by all sprites in a test, so a sprite's rectangle within it matters.
class SpriteEffectsTest : public ::testing::Test {
protected:
    // A sprite cut from the middle of a 64 x 32 atlas.
    Engine::SpriteRenderer& MakeSprite(const char* name, bool withSprite = true) {
        // The rectangle starts at (16, 8) and is 32 x 16. On a 64 x 32 atlas that is 16/64 = 0.25
        // to 48/64 = 0.75 across, and 8/32 = 0.25 to 24/32 = 0.75 upwards.
        Engine::Entity& e = Engine::Entity::Create(name);
        auto& renderer = e.AddComponent<Engine::SpriteRenderer>();
        if (withSprite) renderer.SetSprite(Engine::Sprite::Create(atlas, Engine::Rect(16, 8, 32, 16)));
        return renderer;
    }
    static const Engine::MaterialPropertyBlock& Block(const Engine::SpriteRenderer& r) { return r.PropertyBlock(); }

    Engine::Testing::Harness h;
    std::shared_ptr<Engine::Texture> atlas = std::make_shared<Engine::Texture>(64, 32);
};

TEST_F(SpriteEffectsTest, TheOutlineClampsWritesPerRendererAndKeepsValuesWhenDisabled) {
    Engine::SpriteRenderer& tooth = MakeSprite("Tooth");
    Engine::SpriteRenderer& other = MakeSprite("Other");
    auto& outline = tooth.GetEntity().AddComponent<Velmora::SpriteOutline>();
    EXPECT_EQ(Block(tooth).GetVector("_UVData"), Vector4(0.25f, 0.25f, 0.75f, 0.75f)) << "only its own atlas rectangle";
    // Adding the component is enough to switch the outline on; no setter or frame is needed first.
    EXPECT_EQ(Block(tooth).GetFloat("_Outline"), 1.0f);

    struct Case {
        float written, stored;
    };
    // Sizes are limited to 0 to 16, so 20 becomes 16 and -1 becomes 0, while 3.5 passes unchanged.
    // The getter and the block must agree.
    for (const Case c : {Case{20, 16}, Case{-1, 0}, Case{3.5f, 3.5f}}) {
        outline.SetOutlineSize(c.written);
        EXPECT_EQ(outline.outlineSize(), c.stored) << c.written;
        EXPECT_EQ(Block(tooth).GetFloat("_OutlineSize"), c.stored) << c.written;
    }
    outline.SetColor(Engine::Color(1, 0, 0, 1));
    // Disabling clears just the on/off value. Size and colour stay in the block, as the checks
    // below show.
    outline.SetEnabled(false);
    EXPECT_EQ(Block(tooth).GetFloat("_Outline"), 0.0f);
    EXPECT_EQ(Block(tooth).GetFloat("_OutlineSize"), 3.5f);
    EXPECT_EQ(Block(tooth).GetColor("_OutlineColor"), Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Block(other).IsEmpty()) << "a renderer of the same material keeps its own values";

    // Without a sprite there is no atlas rectangle to work from. The setter then drops the new
    // size, keeping the default 1, and writes nothing to the block.
    Engine::SpriteRenderer& empty = MakeSprite("Empty", false);
    auto& bare = empty.GetEntity().AddComponent<Velmora::SpriteOutline>();
    bare.SetOutlineSize(5);
    EXPECT_EQ(bare.outlineSize(), 1.0f) << "nothing is stored without a sprite";
    EXPECT_TRUE(Block(empty).IsEmpty());
}

TEST_F(SpriteEffectsTest, TheBlurClampsItsRadiusAndIterations) {
    Engine::SpriteRenderer& glass = MakeSprite("Glass");
    auto& blur = glass.GetEntity().AddComponent<Velmora::SpriteBlur>();
    EXPECT_EQ(Block(glass).GetFloat("_Blur"), 1.0f);
    // Radius 40 is cut to 16 and -3 iterations are raised to 0.
    blur.SetBlurRadius(40);
    blur.SetBlurIterations(-3);
    EXPECT_EQ(Block(glass).GetFloat("_Radius"), 16.0f);
    EXPECT_EQ(Block(glass).GetFloat("_Iterations"), 0.0f);
    blur.SetEnabled(false);
    EXPECT_EQ(Block(glass).GetFloat("_Blur"), 0.0f);
}

TEST_F(SpriteEffectsTest, TheOrderToggleSwitchesOnlyOnAChange) {
    Engine::SpriteRenderer& nipper = MakeSprite("Nipper");
    nipper.SetSortingLayerName("Tools");
    nipper.SetSortingOrder(4);
    auto& toggle = nipper.GetEntity().AddComponent<Velmora::SpriteOrderToggle>();
    // The layer and order to use while the toggle is on; the renderer's own Tools and 4 are what
    // it has to return to.
    toggle.m_toggleData = Velmora::SortingOrderParams("UI", 50);
    toggle.SetState(true);
    EXPECT_EQ(nipper.SortingLayerName(), "UI");
    EXPECT_EQ(nipper.SortingOrder(), 50);
    // Changes the order behind the toggle's back, so a repeated apply would show up as 50.
    nipper.SetSortingOrder(7);
    toggle.SetState(true);
    EXPECT_EQ(nipper.SortingOrder(), 7) << "writing the current state applies nothing";
    toggle.Toggle();
    // Switching off brings back the remembered Tools and 4, not the 7 written while the toggle was
    // on.
    EXPECT_EQ(nipper.SortingLayerName(), "Tools");
    EXPECT_EQ(nipper.SortingOrder(), 4);
    // Already off, so this must change nothing.
    toggle.Inactive();
    EXPECT_EQ(nipper.SortingOrder(), 4);
    toggle.Active();
    EXPECT_EQ(nipper.SortingOrder(), 50);
}

TEST_F(SpriteEffectsTest, AShakeLastsSixtySevenFramesAndIgnoresASecondShake) {
    Engine::Entity& microbe = Engine::Entity::Create("Microbe");
    microbe.GetTransform().SetPosition({1, 2, 0});
    auto& shake = microbe.AddComponent<ShakingTransform>();
    shake.Shake();
    int frames = 0;
    float farthest = 0.0f;
    // The frame limit ends the loop if the flag is never cleared, so such a failure shows as a
    // wrong count instead of a hang.
    while (shake.isShaking && frames < 200) {
        h.Step();
        ++frames;
        // Asks again in the middle of the shake. If that restarted it, the total would come out
        // longer than 67 frames.
        if (frames == 10) shake.Shake();
        farthest = std::max(farthest, (microbe.GetTransform().Position() - Engine::Vector3(1, 2, 0)).Magnitude());
    }
    EXPECT_EQ(frames, 67);
    EXPECT_GT(farthest, 0.0f);
    // The object may stray at most 0.2 units from its starting point; the small extra allows for
    // float rounding.
    EXPECT_LE(farthest, 0.2f + 1e-5f);

    shake.Shake();
    h.Step(5);
    shake.isShaking = false;  // callers stop a shake by clearing the flag
    // Wherever the object is when the flag is cleared, it has to stay; a return to (1, 2, 0) is
    // not required.
    const Engine::Vector3 stopped = microbe.GetTransform().Position();
    h.Step(3);
    EXPECT_EQ(microbe.GetTransform().Position(), stopped);
}

}  // namespace

#include "engine/core/TimeSpan.h"
#include "engine/ui/Text.h"
#include "game/foundation/RecursiveOutLine.h"
#include "game/foundation/Timer.h"

namespace {

TEST_F(SpriteEffectsTest, TheOutlinePulseGrowsShrinksAndRepeatsInItsOwnRhythm) {
    struct Case {
        float delay;
        double at;
        float low, high;
        bool enabled;
    };
    // Sizes seen a little after each moment; with the default 5 s the next pulse cuts the
    // shrink short and restarts from 0, with 8 s the outline goes off in between.
    const Case cases[] = {
        {5, 4.9, 4.0f, 4.0f, true},   {5, 8.0, 3.7f, 4.0f, true}, {5, 9.6, 0.5f, 1.5f, true},
        {5, 10.1, 0.0f, 0.5f, true},  {8, 14.2, 0.0f, 0.0f, false}, {8, 16.6, 0.8f, 2.5f, true},
    };
    for (const Case& c : cases) {
        Engine::SpriteRenderer& tooth = MakeSprite("Tooth");
        auto& outline = tooth.GetEntity().AddComponent<Velmora::SpriteOutline>();
        outline.SetOutlineSize(4);
        auto& pulse = tooth.GetEntity().AddComponent<RecursiveOutLine>();
        pulse._delay = c.delay;
        h.Step();
        pulse.StartOutline();
        h.Advance(c.at);
        // A range is checked rather than one size, because the value is caught in the middle of
        // growing or shrinking.
        EXPECT_GE(outline.outlineSize(), c.low - 1e-3f) << c.delay << " " << c.at;
        EXPECT_LE(outline.outlineSize(), c.high + 1e-3f) << c.delay << " " << c.at;
        EXPECT_EQ(outline.IsEnabled(), c.enabled) << c.delay << " " << c.at;
        // The pulse is stopped before its object goes. The 6 seconds run afterwards outlast the 5
        // s delay, time enough for a pulse still scheduled at that delay to come due.
        pulse.SetIsActive(false);
        Engine::Destroy(&tooth.GetEntity());
        h.Advance(6.0);  // nothing runs on the destroyed object
    }
}

TEST_F(SpriteEffectsTest, TheTimerShowsWhatItsTextsAllow) {
    auto text = [](const char* name) { return &Engine::Entity::Create(name).AddComponent<Engine::Text>(); };
    // 3 h 25 min 7 s is 12307 seconds in all; the expected texts below are split from that number.
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(3 * 3600 + 25 * 60 + 7);
    struct Case {
        bool hours, minutes, seconds;
        const char *h, *m, *s;
    };
    // A unit without a text is carried into the next smaller one. Without minutes, the seconds
    // show 25 * 60 + 7 = 1507; without hours, the minutes show 3 * 60 + 25 = 205; with seconds
    // alone, the full 12307 appears.
    const Case cases[] = {
        {true, true, true, "03", "25", "07"},
        {true, false, true, "03", "", "1507"},
        {false, true, true, "", "205", "07"},
        {false, false, true, "", "", "12307"},
    };
    for (const Case& c : cases) {
        auto& timer = Engine::Entity::Create("Timer").AddComponent<Timer>();
        // Texts that a case leaves out stay unassigned, and SetTime has to cope with that.
        if (c.hours) timer.m_hoursText = text("H");
        if (c.minutes) timer.m_minutesText = text("M");
        if (c.seconds) timer.m_secondsText = text("S");
        timer.SetTime(span);
        EXPECT_EQ(c.hours ? timer.m_hoursText->GetText() : "", c.h);
        EXPECT_EQ(c.minutes ? timer.m_minutesText->GetText() : "", c.m);
        EXPECT_EQ(c.seconds ? timer.m_secondsText->GetText() : "", c.s);
        // A negative time shows as zero. The seconds are padded to four digits when they also
        // carry the minutes below an hours text, otherwise to two.
        timer.SetTime(Engine::TimeSpan::FromSeconds(-5));
        EXPECT_EQ(timer.m_secondsText->GetText(), c.hours && !c.minutes ? "0000" : "00");
    }
}

// The effects switch an emitter's stream on and off and change its rate; particles already
// flying live on, and a negative rate is no rate.
TEST_F(SpriteEffectsTest, TheParticleSwitchesStopAndRestartTheStreamAtItsRate) {
    Engine::Entity& e = Engine::Entity::Create("Sparkles");
    auto& sparkles = e.AddComponent<Engine::ParticleSystem>();
    // A lifetime of 10 s exceeds the 3.5 s simulated in total, so no particle dies and the count
    // changes by emission alone. The limit of 1000 is likewise far above the roughly 40 emitted.
    sparkles.SetStartLifetime({10, 10});
    sparkles.SetMaxParticles(1000);
    sparkles.SetLooping(true);
    ParticleSystemExtension::SetEmissionRate(sparkles, 20);
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetEmissionRate(sparkles), 20.0f);
    sparkles.Play();
    sparkles.Simulate(1.0f);
    const size_t flying = sparkles.ParticleCount();
    // 20 per second for 1 second, give or take one for where the emission falls within the step.
    EXPECT_NEAR(static_cast<double>(flying), 20.0, 1.0);

    ParticleSystemExtension::EnableEmission(sparkles, false);
    sparkles.Simulate(1.0f);
    EXPECT_EQ(sparkles.ParticleCount(), flying) << "no new particles, the flying ones stay";
    // Switching emission off is not the same as stopping: the system goes on playing, so enabling
    // it again needs no Play call.
    EXPECT_TRUE(sparkles.IsPlaying());

    ParticleSystemExtension::EnableEmission(sparkles, true);
    ParticleSystemExtension::SetEmissionRate(sparkles, 40);
    sparkles.Simulate(0.5f);
    // 40 per second over half a second adds 20. The second spent switched off is not made up for.
    EXPECT_NEAR(static_cast<double>(sparkles.ParticleCount() - flying), 20.0, 1.0);

    ParticleSystemExtension::SetEmissionRate(sparkles, -5);
    // The negative rate is stored as 0, and the simulated second after it adds no particles.
    EXPECT_FLOAT_EQ(ParticleSystemExtension::GetEmissionRate(sparkles), 0.0f);
    const size_t before = sparkles.ParticleCount();
    sparkles.Simulate(1.0f);
    EXPECT_EQ(sparkles.ParticleCount(), before);
}

}  // namespace
