/*
 * Checks ComputeVideoRect, which places a frame of one size on a screen of another, with a table
 * of modes and sizes and a few inputs it must refuse. Expected rects read x, y, width, height, and
 * x or y goes negative where the picture runs over the screen's edges.
 */
#include "engine/video/VideoFit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(VideoAspect, PlacesAFrameOnTheScreenForEachMode) {
    struct Case {
        VideoAspectMode mode;
        int frameWidth, frameHeight, screenWidth, screenHeight;
        VideoRect expected;
    };
    using M = VideoAspectMode;
    // For 160x120 on 1280x720 the possible scales are 1280 / 160 = 8 and 720 / 120 = 6. FitInside
    // takes 6, giving 960x720 with x = (1280 - 960) / 2 = 160; FitOutside takes 8, giving 1280x960
    // with y = (720 - 960) / 2 = -120. Results are not rounded to whole pixels, as 607.5 shows.
    const Case cases[] = {
        // A 4:3 frame on a wide 16:9 screen.
        {M::NoScaling, 160, 120, 1280, 720, {560, 300, 160, 120}},
        {M::FitVertically, 160, 120, 1280, 720, {160, 0, 960, 720}},
        {M::FitHorizontally, 160, 120, 1280, 720, {0, -120, 1280, 960}},
        {M::FitInside, 160, 120, 1280, 720, {160, 0, 960, 720}},
        {M::FitOutside, 160, 120, 1280, 720, {0, -120, 1280, 960}},
        {M::Stretch, 160, 120, 1280, 720, {0, 0, 1280, 720}},
        // A wide frame on a tall phone screen: inside and outside swap their bound side.
        {M::FitInside, 1920, 1080, 1080, 1920, {0, 656.25f, 1080, 607.5f}},
        {M::FitOutside, 1920, 1080, 1080, 1920, {-1166.6667f, 0, 3413.3333f, 1920}},
        {M::FitVertically, 1920, 1080, 1080, 1920, {-1166.6667f, 0, 3413.3333f, 1920}},
        {M::FitHorizontally, 1920, 1080, 1080, 1920, {0, 656.25f, 1080, 607.5f}},
        // A frame larger than the screen without scaling overflows evenly.
        {M::NoScaling, 800, 600, 400, 300, {-200, -150, 800, 600}},
        // Nothing to show yet, or nowhere to show it.
        {M::FitInside, 0, 0, 1280, 720, {0, 0, 0, 0}},
        {M::Stretch, 160, 120, 0, 720, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " frame " << c.frameWidth
                                          << "x" << c.frameHeight << " screen " << c.screenWidth << "x"
                                          << c.screenHeight);
        VideoRect rect = ComputeVideoRect(c.mode, c.frameWidth, c.frameHeight, c.screenWidth, c.screenHeight);
        // The tolerance covers expected values written with few digits, such as 3413.3333.
        EXPECT_NEAR(rect.x, c.expected.x, 0.01f);
        EXPECT_NEAR(rect.y, c.expected.y, 0.01f);
        EXPECT_NEAR(rect.width, c.expected.width, 0.01f);
        EXPECT_NEAR(rect.height, c.expected.height, 0.01f);
    }
}

// Zero sizes give an empty rect in the table above, but negative ones throw.
TEST(VideoAspect, RefusesNegativeSizesAndUnknownModes) {
    EXPECT_THROW(ComputeVideoRect(VideoAspectMode::Stretch, -1, 10, 10, 10), std::invalid_argument);
    EXPECT_THROW(ComputeVideoRect(VideoAspectMode::Stretch, 10, 10, 10, -5), std::invalid_argument);
    // The sizes are valid here, so the exception can only come from the mode, which must not fall
    // back to some default.
    EXPECT_THROW(ComputeVideoRect(static_cast<VideoAspectMode>(42), 10, 10, 10, 10), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
