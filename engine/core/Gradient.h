#pragma once
// A colour over 0..1, from colour keys and separate alpha keys. Between keys the channels
// are blended linearly; in fixed mode a key's value covers the stretch that ends at it.
// Before the first and after the last key the end keys' values hold.
#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {

struct GradientColorKey {
    float time = 0.0f;
    Color color = Color::White();  // alpha ignored; alpha keys give the alpha
};

struct GradientAlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White and opaque everywhere.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
    // Keys are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    friend bool operator==(const Gradient& a, const Gradient& b);

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace Engine
