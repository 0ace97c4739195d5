#pragma once
// Ties a person's look to its skeleton animator and its sorting group (which may be absent:
// then order and layer changes are ignored).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "game/foundation/PersonSkeletonAnimator.h"
#include "game/foundation/PersonType.h"

class PersonBase : public Engine::Behaviour {
public:
    void Awake() override;

    PersonSkeletonAnimator* GetPersonAnimator() const { return _personAnimator.Get(); }
    void SetOrder(int order);
    void SetLayer(const std::string& layerName);

    PersonType type = PersonType::china;

private:
    Engine::Ref<PersonSkeletonAnimator> _personAnimator;
    Engine::Ref<Engine::SortingGroup> sg;
};
