/*
 * Every friction or bounciness value, from the constructor or a setter, passes one check that
 * throws before the value is stored, so a refused setter call keeps the old one.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {
float Checked(float value, const char* what) {
    // NaN and infinity fail isfinite, -0.1 fails the comparison, 0 passes.
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string("PhysicsMaterial2D: ") + what + " must be a number >= 0");
    return value;
}
}  // namespace

PhysicsMaterial2D::PhysicsMaterial2D(std::string name, float friction, float bounciness)
    : Asset(std::move(name)), friction_(Checked(friction, "friction")), bounciness_(Checked(bounciness, "bounciness")) {}

void PhysicsMaterial2D::SetFriction(float friction) { friction_ = Checked(friction, "friction"); }
void PhysicsMaterial2D::SetBounciness(float bounciness) { bounciness_ = Checked(bounciness, "bounciness"); }

}  // namespace Engine
