// The bundle manifest a server sends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bundles/BundleManifest.h"
#include "fuzz/Quiet.h"

// Hands the raw bytes to the manifest parser as text; result and error text are ignored, since a
// refusal is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeepLogQuiet();
    std::string error;
    Engine::BundleManifest::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    return 0;
}
