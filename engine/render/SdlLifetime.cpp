/*
 * Hands SDL_Quit to atexit on the first call; later calls do nothing.
 */
#include "engine/render/SdlLifetime.h"

#include <SDL.h>

#include <cstdlib>

namespace Engine::detail {

void QuitSdlAtExit() {
    static const bool registered = [] { return std::atexit(SDL_Quit) == 0; }();
    (void)registered;
}

}  // namespace Engine::detail
