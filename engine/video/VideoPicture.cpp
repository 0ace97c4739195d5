/*
 * Copies new video pictures into a texture that is kept until the picture size changes. Take()
 * filters by serial and checks the byte count before copying; Clear() drops the texture and the
 * serial, so a picture seen before is accepted again.
 */
#include "engine/video/VideoPicture.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

bool VideoPicture::Take(const VideoFrame& frame) {
    if (frame.serial == 0 || frame.serial == serial_) return false;
    // Recorded before the checks, so a malformed picture is turned down once and not examined
    // again on later calls.
    serial_ = frame.serial;
    if (frame.width <= 0 || frame.height <= 0) return false;
    const std::size_t bytes = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4;
    // The memcpy below reads exactly this many bytes: 1920x1080 needs 8294400.
    if (frame.pixels.size() != bytes) {
        if (!badFrameLogged_) {
            badFrameLogged_ = true;
            Log::Warning("VideoPicture: a " + std::to_string(frame.width) + "x" + std::to_string(frame.height) +
                         " picture came with " + std::to_string(frame.pixels.size()) + " bytes; it is skipped");
        }
        return false;
    }
    if (!texture_ || texture_->Width() != frame.width || texture_->Height() != frame.height) {
        texture_ = std::make_shared<Texture>(frame.width, frame.height, "VideoPicture");
        ++generation_;
    }
    // Both keep the top row first, four bytes a texel.
    std::memcpy(texture_->MutablePixels().data(), frame.pixels.data(), bytes);
    texture_->Apply();
    return true;
}

void VideoPicture::Clear() {
    texture_.reset();
    serial_ = 0;
    ++generation_;
}

}  // namespace Engine
