#pragma once
// The sounds of a draggable item on the same object: a clip when it is picked, a looping drag
// clip that keeps its volume while the item moves and fades by 0.05 a frame while it rests,
// and a clip when it is released (which stops the drag sound at once). All play in the
// effects group. Each clip is optional.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/media/PlayingSound.h"
#include "game/foundation/IDraggableItem.h"

namespace Velmora {

class DraggableItemSounds : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<Engine::AudioClipAsset> m_pickedClip, m_releasedClip, m_draggedClip;

    const Vorn::Audio::PlayingSound& draggedSound() const { return m_draggedSound; }

private:
    using Step = Engine::Delegate<void()>;
    Step Bound(void (DraggableItemSounds::*method)()) { return Step::Bind(this, method); }
    void OnPicked();
    void OnDragged() { m_dragged = true; }
    void OnReleased();
    void VolumeStep();
    // Plays a one-shot clip unless its last sound still plays; the handle is let go at its end.
    void PlayOnce(const std::shared_ptr<Engine::AudioClipAsset>& clip, Vorn::Audio::PlayingSound& handle);
    void StopDragSound();

    IDraggableItem* m_item = nullptr;
    Engine::Ref<Engine::Behaviour> m_itemBehaviour;
    float m_defaultVolume = 1.0f;
    bool m_dragged = false;
    Vorn::Audio::PlayingSound m_pickedSound, m_releasedSound, m_draggedSound;
};

}  // namespace Velmora
