#pragma once
// An RGBA image kept on the CPU (readable and writable texel by texel) and uploaded to the
// display's renderer on first use after a change. Sprites, text and particles draw from it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace Engine {

enum class FilterMode { Point, Bilinear };

class Texture : public Object {
public:
    // A transparent black texture; throws std::invalid_argument unless both sizes are > 0.
    Texture(int width, int height, std::string name = "Texture");
    ~Texture() override;

    // Decodes PNG or JPG bytes; null (and a logged error naming `what`) when they do not decode.
    static std::shared_ptr<Texture> FromImageBytes(std::span<const std::uint8_t> bytes, const std::string& what = "image");
    // From a PNG, JPG or SVG file; svgScale multiplies the SVG's own size.
    static std::shared_ptr<Texture> FromFile(const std::string& path, float svgScale = 1.0f);
    // A texture loaded from an SVG keeps the document: this rasterizes it anew at width x
    // height (sharper than stretching the pixels), null when there is no document or it fails.
    std::shared_ptr<Texture> RasterizedAt(int width, int height) const;
    bool IsVector() const { return vectorSource_ != nullptr; }
    // Copies any SDL surface (converted to RGBA); null for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = "Texture");

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Row 0 is the top row of the image, 4 bytes (R, G, B, A) per texel.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Write access; call Apply() afterwards so the next draw uploads the change.
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
    // Texel by (x, y) with y going up from the bottom row, as texture coordinates do.
    // Out-of-range coordinates are clamped to the edge.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);  // ignored outside the texture
    void Fill(Color32 color);
    void Apply();
    // Only the rectangle (x, y from the top-left, in texels, clipped to the texture) changed:
    // the next upload sends that rectangle, and readers of ChangedSince learn where it was.
    void Apply(int x, int y, int width, int height);
    // Changes on every Apply.
    std::uint64_t Version() const { return version_; }
    // Where the pixels changed since `version` (x, y from the top-left, width, height):
    // false when that is not known (a whole-texture Apply, or too long ago) - take it all.
    bool ChangedSince(std::uint64_t version, int& x, int& y, int& width, int& height) const;

    FilterMode GetFilterMode() const { return filter_; }
    void SetFilterMode(FilterMode mode);

    // The texture on this renderer, uploaded when the pixels changed since; null on failure
    // (logged once per version).
    virtual SDL_Texture* GetSdlTexture(SDL_Renderer* renderer);

    // The same alpha with every colour channel white: drawn tinted, it is the sprite's
    // silhouette in one colour (outlines).
    std::shared_ptr<Texture> Silhouette();

    // Called by the display before it destroys a renderer: drops every texture made on it.
    static void ForgetRenderer(SDL_Renderer* renderer);

protected:
    void ReleaseSdlTexture();
    virtual void DropRenderer(SDL_Renderer* renderer);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    FilterMode filter_ = FilterMode::Bilinear;
    std::uint64_t version_ = 1;
    std::shared_ptr<const std::string> vectorSource_;  // the SVG document it was rasterized from

private:
    struct Change {
        std::uint64_t version;
        int x0, y0, x1, y1;  // x1, y1 excluded
    };
    // The last region changes, oldest first; a whole-texture Apply empties it.
    std::vector<Change> changes_;

    SDL_Texture* sdlTexture_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::uint64_t uploadedVersion_ = 0;
    std::uint64_t failedVersion_ = 0;
    std::shared_ptr<Texture> silhouette_;
    std::uint64_t silhouetteVersion_ = 0;
    size_t registryIndex_ = 0;
};

}  // namespace Engine
