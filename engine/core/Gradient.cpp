/*
 * Keeps colour keys and alpha keys as two separate lists and samples each by itself, so their
 * times and counts need not match. SetKeys, which the constructor also uses, sorts both lists, and
 * the binary search in Sample relies on that order. Evaluate joins rgb from one list with alpha
 * from the other.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

// The keys around `time` and the blend between them; keys are sorted by time.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // First key later than time. For a time strictly between the end keys this is neither begin
    // nor end, so it has a predecessor.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 sampled at 0.3 give s = 0.1 / 0.4 = 0.25, a quarter of the way.
    const float s = span > 0.0f ? (time - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * s;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // Stable, so keys sharing a time keep the caller's order and form a hard step: blending runs
    // up to the first of them and goes on from the last.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Sample(colors_, time, mode_, Color::White(), [](const GradientColorKey& k) {
        return Color{k.color.r, k.color.g, k.color.b, 0.0f};
    });
    float alpha = Sample(alphas_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

bool operator==(const Gradient& a, const Gradient& b) {
    if (a.mode_ != b.mode_ || a.colors_.size() != b.colors_.size() || a.alphas_.size() != b.alphas_.size()) return false;
    for (size_t i = 0; i < a.colors_.size(); ++i)
        if (a.colors_[i].time != b.colors_[i].time || !(a.colors_[i].color == b.colors_[i].color)) return false;
    for (size_t i = 0; i < a.alphas_.size(); ++i)
        if (a.alphas_[i].time != b.alphas_[i].time || a.alphas_[i].alpha != b.alphas_[i].alpha) return false;
    return true;
}

}  // namespace Engine
