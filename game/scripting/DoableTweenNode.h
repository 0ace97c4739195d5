#pragma once
// A node that animates one property of its own object over its time with the tweening library
// and completes when the tween does. A new Do replaces a running tween; Cancel and disabling
// kill it where it stands.
#include <cstdint>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/DoableNode.h"

namespace Doable {

enum class OperationType : uint8_t { Add = 0, Multiply = 1, Set = 2 };

// Axis masks: single axes, pairs and all three.
enum class Axis : int32_t { X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, All = 7 };

enum class ColorChannel : uint8_t { None = 0, Red = 1, Green = 2, Blue = 4, Alpha = 8, All = 15 };

class DoableTweenNode : public DoableNode {
public:
    // The node's time plus the tween's delay.
    float totalTime() const override { return m_time + m_params.delay; }
    // While the node holds a live tween.
    bool isUsed() const override { return m_tween.IsActive(); }
    bool Cancel() override;
    void Flip();

    const Velmora::TweenParams& tweenParams() const { return m_params; }
    float delay() const { return m_params.delay; }
    void SetDelay(float seconds) { m_params.delay = seconds; }

    OperationType m_operationType = OperationType::Set;
    Velmora::TweenParams m_params = DefaultParams();

    void OnDisable() override { Cancel(); }

    static Velmora::TweenParams DefaultParams() {
        return {0.0f, Engine::Ease::InOutSine, false, 0, Engine::LoopType::Restart, true};
    }

protected:
    // Makes `tween` the node's tween: the node's settings go on it (not on a sequence, whose
    // parts carry their own) and its completion completes the node.
    void Install(Engine::Tween tween, bool isSequence = false);
    OperationType _operationType() const { return m_operationType; }
    // For nodes that cannot multiply: the error line, then Set.
    OperationType OperationWithoutMultiply();

    void OnComplete() override;

private:
    Engine::Tween m_tween;
};

}  // namespace Doable
