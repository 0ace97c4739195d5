#pragma once
// A wait node that raises its wired event when it completes, after its next nodes were started
// and its own listeners heard it.
#include "engine/core/EventList.h"
#include "game/scripting/WaitNode.h"

namespace Doable {

class ActionNode : public WaitNode {
public:
    Engine::EventList<> m_action;

protected:
    void OnComplete() override;
};

}  // namespace Doable
