#pragma once
// Reads the entry names straight from a zip archive's central directory. libzip hands out
// names with embedded NULs already replaced, so a bundle that hides a NUL in an entry name
// could not be told apart from an honest one through it; the raw bytes are read here instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Fills `out` with `size` bytes from `offset` of the archive; false when they cannot be read.
using ZipByteReader = std::function<bool(std::uint64_t offset, std::size_t size, std::uint8_t* out)>;

// The raw names of every entry, in central-directory order (which is libzip's index order).
// Empty optional and a reason in `error` when the directory is missing, truncated or
// inconsistent. Directories larger than maxDirectoryBytes are refused without reading them.
std::optional<std::vector<std::string>> ReadZipEntryNames(std::uint64_t archiveSize, const ZipByteReader& read,
                                                          std::uint64_t maxDirectoryBytes, std::string& error);

}  // namespace Engine
