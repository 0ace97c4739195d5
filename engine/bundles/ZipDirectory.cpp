/*
 * Finds the central directory by working back from the end of the archive, then walks its records
 * and collects the names. The end record gives the directory's place and size, and the zip64 end
 * record replaces those values when they don't fit the older fields. Offsets, sizes and counts
 * come from the archive itself, so they are checked before they are used to read or allocate. A
 * failed check sets the error and drops the names gathered so far, so callers never get a partial
 * list.
 */
#include "engine/bundles/ZipDirectory.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kCentralHeaderSize = 46;

// Starts at the highest byte and shifts downwards, so the result doesn't depend on the machine's
// byte order: 50 4B 05 06 reads as 0x06054b50. At most 8 bytes fit.
std::uint64_t ReadLittle(const std::uint8_t* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

std::optional<std::vector<std::string>> ReadZipEntryNames(std::uint64_t archiveSize, const ZipByteReader& read,
                                                          std::uint64_t maxDirectoryBytes, std::string& error) {
    if (archiveSize < kEndSize) {
        error = "not a zip archive (too short)";
        return std::nullopt;
    }
    // The end record sits in the last 22 bytes plus at most a 64 KiB comment.
    std::size_t tailSize = static_cast<std::size_t>(std::min<std::uint64_t>(archiveSize, kEndSize + 0xFFFF));
    std::uint64_t tailStart = archiveSize - tailSize;
    std::vector<std::uint8_t> tail(tailSize);
    if (!read(tailStart, tailSize, tail.data())) {
        error = "cannot read the end of the archive";
        return std::nullopt;
    }
    std::optional<std::size_t> endPos;
    // Searches backwards from the last position where a whole end record fits. The start is one
    // too high because the test decrements before the body runs: a 22-byte tail starts at 1 and
    // tries only position 0.
    for (std::size_t pos = tailSize - kEndSize + 1; pos-- > 0;) {
        if (ReadLittle(&tail[pos], 4) != kEndSignature) continue;
        std::size_t commentLength = static_cast<std::size_t>(ReadLittle(&tail[pos + 20], 2));
        // The comment must end exactly where the archive ends. This rejects signature bytes that
        // merely happen to occur inside a comment or in entry data.
        if (pos + kEndSize + commentLength == tailSize) {
            endPos = pos;
            break;
        }
    }
    if (!endPos) {
        error = "not a zip archive (no end of central directory; truncated?)";
        return std::nullopt;
    }
    const std::uint8_t* end = &tail[*endPos];
    std::uint64_t entryCount = ReadLittle(end + 10, 2);
    std::uint64_t directorySize = ReadLittle(end + 12, 4);
    std::uint64_t directoryOffset = ReadLittle(end + 16, 4);
    std::uint64_t endOffset = tailStart + *endPos;
    // The directory has to end at or before the record that describes it; the zip64 branch moves
    // this limit further forward.
    std::uint64_t directoryLimit = endOffset;

    // A field with all bits set means the real value is in the zip64 end record. One such field is
    // enough to take all three values from there.
    if (entryCount == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) {
        // Keeps the unsigned subtraction below from wrapping round to a huge offset.
        if (endOffset < kZip64LocatorSize) {
            error = "zip64 archive without its locator";
            return std::nullopt;
        }
        std::uint8_t locator[kZip64LocatorSize];
        if (!read(endOffset - kZip64LocatorSize, kZip64LocatorSize, locator) ||
            ReadLittle(locator, 4) != kZip64LocatorSignature) {
            error = "zip64 archive without its locator";
            return std::nullopt;
        }
        std::uint64_t zip64EndOffset = ReadLittle(locator + 8, 8);
        std::uint8_t zip64End[kZip64EndSize];
        // The record must fit wholly before the locator. With the end record at 1000 the locator
        // starts at 980, so the zip64 record may start at 924 at the latest.
        if (zip64EndOffset > endOffset - kZip64LocatorSize ||
            endOffset - kZip64LocatorSize - zip64EndOffset < kZip64EndSize ||
            !read(zip64EndOffset, kZip64EndSize, zip64End) || ReadLittle(zip64End, 4) != kZip64EndSignature) {
            error = "zip64 end record missing or damaged";
            return std::nullopt;
        }
        entryCount = ReadLittle(zip64End + 32, 8);
        directorySize = ReadLittle(zip64End + 40, 8);
        directoryOffset = ReadLittle(zip64End + 48, 8);
        directoryLimit = zip64EndOffset;
    }

    if (directorySize > maxDirectoryBytes) {
        error = "central directory of " + std::to_string(directorySize) + " bytes exceeds the limit";
        return std::nullopt;
    }
    // Compared by subtraction because offset plus size could overflow 64 bits with forged zip64
    // values and appear to fit.
    if (directoryOffset > directoryLimit || directoryLimit - directoryOffset < directorySize) {
        error = "central directory lies outside the archive (truncated?)";
        return std::nullopt;
    }
    // Each entry needs at least a fixed header, so a count that cannot fit is a lie.
    if (entryCount > directorySize / kCentralHeaderSize) {
        error = "entry count does not fit the central directory";
        return std::nullopt;
    }
    std::vector<std::uint8_t> directory(static_cast<std::size_t>(directorySize));
    if (directorySize > 0 && !read(directoryOffset, directory.size(), directory.data())) {
        error = "cannot read the central directory";
        return std::nullopt;
    }

    std::vector<std::string> names;
    // The count check above bounds this reservation: a 100-byte directory allows at most 2
    // entries.
    names.reserve(static_cast<std::size_t>(entryCount));
    std::size_t pos = 0;
    for (std::uint64_t i = 0; i < entryCount; ++i) {
        // pos never passes the end of the directory, since a record is checked in full before pos
        // moves over it, so this subtraction cannot wrap.
        if (directory.size() - pos < kCentralHeaderSize || ReadLittle(&directory[pos], 4) != kCentralSignature) {
            error = "damaged central directory at entry " + std::to_string(i);
            return std::nullopt;
        }
        std::size_t nameLength = static_cast<std::size_t>(ReadLittle(&directory[pos + 28], 2));
        std::size_t extraLength = static_cast<std::size_t>(ReadLittle(&directory[pos + 30], 2));
        std::size_t commentLength = static_cast<std::size_t>(ReadLittle(&directory[pos + 32], 2));
        std::size_t recordSize = kCentralHeaderSize + nameLength + extraLength + commentLength;
        if (directory.size() - pos < recordSize) {
            error = "damaged central directory at entry " + std::to_string(i);
            return std::nullopt;
        }
        const char* name = reinterpret_cast<const char*>(&directory[pos + kCentralHeaderSize]);
        // The explicit length keeps embedded NULs in the name; building it from the pointer alone
        // would stop at the first one.
        names.emplace_back(name, nameLength);
        pos += recordSize;
    }
    return names;
}

}  // namespace Engine
