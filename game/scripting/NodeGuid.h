#pragma once
// The identity a node carries in the completion broadcast: 128 random bits drawn when the node
// is created, compared as two words so that a join's lookup costs no text comparison.
#include <cstdint>

namespace Doable {

struct NodeGuid {
    uint64_t high = 0;
    uint64_t low = 0;

    static NodeGuid New();
    bool IsEmpty() const { return high == 0 && low == 0; }
    friend bool operator==(const NodeGuid&, const NodeGuid&) = default;
};

}  // namespace Doable
