/*
 * Gathers the nodes under the given roots and appends a problem for each bad link, axis or ring it
 * meets, without changing a node. Started supplies the links for both the follower check and the
 * ring search, and FinishesAtOnce limits the search to nodes that let no time pass.
 */
#include "game/scripting/NodeContentChecks.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Entity.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/AnimatorNode.h"
#include "game/scripting/BranchNode.h"
#include "game/scripting/PatientAnimationNode.h"
#include "game/scripting/RectTweenNodes.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "game/scripting/SwitchToSceneNode.h"
#include "game/scripting/WaitForNode.h"

namespace Doable {

namespace {

std::string Name(const DoableNode& node) { return "'" + node.GetEntity().GetName() + "'"; }

// Nodes that complete inside their own Do: waits of time 0 and branches. Joins, tweens and
// sounds always finish later.
bool FinishesAtOnce(const DoableNode& node) {
    if (dynamic_cast<const Custom::BranchNode*>(&node)) return true;
    // Asked before the wait test, so a join counts as finishing later whatever its time is.
    if (dynamic_cast<const WaitForNode*>(&node)) return false;
    // typeid accepts WaitNode itself but no class derived from it, while the casts also accept
    // derived classes.
    const bool wait = typeid(node) == typeid(WaitNode) || dynamic_cast<const ActionNode*>(&node) ||
                      dynamic_cast<const SwitchToSceneNode*>(&node) || dynamic_cast<const AnimatorNode*>(&node) ||
                      dynamic_cast<const SkeletalAnimationNode*>(&node) ||
                      dynamic_cast<const Custom::PatientAnimationNode*>(&node);
    return wait && node.time() == 0.0f;
}

// Lists both sides of a branch, since the side taken is known only when it runs, and then the
// ordinary followers. Empty references are dropped, so callers may dereference each result.
std::vector<DoableNode*> Started(const DoableNode& node) {
    std::vector<DoableNode*> out;
    auto add = [&out](const std::vector<Engine::Ref<DoableNode>>& list) {
        for (const auto& n : list)
            if (n != nullptr) out.push_back(n.Get());
    };
    if (const auto* branch = dynamic_cast<const Custom::BranchNode*>(&node)) {
        add(branch->m_trueNodes);
        add(branch->m_falseNodes);
    }
    add(node.m_nextNodes);
    return out;
}

// Depth-first search: Open marks nodes on the current path, Done those fully explored. A node
// looked up for the first time gets None, the enum's zero value.
void FindRings(const std::vector<DoableNode*>& nodes, const std::string& file, std::vector<Engine::DataError>& problems) {
    enum class Mark { None, Open, Done };
    std::map<const DoableNode*, Mark> marks;
    std::vector<DoableNode*> path;
    std::function<void(DoableNode*)> visit = [&](DoableNode* node) {
        marks[node] = Mark::Open;
        path.push_back(node);
        for (DoableNode* next : Started(*node)) {
            // A node that takes time breaks the chain, so a ring through it is no problem.
            if (!FinishesAtOnce(*next)) continue;
            // Meeting an Open node closes a ring, which is the path from that node onward: with
            // path A, B and next A, the text reads 'A' -> 'B' -> 'A'.
            if (marks[next] == Mark::Open) {
                std::string ring;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) ring += Name(**it) + " -> ";
                problems.push_back({file, "", "nodes that finish at once start each other in a ring: " + ring + Name(*next) +
                                                  " (it runs once a frame; give one of them a time)"});
            } else if (marks[next] == Mark::None) {
                // Done nodes are not entered again, so a ring that several starting nodes lead to
                // is reported once, and the search ends even on looping graphs.
                visit(next);
            }
        }
        path.pop_back();
        marks[node] = Mark::Done;
    };
    for (DoableNode* node : nodes)
        if (FinishesAtOnce(*node) && marks[node] == Mark::None) visit(node);
}

}  // namespace

void CheckNodeGraphs(const std::string& file, const std::vector<Engine::Entity*>& roots, std::vector<Engine::DataError>& problems) {
    std::vector<DoableNode*> nodes;
    for (Engine::Entity* root : roots)
        for (DoableNode* node : root->GetComponentsInChildren<DoableNode>(true)) nodes.push_back(node);
    for (DoableNode* node : nodes) {
        // Reported per link, so a self-starting node that follows two others gives two problems.
        for (DoableNode* next : Started(*node))
            if (next->awakeType() != AwakeType::None)
                problems.push_back({file, "", "node " + Name(*next) + " follows node " + Name(*node) +
                                                  " but starts itself too; set its m_awakeType to None"});
        // Stays null for nodes that are not size nodes, which skips the axis test.
        const Axis* axis = nullptr;
        if (auto* rect = dynamic_cast<RectSizeNode*>(node)) axis = &rect->m_axis;
        if (auto* sprite = dynamic_cast<SpriteSizeNode*>(node)) axis = &sprite->m_axis;
        if (axis && *axis == Axis::Z)
            problems.push_back({file, "", "size node " + Name(*node) + " has the axis Z, which a size has not"});
    }
    FindRings(nodes, file, problems);
}

}  // namespace Doable
