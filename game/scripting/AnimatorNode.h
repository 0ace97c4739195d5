#pragma once
// A wait node that, once its wait is over, sets one parameter of an animator, then completes.
// Without an animator it stalls: nothing is set and it never completes.
#include <bit>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "game/scripting/WaitNode.h"

namespace Doable {

struct AnimatorValue {
    enum class ValueType : uint8_t { Int = 0, Float = 1, Bool = 2, Trigger = 3 };

    Engine::Ref<Engine::Animator> animator;
    std::string propertyName;
    ValueType type = ValueType::Int;
    // Holds the value of every type; an integer is kept as the float with its bit pattern.
    float floatValue = 0.0f;

    int intValue() const { return std::bit_cast<int32_t>(floatValue); }
    void SetIntValue(int value) { floatValue = std::bit_cast<float>(static_cast<int32_t>(value)); }
    bool boolValue() const { return floatValue != 0.0f; }
};

class AnimatorNode : public WaitNode {
public:
    AnimatorValue m_value;

protected:
    void OnWaitOver() override;
};

}  // namespace Doable
