/*
 * Serves blocks from one free list per size class and, when that list is empty, from the unused
 * rest of the newest chunk. Blocks carry no header, so the byte count given on release must equal
 * the one given on allocation: it alone picks the list or the general heap. One mutex guards the
 * lists and the chunk pointers. The plugin operators at the end go through the same pool unless a
 * type needs more than line alignment.
 */
#include "engine/tween/TweenPool.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/tween/TweenCore.h"

// A sanitized build keeps free pool memory poisoned, so that use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define POOL_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define POOL_POISON(block, bytes) ((void)(block), (void)(bytes))
#define POOL_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace Engine::TweenInternal {
namespace {

constexpr std::size_t kLine = 64;
constexpr std::size_t kClasses = kPoolMaxBytes / kLine;
constexpr std::size_t kChunkBytes = 64 * 1024;

// The link is written into the first bytes of the freed block itself, so the lists need no memory
// of their own.
struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
    char* next = nullptr;  // the unused rest of the newest chunk
    char* end = nullptr;
    std::vector<void*> chunks;  // kept: blocks of every size are carved from them
};

// Never destroyed: tweens may be released during static destruction.
Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

// Sizes 1 to 64 give class 0, 65 gives 1 and 512 gives 7, the last list. Zero is handled apart
// because bytes - 1 would wrap round.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kLine; }

}  // namespace

void* PoolAllocate(std::size_t bytes) {
    if (bytes > kPoolMaxBytes) return ::operator new(bytes, std::align_val_t{kLine});
    const std::size_t index = ClassOf(bytes);
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    const std::size_t size = (index + 1) * kLine;
    if (FreeBlock* block = pool.free[index]) {
        // The link lies in poisoned memory, so the block is opened before next is read.
        POOL_UNPOISON(block, size);
        pool.free[index] = block->next;
        return block;
    }
    if (static_cast<std::size_t>(pool.end - pool.next) < size) {
        // The tail of the old chunk goes to the free lists rather than to waste.
        while (static_cast<std::size_t>(pool.end - pool.next) >= kLine) {
            // With 192 bytes left and 256 wanted, the tail becomes one 192-byte block in list 2.
            const std::size_t rest = std::min<std::size_t>(static_cast<std::size_t>(pool.end - pool.next), kPoolMaxBytes);
            const std::size_t tail = ClassOf(rest - rest % kLine);
            auto* block = reinterpret_cast<FreeBlock*>(pool.next);
            POOL_UNPOISON(block, sizeof(FreeBlock));
            block->next = pool.free[tail];
            POOL_POISON(block, (tail + 1) * kLine);
            pool.free[tail] = block;
            pool.next += (tail + 1) * kLine;
        }
        // Room is made first so that push_back cannot throw and lose the new chunk.
        pool.chunks.reserve(pool.chunks.size() + 1);
        char* chunk = static_cast<char*>(::operator new(kChunkBytes, std::align_val_t{kLine}));
        pool.chunks.push_back(chunk);
        POOL_POISON(chunk, kChunkBytes);
        pool.next = chunk;
        pool.end = chunk + kChunkBytes;
    }
    void* block = pool.next;
    pool.next += size;
    POOL_UNPOISON(block, size);
    return block;
}

void PoolFree(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kPoolMaxBytes) {
        ::operator delete(block, std::align_val_t{kLine});
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    const std::size_t index = ClassOf(bytes);
    // The link must be written before the block is poisoned, or this write would be reported
    // itself.
    freed->next = pool.free[index];
    POOL_POISON(freed, (index + 1) * kLine);
    pool.free[index] = freed;
}

void* TweenPlugin::operator new(std::size_t bytes) { return PoolAllocate(bytes); }
void* TweenPlugin::operator new(std::size_t bytes, std::align_val_t alignment) {
    // Plugins declared alignas(64) arrive here and still fit the pool; the matching delete must
    // make the same choice.
    if (static_cast<std::size_t>(alignment) > kLine) return ::operator new(bytes, alignment);
    return PoolAllocate(bytes);
}
void TweenPlugin::operator delete(void* block, std::size_t bytes) { PoolFree(block, bytes); }
void TweenPlugin::operator delete(void* block, std::size_t bytes, std::align_val_t alignment) {
    if (static_cast<std::size_t>(alignment) > kLine) {
        ::operator delete(block, alignment);
        return;
    }
    PoolFree(block, bytes);
}

}  // namespace Engine::TweenInternal
