#pragma once
// Y-based sorting of sprites that walk past each other: the scene's LayerController gives the
// renderers of each LayerElement sorting orders in steps of 100 by world Y (lower on the
// screen is drawn in front), group after group, with a band below and a band above all others
// and children that take their turn right after their parent. See LayerController.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Dovrel {

struct OrdersLayerParams {
    int32_t defaultOrderInLayer = 0;
    Engine::Ref<Engine::Renderer> currentRenderer;
    std::string defaultSortingLayerName;
};

class LayerElement : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void Init();
    // Records renderers of the object and its descendants (inactive ones too) not yet taken.
    void CheckForNewItems();
    void SetTemp__OrderInLayer(int baseOrder);
    void ReturnDefault__OrderInLayer();
    void SetSortLayer(int group) { sortLayer = group; }
    void SetSortLayerName(const std::string& name) { sortLayerName = name; }
    void SetSortLayerNameUI();
    void SetSortLayerNameDefault(bool immediate);
    int GetDefaultOrderOf(const std::string& rendererObjectName) const;
    int GetDefaultOrderOf(const Engine::Transform* rendererTransform) const;
    void SetSpriteMaskInteraction(Engine::SpriteMaskInteraction interaction);

    bool isInitOnAwake = false;
    bool isAllowedChangeLayer = true;
    int32_t sortLayer = 0;
    std::string sortLayerName = "Default";
    bool ignoreChildren = false;
    bool ignore = false;
    bool lower = false;
    bool upper = false;
    int32_t lowerUpperPosition = 0;
    std::vector<Engine::Ref<LayerElement>> list_MyChilds;
    std::vector<Engine::Ref<LayerElement>> list_MyParents;
    bool iAmChild = false;
    std::vector<OrdersLayerParams> list_defaultOrderParams;
    bool isNeedZeroResort = false;

private:
    void ZeroResort();
    bool m_started = false;
};

}  // namespace Dovrel
