#pragma once
// How a video picture is placed on the screen.
namespace Engine {

enum class VideoAspectMode {
    NoScaling,        // the frame's own pixel size, centred
    FitVertically,    // as tall as the screen, aspect kept, centred (may overflow the sides)
    FitHorizontally,  // as wide as the screen, aspect kept, centred (may overflow top and bottom)
    FitInside,        // the whole picture visible, bars where the aspects differ
    FitOutside,       // the whole screen covered, the picture cropped where the aspects differ
    Stretch,          // the whole screen, aspect ignored
};

// Screen pixels, origin at the top left corner.
struct VideoRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Where a frame of frameWidth x frameHeight goes on a screen of screenWidth x screenHeight.
// A zero-sized frame or screen gives an empty rect; negative sizes or an unknown mode throw
// std::invalid_argument.
VideoRect ComputeVideoRect(VideoAspectMode mode, int frameWidth, int frameHeight, int screenWidth,
                           int screenHeight);

}  // namespace Engine
