/*
 * Plays test clips through SplashVideo on a harness and checks how the splash ends and what it
 * draws. One test takes it to a normal end, a failure and a skip, expecting a single callback each
 * time; the other collects its overlay into a render queue and measures the quads there, without
 * opening a display. Both select the null audio backend before Show, then turn on lockstep and
 * advance frames with StepUntil.
 */
#include "engine/video/SplashVideo.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/render/RenderQueue.h"
#include "engine/testing/Harness.h"
#include "tests/engine/video/VideoTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using VideoTest::DataPath;

// Steps the harness until done() holds, and returns whether it did. Both the frame count and a
// 60-second deadline bound the wait, so a splash that never gets there fails the test instead of
// hanging it. The short sleep gives work outside the frame loop time to progress, and the final
// done() counts a condition met by the very last step.
bool StepUntil(Testing::Harness& h, const std::function<bool()>& done, int maxFrames = 2000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Show() starts at once with direct sound: keep it off the machine's real device.
void UseSilentAudio() { AudioDevice::Configure({AudioDevice::Backend::Null, {}}); }

TEST(SplashVideo, CallsBackOnceWhetherItEndsFailsOrIsSkipped) {
    struct Case {
        const char* clip;
        bool pressEscape;
        SplashVideoEnd expected;
    };
    const Case cases[] = {
        {"clip.mp4", false, SplashVideoEnd::Finished},
        {"broken.mp4", false, SplashVideoEnd::Failed},
        {"clip.mp4", true, SplashVideoEnd::Skipped},
    };
    UseSilentAudio();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + (c.pressEscape ? " skipped" : ""));
        Testing::Harness h;
        std::vector<SplashVideoEnd> ends;
        // Stores each call instead of setting a flag, so a second callback would show up in the
        // size.
        Ref<SplashVideo> splash = SplashVideo::Show(DataPath(c.clip), [&](SplashVideoEnd end) { ends.push_back(end); });
        ASSERT_TRUE(splash);
        splash->SetLockstep(true);
        EXPECT_TRUE(splash->IsShowing());
        if (c.pressEscape) {
            // Waits for a picture, so that Escape arrives during playback and not while the clip
            // is still loading.
            ASSERT_TRUE(StepUntil(h, [&] { return splash->GetTexture() != nullptr; }));
            Input::InjectKeyDown(KeyCode::Escape);
        }
        ASSERT_TRUE(StepUntil(h, [&] { return !ends.empty(); }));
        // Runs on after the first callback, so a late second one would be caught before the count
        // is checked.
        h.Step(30);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0], c.expected);
        EXPECT_FALSE(splash) << "Show() leaves nothing behind";
        // The injected Escape is never released, so without this it could carry over into the next
        // test.
        Input::Reset();
    }
}

TEST(SplashVideo, CoversTheScreenAndPutsThePictureOnTop) {
    UseSilentAudio();
    Testing::Harness h;
    Ref<SplashVideo> splash = SplashVideo::Show(DataPath("clip.mp4"));
    ASSERT_TRUE(splash);
    splash->SetLockstep(true);
    RenderQueue queue;
    splash->CollectOverlay(320, 180, queue);
    ASSERT_EQ(queue.ItemCount(), 1u) << "before the first picture: the background alone";
    EXPECT_EQ(queue.Entries()[0].item.texture, nullptr);

    ASSERT_TRUE(StepUntil(h, [&] { return splash->GetTexture() != nullptr; }));
    // Drops the earlier background entry, so the count covers this collection alone.
    queue.Clear();
    splash->CollectOverlay(320, 180, queue);
    ASSERT_EQ(queue.ItemCount(), 2u);
    // Puts entries in draw order, which makes index 1 the picture above the background.
    queue.Sort();
    const auto& picture = queue.Entries()[1];
    EXPECT_EQ(picture.item.texture, splash->GetTexture().get());
    // 4:3 fitted inside 16:9: full height, centred, bars left and right.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (uint32_t i = 0; i < picture.vertexCount; ++i) {
        const Vector3& p = queue.Vertices()[picture.firstVertex + i].position;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The 160x120 picture is scaled by 180 / 120 = 1.5 to 240x180. The remaining 80 pixels of
    // width split into bars of 40, so the picture spans x 40..280.
    EXPECT_FLOAT_EQ(minX, 40.0f);
    EXPECT_FLOAT_EQ(maxX, 280.0f);
    EXPECT_FLOAT_EQ(minY, 0.0f);
    EXPECT_FLOAT_EQ(maxY, 180.0f);
    EXPECT_TRUE(DrawsBefore(queue.Entries()[0].item.key, picture.item.key));

    // No step follows, so the overlay has to disappear at once and not on the next frame.
    splash->Skip();
    queue.Clear();
    splash->CollectOverlay(320, 180, queue);
    EXPECT_EQ(queue.ItemCount(), 0u);
}

}  // namespace
}  // namespace Engine
