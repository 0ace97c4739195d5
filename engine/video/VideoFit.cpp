/*
 * Works out where a video picture lands on the screen, as a rectangle in screen pixels.
 * ComputeVideoRect() rejects negative sizes, derives one scale per axis and lets the mode choose
 * between them; Centred() turns the resulting size into a position. Nothing is kept between calls.
 */
#include "engine/video/VideoFit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

void RequireNotNegative(int value, const char* name) {
    if (value < 0) {
        throw std::invalid_argument(std::string("ComputeVideoRect: ") + name + " " + std::to_string(value));
    }
}

VideoRect Centred(float width, float height, float screenWidth, float screenHeight) {
    return {(screenWidth - width) * 0.5f, (screenHeight - height) * 0.5f, width, height};
}

}  // namespace

VideoRect ComputeVideoRect(VideoAspectMode mode, int frameWidth, int frameHeight, int screenWidth,
                           int screenHeight) {
    RequireNotNegative(frameWidth, "frameWidth");
    RequireNotNegative(frameHeight, "frameHeight");
    RequireNotNegative(screenWidth, "screenWidth");
    RequireNotNegative(screenHeight, "screenHeight");
    // Has to come before the divisions below, which a frame side of zero would break.
    if (frameWidth == 0 || frameHeight == 0 || screenWidth == 0 || screenHeight == 0) {
        return {};
    }
    const float fw = static_cast<float>(frameWidth);
    const float fh = static_cast<float>(frameHeight);
    const float sw = static_cast<float>(screenWidth);
    const float sh = static_cast<float>(screenHeight);
    const float toHeight = sh / fh;
    const float toWidth = sw / fw;
    switch (mode) {
        case VideoAspectMode::NoScaling:
            return Centred(fw, fh, sw, sh);
        case VideoAspectMode::FitVertically:
            return Centred(fw * toHeight, sh, sw, sh);
        case VideoAspectMode::FitHorizontally:
            return Centred(sw, fh * toWidth, sw, sh);
        case VideoAspectMode::FitInside: {
            // The smaller scale keeps both sides on screen: 1920x1080 on 1440x1080 gives scales
            // 0.75 and 1, so 1440x810 at y 135.
            float scale = std::min(toWidth, toHeight);
            return Centred(fw * scale, fh * scale, sw, sh);
        }
        case VideoAspectMode::FitOutside: {
            // The larger scale leaves no gap: the same sizes give 1920x1080 at x -240.
            float scale = std::max(toWidth, toHeight);
            return Centred(fw * scale, fh * scale, sw, sh);
        }
        case VideoAspectMode::Stretch:
            return {0.0f, 0.0f, sw, sh};
    }
    // Reached only by a value outside the enum, since each listed mode returns above.
    throw std::invalid_argument("ComputeVideoRect: mode " + std::to_string(static_cast<int>(mode)));
}

}  // namespace Engine
