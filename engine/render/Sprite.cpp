/*
 * Builds sprites from a texture and a set of options; the other routes all end in the Create
 * overload that takes a rect, which checks the values and throws on bad ones. Load reads the JSON
 * sidecar, then the image, then calls Create, and like FromBytes it turns the exception into a
 * logged error and null. A finished sprite keeps its rect in texture pixels and its pivot as a
 * fraction, and the query methods convert these to texture coordinates, world units or a pixel
 * lookup.
 */
#include "engine/core/JsonParse.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Serialization.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr float kMinSpriteFactor = 0.001f;
constexpr float kMaxSpriteFactor = 1000.0f;

// Reads a sidecar into options; false (with `error` set) on malformed content.
bool ReadSidecar(const std::string& path, SpriteOptions& options, Rect& rect, bool& hasRect, float& scale,
                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // no sidecar: defaults
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto parsed = ParseJsonText(text.str(), why);
    if (!parsed || !parsed->is_object()) {
        error = parsed ? "not a JSON object" : "not a JSON object: " + why;
        return false;
    }
    const Json& json = *parsed;
    // A missing key counts as success and leaves out untouched, so the caller's starting values
    // act as the defaults. A key that is present must have exactly count finite numbers.
    auto numbers = [&](const char* key, size_t count, float* out) -> bool {
        if (!json.contains(key)) return true;
        const Json& v = json[key];
        if (!v.is_array() || v.size() != count) {
            error = std::string("\"") + key + "\" must be an array of " + std::to_string(count) + " numbers";
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            const std::optional<float> number = JsonFloat(v[i]);
            if (!number || !std::isfinite(*number)) {
                error = std::string("\"") + key + "\"[" + std::to_string(i) + "] is not a number that fits a float";
                return false;
            }
            out[i] = *number;
        }
        return true;
    };
    float pivot[2] = {options.pivot.x, options.pivot.y};
    float border[4] = {0, 0, 0, 0};
    float r[4] = {0, 0, 0, 0};
    // Values land in local arrays and reach options only after all three keys have parsed. The
    // pivot array starts from the current option, but border starts at zero, so a sidecar without
    // a border sets it to zero.
    if (!numbers("pivot", 2, pivot) || !numbers("border", 4, border)) return false;
    hasRect = json.contains("rect");
    if (!numbers("rect", 4, r)) return false;
    options.pivot = {pivot[0], pivot[1]};
    options.border = {border[0], border[1], border[2], border[3]};
    if (hasRect) rect = {r[0], r[1], r[2], r[3]};
    // A pixel density or drawing scale this far out makes no drawable sprite, only a texture
    // too large to allocate or a sprite too small to see.
    auto positive = [&](const char* key, float& out) -> bool {
        if (!json.contains(key)) return true;
        const std::optional<float> number = JsonFloat(json[key]);
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // along with values out of range.
        if (!number || !(*number >= kMinSpriteFactor && *number <= kMaxSpriteFactor)) {
            error = std::string("\"") + key + "\" must be a number from 0.001 to 1000";
            return false;
        }
        out = *number;
        return true;
    };
    if (!positive("pixelsPerUnit", options.pixelsPerUnit) || !positive("scale", scale)) return false;
    if (json.contains("physicsShape")) {
        const Json& shape = json["physicsShape"];
        if (!shape.is_array()) {
            error = "\"physicsShape\" must be an array of polygons";
            return false;
        }
        for (size_t p = 0; p < shape.size(); ++p) {
            const Json& polygon = shape[p];
            std::vector<Vector2> points;
            if (!polygon.is_array()) {
                error = "\"physicsShape\"[" + std::to_string(p) + "] is not an array of points";
                return false;
            }
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Json& pt = polygon[i];
                // Anything but a two-element array becomes nullopt before its elements are
                // touched, so the one test below covers both a wrong shape and a value that is not
                // a number.
                const std::optional<float> x = pt.is_array() && pt.size() == 2 ? JsonFloat(pt[0]) : std::nullopt;
                const std::optional<float> y = pt.is_array() && pt.size() == 2 ? JsonFloat(pt[1]) : std::nullopt;
                if (!x || !y) {
                    error = "\"physicsShape\"[" + std::to_string(p) + "][" + std::to_string(i) + "] is not [x, y]";
                    return false;
                }
                points.push_back({*x, *y});
            }
            options.physicsShape.push_back(std::move(points));
        }
    }
    return true;
}

