#include "game/scripting/BranchNode.h"

#include "engine/core/Log.h"
#include "game/scripting/IConditionProvider.h"

namespace Doable::Custom {

void BranchNode::DoNode() {
    Engine::Entity* holder = m_conditionProvider.Get();
    if (!holder) return;
    auto* provider = holder->GetComponent<IConditionProvider>();
    if (!provider) {
        // Taking either branch would play a story the designer did not choose; say what is
        // missing and stay put, as without a provider.
        Engine::Log::Error("BranchNode '" + GetEntity().GetName() + "': '" + holder->GetName() +
                           "' has no condition provider");
        return;
    }
    StartAll(provider->Execute() ? m_trueNodes : m_falseNodes);
    Complete();
}

}  // namespace Doable::Custom
