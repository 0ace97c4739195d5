/*
 * Clamps group alpha and decides interaction by walking from an entity up through its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Entity.h"
#include "engine/core/math/Mathf.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const Entity& entity) {
    for (const Entity* e = &entity; e; e = e->GetParent()) {
        for (CanvasGroup* group : e->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            if (!group->Interactable()) return false;
            // Tested after Interactable, so a group ignoring its parents can still refuse.
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace Engine
