/*
 * Looks up the animator and sorting group once in Awake; order and layer changes before that have
 * no effect.
 */
#include "game/foundation/PersonBase.h"

void PersonBase::Awake() {
    _personAnimator = GetComponent<PersonSkeletonAnimator>();
    sg = GetComponent<Engine::SortingGroup>();
}

void PersonBase::SetOrder(int order) {
    if (sg) sg->SetSortingOrder(order);
}

void PersonBase::SetLayer(const std::string& layerName) {
    if (sg) sg->SetSortingLayerName(layerName);
}
