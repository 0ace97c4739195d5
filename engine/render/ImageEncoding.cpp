/*
 * Encodes RGBA pixels by letting SDL_image write into an SDL stream that appends to a byte vector.
 * The stream only points at that vector, which must outlive it.
 */
#include "engine/render/ImageEncoding.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

// A write-only stream appending to a byte vector.
SDL_RWops* MemoryWriter(std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size()); };
    // Nothing is repositioned: a seek just reports the end, where the next write lands anyway.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return self->size(self); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), from, from + size * count);
        return count;
    };
    // Frees nothing; EncodeImage releases the stream with SDL_FreeRW.
    rw->close = [](SDL_RWops*) { return 0; };
    return rw;
}

}  // namespace

std::vector<std::uint8_t> EncodeImage(const std::uint8_t* rgba, int width, int height, ImageFormat format, int quality,
                                      std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!rgba || width <= 0 || height <= 0) {
        error = "no pixels to encode";
        return bytes;
    }
    // The surface borrows the pixels without copying, so rgba must stay valid until it is freed.
    // Rows are tightly packed: a width of 100 means a pitch of 400 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return bytes;
    }
    SDL_RWops* rw = MemoryWriter(bytes);
    int rc = -1;
    // The 0 tells SDL_image not to close the stream, which is freed below.
    if (rw) rc = format == ImageFormat::Png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, quality);
    if (rw) SDL_FreeRW(rw);
    SDL_FreeSurface(surface);
    // A failure can leave part of an image behind; clear it, since empty means failure to the
    // caller.
    if (rc != 0 || bytes.empty()) {
        error = IMG_GetError();
        if (error.empty()) error = "the image library wrote nothing";
        bytes.clear();
    }
    return bytes;
}

}  // namespace Engine
