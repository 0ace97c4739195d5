#pragma once
// Form checks for every identifier that outside data turns into a file name or an archive
// path: bundle names, version hashes, digests, entry paths and asset names. Anything that
// fails here never reaches the file system.
#include <string>
#include <string_view>

namespace Engine {

// [A-Za-z0-9_.-]+, not starting with a dot, at most 128 characters.
bool IsValidBundleName(std::string_view name);
// A 128-bit version hash: exactly 32 lowercase hex digits.
bool IsValidBundleHash(std::string_view hash);
// A SHA-256 digest: exactly 64 lowercase hex digits.
bool IsValidSha256(std::string_view digest);

// Why an archive entry path is unsafe, or empty when it is fine. Refused: empty, longer than
// 1024 bytes, invalid UTF-8, control characters (NUL included), backslashes, colons (drive
// letters, alternate streams), a leading '/', empty segments, "." and ".." segments.
// A single trailing '/' is accepted only when isDirectory is set.
std::string EntryPathProblem(std::string_view path, bool isDirectory = false);

// Why an asset name is unusable, or empty when it is fine: empty, longer than 512 bytes,
// invalid UTF-8 or control characters.
std::string AssetNameProblem(std::string_view name);

// Why an asset type is unusable, or empty when it is fine: [A-Za-z0-9_]+, at most 64 characters.
std::string AssetTypeProblem(std::string_view type);

}  // namespace Engine
