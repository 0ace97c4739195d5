/*
 * Turns image files into textures and sprites and textures into encoded bytes, reporting failures
 * through the log and a null, false or empty result. TryLoadSprite builds on TryLoad and adds the
 * removal of files that do not load. The icon methods work as a pair: both derive the path from
 * the alias, so an icon cached under one alias is found again under the same one.
 */
#include "services/Texture2DUtils.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"

namespace Vorn {
namespace {

std::vector<std::uint8_t> Encode(const Engine::Texture& texture, Engine::ImageFormat format, int quality) {
    std::string why;
    auto bytes = Engine::EncodeImage(texture.Pixels().data(), texture.Width(), texture.Height(), format, quality, why);
    // An empty result is the sign of failure, and `why` then carries the encoder's reason into the
    // log.
    if (bytes.empty()) Engine::Log::Error("Texture2DUtils: cannot encode '" + texture.GetName() + "': " + why);
    return bytes;
}

}  // namespace

std::shared_ptr<Engine::Texture> Texture2DUtils::Create(std::span<const std::uint8_t> bytes, Engine::ImageFormat) {
    auto texture = Engine::Texture::FromImageBytes(bytes, "image bytes");
    if (texture) texture->SetFilterMode(Engine::FilterMode::Bilinear);
    return texture;
}

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<Engine::Texture>& texture) {
    // Cleared first, so a caller never keeps an earlier texture after a false result.
    texture.reset();
    if (!Engine::Platform::FileExists(path)) return false;
    try {
        auto text = Engine::Platform::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        // The span only borrows the bytes of `text`, which must stay alive until Create returns.
        const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
        texture = Create(std::span<const std::uint8_t>(data, text->size()));
    } catch (...) {
        Utils::LogException(std::current_exception(), "Read texture");
        texture.reset();
    }
    return texture != nullptr;
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, std::shared_ptr<Engine::Sprite>& sprite) {
    sprite.reset();
    // Keeps a plain cache miss quiet: without this check a missing file would be reported as
    // unreadable content below.
    if (!Engine::Platform::FileExists(path)) return false;
    std::shared_ptr<Engine::Texture> texture;
    if (TryLoad(path, texture)) {
        sprite = Engine::Sprite::Create(texture);
        return true;
    }
    Engine::Log::Error("Can't read content at " + path);
    std::error_code ec;
    // The overload with an error code does not throw for file system errors, so a failed removal
    // is only logged.
    std::filesystem::remove(path, ec);
    if (ec) Engine::Log::Error("Delete corrupted cache: " + path + ": " + ec.message());
    return false;
}

std::vector<std::uint8_t> Texture2DUtils::EncodeToPNG(const Engine::Texture& texture) {
    return Encode(texture, Engine::ImageFormat::Png, 0);
}

std::vector<std::uint8_t> Texture2DUtils::EncodeToJPG(const Engine::Texture& texture, int quality) {
    return Encode(texture, Engine::ImageFormat::Jpg, quality);
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Engine::Texture& icon) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    if (!path || path->empty()) return;
    try {
        const auto png = EncodeToPNG(icon);
        // Thrown to reach the handler below, so encoding and writing failures end in the same log
        // entry and the caller goes on without the cache.
        if (png.empty()) throw std::runtime_error("the icon cannot be encoded");
        if (!Engine::Platform::WriteFile(*path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
            throw std::runtime_error("cannot write " + *path);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Save Icon.");
    }
}

bool Texture2DUtils::TryLoadIconFor(std::string_view alias, std::shared_ptr<Engine::Sprite>& sprite) {
    sprite.reset();
    const auto path = ConstSettings::GetStorageIconPath(alias);
    // The path is tested before it is used; an icon file that fails to load is deleted by
    // TryLoadSprite, so a later call finds none.
    return path && TryLoadSprite(*path, sprite);
}

}  // namespace Vorn
