#pragma once
// Settings for a whole branch of a UI: its alpha multiplies down the tree, and it can make
// everything below it not interactable or not hit by the pointer at all. With
// ignoreParentGroups the groups above it stop counting from here down.
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Whether the enabled groups on `entity` and above (up to one that ignores its parents)
    // let it be interacted with.
    static bool AllowsInteraction(const Entity& entity);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
