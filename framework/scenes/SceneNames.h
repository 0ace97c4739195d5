#pragma once
// Small text helpers for scene names, which the loader compares ignoring case.
#include <string>
#include <string_view>

namespace Vorn::SceneManagement {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Vorn::SceneManagement
