#pragma once
// When a scripted node or a self-placing component starts itself.
#include <cstdint>

namespace Doable {

enum class AwakeType : uint8_t {
    None = 0,      // only when code or another node starts it
    Once = 1,      // once, when the component first starts
    OnEnable = 2,  // every time the component is enabled
};

}  // namespace Doable
