#include "game/scripting/NodeGuid.h"

#include "engine/core/Guid.h"

namespace Doable {

NodeGuid NodeGuid::New() {
    NodeGuid guid;
    int digits = 0;
    for (char c : Engine::Guid::NewText()) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else continue;
        uint64_t& word = digits < 16 ? guid.high : guid.low;
        word = (word << 4) | static_cast<uint64_t>(v);
        ++digits;
    }
    return guid;
}

}  // namespace Doable
