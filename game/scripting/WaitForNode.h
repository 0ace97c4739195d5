#pragma once
// The join: listens to the completion broadcast and, once all (or any) of the nodes it waits
// for have completed since its start, waits its own time and completes. It keeps listening
// during that wait, so under Any a further completion restarts the wait.
#include <cstdint>
#include <vector>

#include "game/scripting/WaitNode.h"

namespace Doable {

class WaitForNode : public WaitNode {
public:
    enum class WaitType : int32_t { All = 0, Any = 1 };

    bool Cancel() override;
    // Listening, from a Do with nodes to wait for until completion, Cancel or disabling.
    bool isUsed() const override { return m_active; }

    WaitType m_waitCondition = WaitType::All;
    std::vector<Engine::Ref<DoableNode>> m_waitForNodes;

protected:
    void Awake() override;
    void DoNode() override;
    void OnComplete() override;
    void OnDisable() override;

private:
    void OnNodeCompleted(NodeGuid guid);
    void StopListening();

    std::vector<DoableNode*> m_cachedNodes;  // compared only, never called
    int m_cachedCount = 0;
    bool m_active = false;
};

}  // namespace Doable
