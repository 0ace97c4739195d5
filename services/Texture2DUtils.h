#pragma once
// Image files of the services: textures and sprites read from disk (the promotional-icon cache
// among them) and textures encoded for writing. A cached file that exists but does not decode
// is corrupt: it is reported and deleted, so the next run fetches it again.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ImageEncoding.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Vorn {

class Texture2DUtils {
public:
    // A texture from encoded PNG or JPG bytes, smoothly filtered; null when they do not decode.
    // Texels are always 32-bit RGBA, whatever `format` names.
    static std::shared_ptr<Engine::Texture> Create(std::span<const std::uint8_t> bytes,
                                                   Engine::ImageFormat format = Engine::ImageFormat::Png);
    // False (texture null) for a missing file; a file that cannot be read is logged as "Read texture".
    static bool TryLoad(const std::string& path, std::shared_ptr<Engine::Texture>& texture);
    // The whole file as a sprite pivoted at its centre. A file that exists but does not load
    // is logged ("Can't read content at " + path) and deleted.
    static bool TryLoadSprite(const std::string& path, std::shared_ptr<Engine::Sprite>& sprite);
    // Empty when the texture cannot be encoded (logged).
    static std::vector<std::uint8_t> EncodeToPNG(const Engine::Texture& texture);
    static std::vector<std::uint8_t> EncodeToJPG(const Engine::Texture& texture, int quality = 75);

    // The promotional icon of another of our apps, kept as a PNG under its alias
    // (ConstSettings::GetStorageIconPath); nothing where the alias has no path.
    static void CacheLikeIconFor(std::string_view alias, const Engine::Texture& icon);
    static bool TryLoadIconFor(std::string_view alias, std::shared_ptr<Engine::Sprite>& sprite);
};

}  // namespace Vorn
