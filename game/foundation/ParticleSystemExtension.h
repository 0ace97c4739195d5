#pragma once
// Emission switches of a particle system, in the words the game's effects use.
#include "engine/render/ParticleSystem.h"

struct ParticleSystemExtension {
    static void EnableEmission(Engine::ParticleSystem& system, bool enabled) { system.SetEmissionEnabled(enabled); }
    // The constant rate of the emission, particles per second.
    static float GetEmissionRate(const Engine::ParticleSystem& system) { return system.RateOverTime(); }
    static void SetEmissionRate(Engine::ParticleSystem& system, float rate) { system.SetRateOverTime(rate); }
};
