/*
 * Holds RGBA pixels in CPU memory and mirrors them on demand into one SDL texture. Loaders decode
 * into an SDL surface and pass through FromSurface, which copies the pixels out; SVG files are
 * rasterized first and keep their source for later sizes. A version counter ties the rest
 * together: pixel writes do not touch it, Apply raises it, and GetSdlTexture compares it with the
 * last uploaded version to decide what to send. Live textures are also listed in a registry, so
 * that a renderer about to go away can have its copies released.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/SdlLifetime.h"
#include "engine/render/SvgText.h"

namespace Engine {
namespace {

// Bounds the sides asked of the SVG rasterizer, whether they come from a scale or from
// RasterizedAt.
constexpr int kMaxTextureSide = 8192;

// Every live texture, so that a renderer going away can take its GPU copies with it. Never
// destroyed: textures held by static caches (loaded assets) go away after it at exit.
std::vector<Texture*>& AllTextures() {
    static auto* all = new std::vector<Texture*>;
    return *all;
}

// Compares from the last character backwards without regard to case, so ".SVG" matches too. The
// length check keeps the walk inside a text shorter than the suffix.
bool EndsWith(const std::string& text, const char* suffix) {
    std::string s = suffix;
    if (text.size() < s.size()) return false;
    return std::equal(s.rbegin(), s.rend(), text.rbegin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

Texture::Texture(int width, int height, std::string name) : Object(std::move(name)), width_(width), height_(height) {
    // Thrown before the texture is registered, so a failed construction leaves no dangling pointer
    // in the registry.
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture: width and height must be > 0");
    // The cast makes the whole product size_t: 30000 x 30000 x 4 is 3.6 billion, more than a
    // 32-bit int holds.
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    registryIndex_ = AllTextures().size();
    AllTextures().push_back(this);
}

Texture::~Texture() {
    ReleaseSdlTexture();
    auto& all = AllTextures();
    // Removes in constant time by moving the last entry into the freed slot and telling it its new
    // index: from A, B, C, removing A leaves C, B with C at 0. The registry's order therefore
    // means nothing.
    if (registryIndex_ < all.size() && all[registryIndex_] == this) {
        all[registryIndex_] = all.back();
        all[registryIndex_]->registryIndex_ = registryIndex_;
        all.pop_back();
    }
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    detail::QuitSdlAtExit();
    // The caller keeps ownership of the surface; what is freed below is the converted copy.
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error("Texture: cannot convert '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface may pad them: 3 texels take 12 bytes even if
    // the pitch is 16, while pixels_ has no padding.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::copy(src, src + rgba->w * 4, texture->pixels_.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromImageBytes(std::span<const std::uint8_t> bytes, const std::string& what) {
    detail::QuitSdlAtExit();
    if (bytes.empty()) {
        Log::Error("Texture: " + what + " is empty");
        return nullptr;
    }
    // The stream reads the caller's bytes in place, which is enough because decoding ends before
    // this method returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over to SDL_image, which closes it even when decoding fails.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        Log::Error("Texture: cannot decode " + what + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(surface, what);
    SDL_FreeSurface(surface);
    return texture;
}

namespace {

// The SVG document rasterized at its own size times `scale`, or at width x height when both
// are > 0, with its texts drawn over it; null (logged) when it does not rasterize.
SDL_Surface* RasterizeSvg(const std::string& svg, const std::string& what, float scale, int width, int height) {
    // The stream reads from svg without copying it. The surface returned at the end belongs to the
    // caller, who must free it.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = nullptr;
    if (width > 0 && height > 0) {
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
    } else if (scale != 1.0f) {
        // Read the SVG's own size first so that the scale keeps its proportions.
        SDL_Surface* natural = IMG_LoadSVG_RW(rw);
        if (natural) {
            // Rounds to the nearest pixel but never below 1: 25 wide at 1.5 is 37.5 and becomes
            // 38, 10 wide at 0.01 becomes 1.
            const double w = std::max(1.0, std::floor(natural->w * static_cast<double>(scale) + 0.5));
            const double h = std::max(1.0, std::floor(natural->h * static_cast<double>(scale) + 0.5));
            SDL_FreeSurface(natural);
            // A scale that asks for more than any screen shows would only exhaust memory.
            if (!(w <= kMaxTextureSide && h <= kMaxTextureSide)) {
                SDL_RWclose(rw);
                // The sizes are capped at 1e15 for the message, because an infinite scale could
                // not be converted to long long.
                Log::Error("Texture: cannot load '" + what + "': scale " + std::to_string(scale) + " makes " +
                           std::to_string(static_cast<long long>(std::min(w, 1e15))) + "x" +
                           std::to_string(static_cast<long long>(std::min(h, 1e15))) + " pixels (at most " +
                           std::to_string(kMaxTextureSide) + " a side)");
                return nullptr;
            }
            // The first pass has read the stream, so the second must start again from the
            // beginning.
            SDL_RWseek(rw, 0, RW_SEEK_SET);
            surface = IMG_LoadSizedSVG_RW(rw, static_cast<int>(w), static_cast<int>(h));
        }
    } else {
        surface = IMG_LoadSVG_RW(rw);
    }
    // The SVG loaders leave the stream open, unlike IMG_Load_RW above, so it is closed here for
    // success and failure alike.
    SDL_RWclose(rw);
    if (!surface) {
        Log::Error("Texture: cannot load '" + what + "': " + IMG_GetError());
        return nullptr;
    }
    DrawSvgTexts(svg, surface);
    return surface;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, float svgScale) {
    detail::QuitSdlAtExit();
    if (EndsWith(path, ".svg")) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Log::Error("Texture: cannot open '" + path + "'");
            return nullptr;
        }
        auto svg = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The SVG parser leaks on text that is no SVG at all; refuse that before it sees it.
        if (std::string_view(*svg).substr(0, 4095).find("<svg") == std::string_view::npos) {
            // The root tag has to begin within the first 4095 bytes; a document with a longer
            // preamble is refused here.
            Log::Error("Texture: cannot load '" + path + "': not an SVG document");
            return nullptr;
        }
        SDL_Surface* surface = RasterizeSvg(*svg, path, svgScale, 0, 0);
        if (!surface) return nullptr;
        auto texture = FromSurface(surface, path);
        SDL_FreeSurface(surface);
        // Attached after the pixels are in place; from then on the texture counts as vector until
        // an Apply drops the document.
        if (texture) texture->vectorSource_ = std::move(svg);
        return texture;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Texture: cannot load '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(surface, path);
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::RasterizedAt(int width, int height) const {
    // A texture without a document, or a side outside 1 to kMaxTextureSide, gives null without a
    // log entry.
    if (!vectorSource_ || width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) return nullptr;
    SDL_Surface* surface = RasterizeSvg(*vectorSource_, GetName(), 1.0f, width, height);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture;
    if (surface->w == width && surface->h == height) {
        texture = FromSurface(surface, GetName());
    } else {
        // The rasterizer keeps the document's proportions: stretch what it made to the size
        // asked for, as drawing the texture at that size would.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // Both surfaces are RGBA32 because the linear stretch needs matching 32-bit formats. A 100
        // x 50 document asked for at 200 x 200 arrives as 200 x 100 and is stretched to twice its
        // height.
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (rgba && sized && SDL_SoftStretchLinear(rgba, nullptr, sized, nullptr) == 0) texture = FromSurface(sized, GetName());
        if (rgba) SDL_FreeSurface(rgba);
        if (sized) SDL_FreeSurface(sized);
    }
    SDL_FreeSurface(surface);
    if (texture) {
        // The new texture takes over the filter and shares the document, so it can itself be
        // rasterized at another size.
        texture->filter_ = filter_;
        texture->vectorSource_ = vectorSource_;
    }
    return texture;
}

Color32 Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Turns the upward y into a row counted from the top: in a 4 x 3 texture (1, 0) lies in row 2,
    // at byte (2 * 4 + 1) * 4 = 36.
    size_t at = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    // Writes here change neither the version nor the GPU copy, so many of them can share one
    // Apply.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t at = (static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4;
    pixels_[at] = color.r;
    pixels_[at + 1] = color.g;
    pixels_[at + 2] = color.b;
    pixels_[at + 3] = color.a;
}

void Texture::Fill(Color32 color) {
    for (size_t at = 0; at < pixels_.size(); at += 4) {
        pixels_[at] = color.r;
        pixels_[at + 1] = color.g;
        pixels_[at + 2] = color.b;
        pixels_[at + 3] = color.a;
    }
}

namespace {
// Region changes remembered per texture; older ones count as a change of everything.
constexpr size_t kKeptChanges = 16;
}  // namespace

void Texture::Apply() {
    // With the list emptied below, ChangedSince cannot answer for an earlier version, and the next
    // upload sends the whole texture.
    ++version_;
    vectorSource_.reset();  // the pixels are no longer the document's picture
    changes_.clear();
}

void Texture::Apply(int x, int y, int width, int height) {
    const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
    // Clips both ends separately, so x = -2 with width 5 leaves columns 0 to 2. If nothing is
    // left, the version stays as it is.
    const int x1 = std::clamp(x + std::max(0, width), 0, width_), y1 = std::clamp(y + std::max(0, height), 0, height_);
    if (x0 >= x1 || y0 >= y1) return;
    vectorSource_.reset();
    // The first region change after a whole one cannot tell what came before it.
    if (changes_.empty() && version_ > 1) changes_.push_back({version_, 0, 0, width_, height_});
    ++version_;
    // Once the oldest entry is gone, readers still at a version before it are told to take
    // everything.
    if (changes_.size() >= kKeptChanges) changes_.erase(changes_.begin());
    changes_.push_back({version_, x0, y0, x1, y1});
}

bool Texture::ChangedSince(std::uint64_t version, int& x, int& y, int& width, int& height) const {
    // A reader that is up to date gets true with an empty rectangle, not false.
    if (version == version_) {
        x = y = width = height = 0;
        return true;
    }
    // Every change after `version` must be remembered: the oldest kept one must not be newer
    // than the first change after it.
    if (changes_.empty() || version > version_ || changes_.front().version > version + 1) return false;
    // The box starts inside out so that the first change sets all four edges. The result is one
    // rectangle around all later changes: (0,0)-(2,2) and (5,5)-(8,8) give (0,0)-(8,8).
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const Change& change : changes_) {
        if (change.version <= version) continue;
        x0 = std::min(x0, change.x0);
        y0 = std::min(y0, change.y0);
        x1 = std::max(x1, change.x1);
        y1 = std::max(y1, change.y1);
    }
    x = x0;
    y = y0;
    width = std::max(0, x1 - x0);
    height = std::max(0, y1 - y0);
    return true;
}

void Texture::SetFilterMode(FilterMode mode) {
    if (filter_ == mode) return;
    filter_ = mode;
    // The mode belongs to the SDL texture, not to its pixels, so it is switched in place without a
    // new upload.
    if (sdlTexture_) SDL_SetTextureScaleMode(sdlTexture_, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Texture::ReleaseSdlTexture() {
    if (sdlTexture_) SDL_DestroyTexture(sdlTexture_);
    sdlTexture_ = nullptr;
    sdlRenderer_ = nullptr;
    // Versions start at 1, so 0 stands for nothing uploaded and forces a full upload next time.
    uploadedVersion_ = 0;
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // An SDL texture works only with the renderer that made it, so a different renderer means
    // starting afresh.
    if (sdlRenderer_ != renderer) ReleaseSdlTexture();
    if (sdlTexture_ && uploadedVersion_ == version_) return sdlTexture_;
    // A failed version is not tried again, which keeps a draw loop from logging it each frame; the
    // next Apply allows another attempt.
    if (failedVersion_ == version_) return nullptr;
    if (!sdlTexture_) {
        sdlTexture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!sdlTexture_) {
            failedVersion_ = version_;
            Log::Error("Texture: cannot create '" + GetName() + "' on the renderer: " + SDL_GetError());
            return nullptr;
        }
        sdlRenderer_ = renderer;
        SDL_SetTextureBlendMode(sdlTexture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdlTexture_, filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    // A texture changed in one region since its last upload sends only that region.
    int x = 0, y = 0, w = width_, h = height_;
    // A new SDL texture has undefined contents and needs all the pixels, as does one whose changes
    // are no longer known.
    if (uploadedVersion_ == 0 || !ChangedSince(uploadedVersion_, x, y, w, h)) {
        x = y = 0;
        w = width_;
        h = height_;
    }
    const SDL_Rect region{x, y, w, h};
    // Points at the region's first texel while the pitch stays a full row: in a texture 10 wide, a
    // region at (2, 3) starts at byte (3 * 10 + 2) * 4 = 128.
    const std::uint8_t* first = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    if (w > 0 && h > 0 && SDL_UpdateTexture(sdlTexture_, &region, first, width_ * 4) != 0) {
        failedVersion_ = version_;
        Log::Error("Texture: cannot upload '" + GetName() + "': " + SDL_GetError());
        return nullptr;
    }
    // Set only after success, so a failed upload leaves its changes to be covered by the next one.
    uploadedVersion_ = version_;
    return sdlTexture_;
}

std::shared_ptr<Texture> Texture::Silhouette() {
    if (silhouette_ && silhouetteVersion_ == version_) return silhouette_;
    // The same object is refilled after a change, so holders of the pointer see the new outline.
    if (!silhouette_) silhouette_ = std::make_shared<Texture>(width_, height_, GetName() + " silhouette");
    auto& out = silhouette_->pixels_;
    for (size_t at = 0; at < pixels_.size(); at += 4) {
        out[at] = out[at + 1] = out[at + 2] = 255;
        out[at + 3] = pixels_[at + 3];
    }
    silhouette_->filter_ = filter_;
    // Raises the silhouette's own version, without which its GPU copy would keep the old alpha.
    silhouette_->Apply();
    silhouetteVersion_ = version_;
    return silhouette_;
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    // The loop walks the live registry, so an override of DropRenderer must not create or destroy
    // textures.
    for (Texture* texture : AllTextures()) texture->DropRenderer(renderer);
}

void Texture::DropRenderer(SDL_Renderer* renderer) {
    // SDL frees a renderer's textures with it; destroying them first keeps that tidy.
    if (sdlRenderer_ == renderer) ReleaseSdlTexture();
}

}  // namespace Engine
