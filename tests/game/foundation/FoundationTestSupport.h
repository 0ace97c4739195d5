#pragma once
// Shared pieces of the game-foundation tests.
#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"

namespace FoundationTests {

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace FoundationTests