// Cuts the last extension, but only when the dot comes after the last slash: "art/hero.png" gives
// "art/hero", while "art.v2/hero" comes back whole because its dot belongs to the folder.
std::string WithoutExtension(const std::string& path) {
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, const SpriteOptions& options,
                                       std::string name) {
    if (!texture) throw std::invalid_argument("Sprite::Create: texture is null");
    // The 1e-3 pixel slack accepts a rect whose far edge passes the texture size through float
    // rounding alone. The near edges get no slack, so a slightly negative x or y throws.
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f ||
        rect.XMax() > static_cast<float>(texture->Width()) + 1e-3f ||
        rect.YMax() > static_cast<float>(texture->Height()) + 1e-3f)
        throw std::invalid_argument("Sprite::Create: rect " + rect.ToString() + " is empty or outside the texture");
    // The negated comparison also catches NaN; the second test stops infinity, which would give
    // the sprite a world size of zero.
    if (!(options.pixelsPerUnit > 0.0f) || !std::isfinite(options.pixelsPerUnit))
        throw std::invalid_argument("Sprite::Create: pixelsPerUnit must be a finite number > 0");
    // A border is how many pixels of each edge stay unstretched: never negative, and the two
    // borders of an axis together fit the sprite.
    const Vector4& b = options.border;
    // Left pairs with right (x and z) and bottom with top (y and w). On a sprite 64 pixels wide,
    // borders of 40 and 30 fail because they add up to 70.
    const bool borderFits = b.x >= 0.0f && b.y >= 0.0f && b.z >= 0.0f && b.w >= 0.0f &&
                            b.x + b.z <= rect.width + 1e-3f && b.y + b.w <= rect.height + 1e-3f;
    if (!borderFits)
        throw std::invalid_argument("Sprite::Create: border " + b.ToString() + " (left, bottom, right, top) is negative or wider than the sprite " +
                                    rect.ToString());
    // The fallback name is read from the texture, so this must come before the next line moves the
    // pointer away.
    auto sprite = std::shared_ptr<Sprite>(new Sprite(name.empty() ? texture->GetName() : std::move(name)));
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = options.pivot;
    sprite->pixelsPerUnit_ = options.pixelsPerUnit;
    sprite->border_ = options.border;
    sprite->physicsShape_ = options.physicsShape;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const SpriteOptions& options) {
    if (!texture) throw std::invalid_argument("Sprite::Create: texture is null");
    // The size has to be taken before texture is moved into the call below.
    Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, options);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    // These start out as the defaults, and ReadSidecar overwrites only what the JSON supplies. It
    // must run before the texture is made, because the scale it yields is an argument of
    // Texture::FromFile.
    SpriteOptions options;
    Rect rect;
    bool hasRect = false;
    float scale = 1.0f;
    std::string error;
    const std::string sidecar = WithoutExtension(path) + ".sprite.json";
    if (!ReadSidecar(sidecar, options, rect, hasRect, scale, error)) {
        Log::Error("Sprite: " + sidecar + ": " + error);
        return nullptr;
    }
    auto texture = Texture::FromFile(path, scale);
    if (!texture) return nullptr;
    // A sidecar can be well formed and still not fit the image, for instance with a rect beyond
    // its edge. Create reports that by throwing, which ends here as a log line and null.
    try {
        std::string name = std::filesystem::path(path).stem().string();
        if (!hasRect) rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        return Create(std::move(texture), rect, options, std::move(name));
    } catch (const std::invalid_argument& e) {
        Log::Error("Sprite: " + path + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::span<const std::uint8_t> bytes, const SpriteOptions& options,
                                          std::string name) {
    // The name is passed without a move because Create needs it again below.
    auto texture = Texture::FromImageBytes(bytes, name);
    if (!texture) return nullptr;
    try {
        Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        return Create(std::move(texture), whole, options, std::move(name));
    } catch (const std::invalid_argument& e) {
        Log::Error(std::string("Sprite: ") + e.what());
        return nullptr;
    }
}

// Divides pixels by the texture size: in a texture 256 wide, a rect with x 64 and width 128 gives
// u 0.25 and width 0.5.
Rect Sprite::UVRect() const {
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Bounds Sprite::GetBounds() const {
    Vector2 size = WorldSize();
    // The pivot sits at the local origin, so the centre is offset by its distance from the middle.
    // A 2 by 1 sprite with pivot (0, 0) has its centre at (1, 0.5); with pivot (0.5, 0.5) it is at
    // the origin.
    Vector2 center((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y);
    return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

float Sprite::AlphaAtLocal(Vector2 local) const {
    // Reverses the pivot and scale to get pixels inside the rect: at 100 pixels per unit, with a
    // rect 200 wide and pivot 0.5, local x 0.5 becomes pixel 150.
    float px = local.x * pixelsPerUnit_ + pivot_.x * rect_.width;
    float py = local.y * pixelsPerUnit_ + pivot_.y * rect_.height;
    // Must precede the integer casts, which truncate toward zero and would turn -0.5 into pixel 0.
    // In an atlas it also keeps the lookup from reading a neighbouring cell.
    if (px < 0.0f || py < 0.0f || px >= rect_.width || py >= rect_.height) return 0.0f;
    return texture_->GetPixel(static_cast<int>(rect_.x + px), static_cast<int>(rect_.y + py)).a / 255.0f;
}

std::shared_ptr<Sprite> LoadSpriteAsset(const std::string& path) { return Sprite::Load(path); }

}  // namespace Engine
