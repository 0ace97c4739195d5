#include "game/scripting/NodeGuid.h"

#include "engine/core/Guid.h"

namespace Doable {

namespace {

// A SplitMix64 stream seeded once from the operating system's secure source: a scene wakes
// a thousand nodes at once, and the secure source costs microseconds a draw. Not
// Engine::Random, so seeding the game for a repeatable run never repeats node identities.
uint64_t Next() {
    static uint64_t state = [] {
        uint64_t seed = 0;
        for (char c : Engine::Guid::NewText())
            if (c != '-') seed = seed * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        return seed;  // the low 64 of its 128 bits, enough to start the stream anywhere
    }();
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

NodeGuid NodeGuid::New() {
    NodeGuid guid;
    guid.high = Next();
    guid.low = Next();
    return guid;
}

}  // namespace Doable
