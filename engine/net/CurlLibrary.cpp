#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace Engine::Net {
namespace {

constexpr const char* kDefaultName = "libcurl.so.4";

struct Loader {
    std::mutex mutex;
    std::string name = kDefaultName;
    std::map<std::string, std::unique_ptr<CurlApi>> loaded;
};

// Never destroyed: clients that outlive static destruction (the process-wide one) still call
// through their table while they shut down at exit.
Loader& L() {
    static Loader* const loader = new Loader;
    return *loader;
}

std::string DlError(const char* fallback) {
    const char* text = ::dlerror();
    return text ? text : fallback;
}

std::unique_ptr<CurlApi> Open(const std::string& name, std::string& error) {
    ::dlerror();
    // Kept open for the life of the process: transfers and their callbacks may run until exit.
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = "libcurl is not available (" + DlError(name.c_str()) + ")";
        return nullptr;
    }
    auto api = std::make_unique<CurlApi>();
    bool complete = true;
#define DENTIST_CURL_LOOKUP(fn)                                                   \
    if (complete) {                                                               \
        api->fn = reinterpret_cast<decltype(api->fn)>(::dlsym(handle, "curl_" #fn)); \
        if (!api->fn) {                                                           \
            error = "libcurl (" + name + ") has no curl_" #fn;                    \
            complete = false;                                                     \
        }                                                                         \
    }
    DENTIST_CURL_FUNCTIONS(DENTIST_CURL_LOOKUP)
#undef DENTIST_CURL_LOOKUP
    if (!complete) {
        ::dlclose(handle);
        return nullptr;
    }
    if (api->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "libcurl could not start";
        return nullptr;  // the handle stays: libcurl may have set up part of itself
    }
    return api;
}

}  // namespace

const CurlApi* Curl(std::string& error) {
    Loader& loader = L();
    std::lock_guard lock(loader.mutex);
    if (auto found = loader.loaded.find(loader.name); found != loader.loaded.end()) return found->second.get();
    auto api = Open(loader.name, error);
    if (!api) return nullptr;
    return loader.loaded.emplace(loader.name, std::move(api)).first->second.get();
}

void SetCurlLibraryName(std::string fileName) {
    Loader& loader = L();
    std::lock_guard lock(loader.mutex);
    loader.name = fileName.empty() ? kDefaultName : std::move(fileName);
}

}  // namespace Engine::Net
