#pragma once
// Nodes made in code for the node tests: each on an entity of its own, its fields set before it
// wakes, as the scene loader does.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/testing/Harness.h"
#include "game/scripting/DoableNode.h"

namespace NodeTests {

class NodeFixture {
public:
    // A node that starts only when told to, with `time`; `setup` sets further fields before it wakes.
    template <class T>
    T& Make(const std::string& name, float time = 0.0f, std::function<void(T&)> setup = {}) {
        Engine::Entity& entity = Engine::Entity::Create(name);
        entity.SetActive(false);
        T& node = entity.AddComponent<T>();
        node.m_awakeType = Doable::AwakeType::None;
        node.m_time = time;
        if (setup) setup(node);
        entity.SetActive(true);
        return node;
    }

    // Every broadcast and own event from now on, as "name" (broadcast) and "name!" (own event).
    void Record(std::initializer_list<Doable::DoableNode*> nodes) {
        for (Doable::DoableNode* node : nodes) {
            std::string name = node->GetEntity().GetName();
            names.push_back({node->guid(), name});
            node->completed.Add(Engine::Event<>::Handler::Lambda([this, name] { order.push_back(name + "!"); }, node));
        }
        if (!listening) {
            Doable::DoableNode::Completed.Add(broadcast);
            listening = true;
        }
    }
    ~NodeFixture() { Doable::DoableNode::Completed.Remove(broadcast); }

    std::vector<std::string> order;

private:
    std::vector<std::pair<Doable::NodeGuid, std::string>> names;
    bool listening = false;
    Engine::Event<Doable::NodeGuid>::Handler broadcast = Engine::Event<Doable::NodeGuid>::Handler::Lambda([this](Doable::NodeGuid g) {
        for (const auto& [guid, name] : names)
            if (guid == g) order.push_back(name);
    });
};

}  // namespace NodeTests
