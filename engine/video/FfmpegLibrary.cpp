/*
 * Opens the five FFmpeg libraries and fills a table of function pointers, once per process. All
 * three accessors share the static in Load; LoadFfmpeg reports failure, Ffmpeg hands out the table
 * unchecked, and FfmpegIfLoaded looks at an atomic flag first so that asking never starts a load.
 */
#include "engine/video/FfmpegLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace Engine::detail {
namespace {

#define ENGINE_FFMPEG_TEXT(x) #x
// Passes major through a second macro because # does not expand its operand: with a major version
// of 60, avcodec gives "libavcodec.so.60" and not the macro's name.
#define ENGINE_FFMPEG_SONAME(name, major) ("lib" name ".so." ENGINE_FFMPEG_TEXT(major))

struct Loaded {
    FfmpegApi api;
    std::string error;
    bool ok = false;
};
std::atomic<bool> loadedOk{false};

Loaded& Load() {
    static Loaded loaded;
    static std::once_flag once;
    // The lambda also returns normally on failure, which counts as done: a failed load is not
    // retried, and later callers get the same error.
    std::call_once(once, [] {
        // The versions the headers describe, so the functions have the types compiled against.
        struct Library {
            const char* soname;
            void* handle;
        };
        Library avutil{ENGINE_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), nullptr};
        Library avcodec{ENGINE_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), nullptr};
        Library avformat{ENGINE_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR), nullptr};
        Library swscale{ENGINE_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR), nullptr};
        Library swresample{ENGINE_FFMPEG_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR), nullptr};
        for (Library* library : {&avutil, &avcodec, &avformat, &swscale, &swresample}) {
            // RTLD_NOW makes unresolved symbols fail here and not in the middle of decoding;
            // RTLD_LOCAL keeps the library's symbols out of the global scope.
            library->handle = dlopen(library->soname, RTLD_NOW | RTLD_LOCAL);
            if (!library->handle) {
                const char* why = dlerror();
                loaded.error = std::string("cannot load ") + library->soname + (why ? std::string(": ") + why : "");
                return;
            }
        }
        // The libraries stay loaded for the rest of the process: decoders may run until exit.
#define ENGINE_FFMPEG_LOOKUP(library, name)                                                          \
    loaded.api.name = reinterpret_cast<decltype(&::name)>(dlsym(library.handle, #name));            \
    if (!loaded.api.name) {                                                                         \
        loaded.error = std::string("no ") + #name + " in " + library.soname;                         \
        return;                                                                                     \
    }
        ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_LOOKUP)
#undef ENGINE_FFMPEG_LOOKUP
        loaded.ok = true;
        // Stored after the table is complete; the acquire load in FfmpegIfLoaded pairs with it.
        loadedOk.store(true, std::memory_order_release);
    });
    return loaded;
}

}  // namespace

const FfmpegApi* LoadFfmpeg(std::string* error) {
    Loaded& loaded = Load();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

const FfmpegApi& Ffmpeg() { return Load().api; }

const FfmpegApi* FfmpegIfLoaded() { return loadedOk.load(std::memory_order_acquire) ? &Load().api : nullptr; }

}  // namespace Engine::detail
