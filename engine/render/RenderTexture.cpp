/*
 * Keeps one SDL target texture per object, tied to the renderer it was made on, beside the CPU
 * pixels inherited from Texture. GetSdlTexture creates the target on demand and seeds it from
 * those pixels; Clear writes both copies, and ReadPixels refreshes the CPU copy from the target
 * before handing it out.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, std::string name) : Texture(width, height, std::move(name)) {}

RenderTexture::~RenderTexture() {
    if (target_) SDL_DestroyTexture(target_);
}

void RenderTexture::DropRenderer(SDL_Renderer* renderer) {
    Texture::DropRenderer(renderer);
    // A target made on another renderer stays. Nulling both fields keeps the destructor from
    // destroying the texture twice.
    if (targetRenderer_ == renderer) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = nullptr;
        targetRenderer_ = nullptr;
    }
}

SDL_Texture* RenderTexture::GetSdlTexture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (target_ && targetRenderer_ == renderer) return target_;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    // After a failed creation both fields are null, so the next call tries again.
    targetRenderer_ = target_ ? renderer : nullptr;
    if (!target_) {
        Log::Error("RenderTexture: cannot create a " + std::to_string(width_) + "x" + std::to_string(height_) +
                   " target: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_BLEND);
    // A new target's contents are undefined until written. Rows are four bytes per texel: a width
    // of 256 gives a pitch of 1024.
    SDL_UpdateTexture(target_, nullptr, pixels_.data(), width_ * 4);
    return target_;
}

void RenderTexture::Clear(const Color& color) {
    Color32 c(color.Clamped01());
    // The CPU copy is filled first, so the clear still counts when there is no display and the
    // function returns early below.
    Fill(c);
    Apply();
    Display* display = Display::Current();
    SDL_Renderer* renderer = display ? display->SdlRenderer() : nullptr;
    SDL_Texture* target = GetSdlTexture(renderer);
    if (!target) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
}

bool RenderTexture::ReadPixels(std::vector<std::uint8_t>& out) {
    Display* display = Display::Current();
    SDL_Renderer* renderer = display ? display->SdlRenderer() : nullptr;
    if (renderer && target_ && targetRenderer_ == renderer) {
        // Reading acts on the current target, so this one is bound briefly and the caller's
        // restored, even on failure.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, target_);
        int rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4);
        SDL_SetRenderTarget(renderer, previous);
        if (rc != 0) {
            Log::Error(std::string("RenderTexture: cannot read back: ") + SDL_GetError());
            return false;
        }
    }
    if (out.size() != pixels_.size()) out.resize(pixels_.size());
    std::copy(pixels_.begin(), pixels_.end(), out.begin());
    return true;
}

}  // namespace Engine
