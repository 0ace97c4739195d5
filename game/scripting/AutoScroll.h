#pragma once
// Scrolls a horizontal scroll view item by item on a real-time timer: forward and back, or with
// oneWay endlessly forward over a copy of the first items appended at creation. Fewer than two
// items do not scroll (one error line).
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace Velmora::UI {

class AutoScroll : public Engine::Behaviour {
public:
    Engine::EventList<int> onScroll;
    float interval = 2.0f;  // real seconds between steps
    float animationDuration = 1.0f;
    bool oneWay = false;
    bool showMultiple = false;
    bool resetOnEnable = true;

    int currentItem = 0;  // the next item
    int itemAmount = 0;   // counted before any copies

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Tween m_move;
    Engine::Tween m_wait;
};

}  // namespace Velmora::UI
