#pragma once
// The scene's attention highlights: a ring of pooled FocusOnEntry copies of a template.
//
//   int ring = FocusOnController::Instance()->Focus(tooth.GetTransform());
//   ...
//   FocusOnController::Instance()->Unfocus(ring);   // -1 and out-of-range indices are ignored
//
// The ninth highlight of a pool of 8 reuses the first entry, shown or not. Every highlight
// hides when the active scene changes. Without a template no entry can be made: the first
// focus logs that once and every focus returns -1.
#include <cstdint>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SortingOrderParams.h"
#include "game/scripting/FocusOnEntry.h"

namespace Velmora {

class FocusOnController : public Singleton<FocusOnController> {
public:
    void Awake() override;
    void OnDestroy() override;

    int32_t Focus(Engine::Transform* target);
    int32_t Focus(Engine::Transform* target, const SortingOrderParams& order);
    int32_t Focus(Engine::Vector3 position);
    int32_t Focus(Engine::Vector3 position, Engine::Vector3 scale);
    int32_t Focus(Engine::Vector3 position, const SortingOrderParams& order);
    int32_t Focus(Engine::Vector3 position, Engine::Vector3 scale, const SortingOrderParams& order);
    void Unfocus(int32_t index);
    void UnfocusAll();

    int poolCount() const { return static_cast<int>(m_instances.size()); }
    FocusOnEntry* entry(int index) const;

    int32_t m_defaultCount = 8;
    SortingOrderParams m_defaultOrder;
    Engine::Ref<Engine::EntityTemplate> m_prefab;

private:
    void Grow(int count);
    void OnActiveSceneChanged(const Engine::SceneInfo& previous, const Engine::SceneInfo& next);

    std::vector<Engine::Ref<FocusOnEntry>> m_instances;
    int32_t m_nextIndex = 0;
    bool m_reportedNoTemplate = false;
};

}  // namespace Velmora
