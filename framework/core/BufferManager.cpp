/*
 * Holds the table behind BufferManager's typed access: Put creates it when needed and replaces the
 * value of an existing key, and RemoveVar discards it once empty.
 */
#include "framework/core/BufferManager.h"

#include <functional>
#include <optional>

namespace Vorn {

namespace {
using Table = std::unordered_map<BufferKey, std::any, BufferKeyHash>;
// Exists from the first SetVar until the last key is removed.
std::optional<Table>& Buffer() {
    static std::optional<Table> buffer;
    return buffer;
}
}  // namespace

// Mixes the same three parts that equality compares, so equal keys hash alike; a new part belongs
// in both.
size_t BufferKey::Hash() const {
    size_t h = type_.hash_code();
    h ^= std::hash<std::string>()(text_) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::hash<int64_t>()(value_) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

void BufferManager::Put(const BufferKey& key, std::any value) {
    auto& buffer = Buffer();
    if (!buffer) buffer.emplace();
    (*buffer)[key] = std::move(value);
}

void BufferManager::RemoveVar(const BufferKey& key) {
    auto& buffer = Buffer();
    if (!buffer) return;
    buffer->erase(key);
    if (buffer->empty()) buffer.reset();
}

const std::any* BufferManager::Find(const BufferKey& key) {
    auto& buffer = Buffer();
    if (!buffer) return nullptr;
    auto it = buffer->find(key);
    // Points into the table, so it's valid only until the key is removed; GetVar copies from it at
    // once.
    return it == buffer->end() ? nullptr : &it->second;
}

}  // namespace Vorn
