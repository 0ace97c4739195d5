#pragma once
// The texture a playing video is shown through: the core's current picture is copied in only
// when its serial changes, into one texture reused for as long as the picture size stays.
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

class VideoPicture {
public:
    // Copies `frame` in when it is a new picture. True when the texture's pixels changed.
    // A frame without a picture (serial 0: stopped, restarting) keeps the last one shown.
    bool Take(const VideoFrame& frame);

    // Null before the first picture. A new texture is made when the picture size changes.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    std::uint64_t Serial() const { return serial_; }
    // Counts texture replacements, so holders of a sprite over it know to rebuild it.
    std::uint64_t TextureGeneration() const { return generation_; }

    void Clear();

private:
    std::shared_ptr<Texture> texture_;
    std::uint64_t serial_ = 0;
    std::uint64_t generation_ = 0;
    bool badFrameLogged_ = false;
};

}  // namespace Engine
