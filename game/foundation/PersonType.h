#pragma once
// A patient's look; the value names are also the skeleton skin names.
#include <cstdint>

enum class PersonType : int32_t { china = 0, fat = 1, black = 2, ital = 3 };
