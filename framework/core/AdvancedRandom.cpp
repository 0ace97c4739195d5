/*
 * Flips for the sign before drawing the size; swapping the two would change seeded results.
 */
#include "framework/core/AdvancedRandom.h"

#include "engine/core/Random.h"

float AdvancedRandom::Range(float externalInterval, float excludediInterval) {
    const float sign = Engine::Random::CoinFlip() ? 1.0f : -1.0f;
    return sign * Engine::Random::Range(excludediInterval, externalInterval);
}
