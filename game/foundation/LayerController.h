#pragma once
// The scene's Y sorting: every updateIntencity seconds of scaled time (and on additions) it
// sorts its LayerElements by world Y, highest first, and hands out sorting orders:
//
//   group 0 elements in Y order get 0, 100, 200 ... (each child of an element right after
//   it), then group 1 goes on from there, and so on; `lower` elements get -100, -99 ... by
//   their lowerUpperPosition, `upper` ones 100 × (k + n + 1) above all n listed elements;
//   `ignore` (or lower and upper together) returns an element to its recorded orders.
//
// Each renderer's order is that base plus the order it had when it was taken. The static
// instance is the last controller created and is cleared when that controller goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/LayerElement.h"

namespace Dovrel {

class LayerController : public Engine::Behaviour {
public:
    static LayerController* instance() { return s_instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddNewJustInstWorker(LayerElement* lw);
    void AddNewJustInstWorker(Engine::Entity* go);
    void ManualLayerRefresh();
    void RefreshAllLists_AddNewItems();
    int GetMaxOrder() const;

    float updateIntencity = 0.5f;
    std::vector<Engine::Ref<LayerElement>> list_LayerElements;
    int32_t layerStep = 100;
    int32_t curDeltaCounter = 0;

private:
    bool Listed(const LayerElement* element) const;
    void DropDestroyed();
    Engine::Routine RefreshLoop();

    static inline Engine::Ref<LayerController> s_instance;
};

}  // namespace Dovrel
