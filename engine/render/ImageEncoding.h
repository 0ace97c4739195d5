#pragma once
// Encoding RGBA pixels (4 bytes a texel, row 0 on top) as PNG or JPG in memory. The caller
// writes the bytes itself, so a full disk is its error to report, never a half file the
// image library believes saved.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class ImageFormat { Png, Jpg };

// The encoded image; empty, with the reason in `error`, when it cannot be encoded. `quality`
// (0-100) applies to JPG only.
std::vector<std::uint8_t> EncodeImage(const std::uint8_t* rgba, int width, int height, ImageFormat format,
                                      int quality, std::string& error);

}  // namespace Engine
