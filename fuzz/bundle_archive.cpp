// A downloaded bundle: the zip directory, its entry names and the bundle.json index, then
// every asset read back.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/bundles/ContentBundle.h"
#include "fuzz/Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeepLogQuiet();
    Engine::BundleLimits limits;
    limits.maxEntryBytes = 1 << 20;
    limits.maxTotalBytes = 4 << 20;
    auto result = Engine::ContentBundle::LoadFromMemory(std::span<const std::uint8_t>(data, size), limits);
    if (result.bundle) {
        for (const auto& name : result.bundle->AssetNames()) (void)result.bundle->ReadAsset(name);
        result.bundle->Unload(true);
    }
    return 0;
}
