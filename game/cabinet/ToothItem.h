#pragma once
// A crown of a broken tooth: dragged from the tray onto the tooth it belongs to. It rises above
// the other crowns while touched and is fitted to a common size whatever its sprite.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/ReceivableItem.h"

namespace Velmora::DentistCabinet {

class ToothItem : public ReceivableItem {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows `sprite` (mirrored for a left tooth) fitted to `m_spriteSize`, centred, and takes
    // the resulting pose as the crown's rest pose.
    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite, bool mirrored);

    DraggableItem2D* draggable() const { return m_draggable.Get(); }
    Engine::SpriteRenderer* renderer() const { return m_renderer.Get(); }
    PatientTooth* bindedTooth() const { return m_bindedTooth.Get(); }
    void bindedTooth(PatientTooth* tooth) { m_bindedTooth = tooth; }

    Engine::Ref<DraggableItem2D> m_draggable;
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    float m_outlineAnimationTime = 0.5f;
    float m_spriteSize = 0.0f;

private:
    void OnClicked();
    void OnReleased();

    Engine::Ref<PatientTooth> m_bindedTooth;
    bool m_raised = false;
};

}  // namespace Velmora::DentistCabinet
