#pragma once
// SHA-256 of a file, streamed so that large bundles never sit in memory whole.
#include <optional>
#include <string>

namespace Engine {

// 64 lowercase hex digits, or nullopt with the reason in *error.
std::optional<std::string> Sha256OfFile(const std::string& path, std::string* error = nullptr);

}  // namespace Engine
