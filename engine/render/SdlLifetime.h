#pragma once
// SDL keeps per-thread error text until SDL_Quit; loading an image without a display would
// otherwise leave it behind at exit (and fail leak-checked runs).
namespace Engine::detail {
void QuitSdlAtExit();
}
