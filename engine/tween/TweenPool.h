#pragma once
// Inside the tween library: where tweens and their plugins live. A frame steps every tween in
// the order they were made; blocks carved one after another from large chunks keep that walk
// dense and in address order (a general heap scatters them between the entities made
// alongside), which thousands of tweens need to stay out of cache and TLB misses.
// Blocks are 64-byte aligned, in sizes of whole 64-byte lines; freed blocks are reused for the
// same size, and chunks are kept for the life of the process.
#include <cstddef>
#include <memory>
#include <new>

namespace Engine::TweenInternal {

// Thread-safe. Blocks above kPoolMaxBytes come from the general heap (64-byte aligned too).
constexpr std::size_t kPoolMaxBytes = 512;
void* PoolAllocate(std::size_t bytes);
void PoolFree(void* block, std::size_t bytes) noexcept;

// For std::allocate_shared: the tween and its reference counts in one pooled block.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= 64, "pooled blocks are 64-byte aligned");
        return static_cast<T*>(PoolAllocate(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { PoolFree(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace Engine::TweenInternal
