#include "framework/core/RectTransformUtils.h"

#include "engine/core/RectTransform.h"

namespace Vorn {

void RectTransformUtils::CenterPivot(Engine::RectTransform& rt) {
    const Engine::Vector2 p = rt.Pivot();
    rt.SetPivot({0.5f, 0.5f});
    const Engine::Vector3 scale = rt.LocalScale();
    const Engine::Vector2 shift =
        MultiplyV2({Engine::Vector2{0.5f, 0.5f} - p, rt.SizeDelta(), Engine::Vector2{scale.x, scale.y}});
    rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
}

Engine::Vector2 RectTransformUtils::MultiplyV2(std::initializer_list<Engine::Vector2> items) {
    Engine::Vector2 product{1.0f, 1.0f};
    for (const Engine::Vector2& item : items) product = Engine::Vector2::Scale(product, item);
    return product;
}

}  // namespace Vorn
