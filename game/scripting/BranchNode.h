#pragma once
// Asks its condition provider and starts the true or the false nodes, then completes, so the
// chosen branch starts before the common next nodes. Nothing to cancel; never busy.
#include "engine/core/Entity.h"
#include "game/scripting/DoableNode.h"

namespace Doable::Custom {

class BranchNode : public Doable::DoableNode {
public:
    bool Cancel() override { return false; }
    bool isUsed() const override { return false; }

    Engine::Ref<Engine::Entity> m_conditionProvider;
    std::vector<Engine::Ref<Doable::DoableNode>> m_trueNodes;
    std::vector<Engine::Ref<Doable::DoableNode>> m_falseNodes;

protected:
    void DoNode() override;
};

}  // namespace Doable::Custom
