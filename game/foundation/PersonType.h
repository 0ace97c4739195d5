#pragma once
// The cabinet patient's looks. Scenes below the cabinet (the reception) store one under
// "SelectedPerson"; the cabinet's patient reads it back.
#include <cstdint>

enum class PersonType : uint8_t { china = 0, fat = 1, black = 2, ital = 3 };
