#pragma once
// A texture cameras draw into. Its pixels live on the renderer; ReadPixels() brings them back
// to the CPU (into Pixels() and a caller's reusable buffer). Without an open display it is a
// plain CPU texture: Clear() fills it and ReadPixels() copies it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, std::string name = "RenderTexture");
    ~RenderTexture() override;

    void Clear(const Color& color);
    // Resizes `out` to width * height * 4 only when needed, so a kept buffer is reused.
    // Row 0 is the top row. False (and `out` untouched) when the renderer cannot read back.
    bool ReadPixels(std::vector<std::uint8_t>& out);

    // The render target on this renderer (made on first use from the CPU pixels).
    SDL_Texture* GetSdlTexture(SDL_Renderer* renderer) override;

protected:
    void DropRenderer(SDL_Renderer* renderer) override;

private:
    SDL_Texture* target_ = nullptr;
    SDL_Renderer* targetRenderer_ = nullptr;
};

}  // namespace Engine
