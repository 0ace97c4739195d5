/*
 * Plays a one-shot at pickup and another at release, and between them a loop whose volume follows
 * the dragging. Enable and disable add and remove the same three listeners on the item found in
 * Awake. The pickup also puts VolumeStep on the shared late update, and StopDragSound takes it off
 * again, so release and destruction both go through it.
 */
#include "game/foundation/DraggableItemSounds.h"

#include <algorithm>

#include "framework/media/AudioController.h"
#include "game/foundation/UpdateCaller.h"

namespace Velmora {

void DraggableItemSounds::Awake() {
    m_item = GetComponent<IDraggableItem>();
    m_itemBehaviour = m_item ? &m_item->self() : nullptr;
}

void DraggableItemSounds::OnEnable() {
    if (!m_itemBehaviour) return;
    m_item->picked().AddListener(Bound(&DraggableItemSounds::OnPicked));
    m_item->released().AddListener(Bound(&DraggableItemSounds::OnReleased));
    m_item->dragged().AddListener(Bound(&DraggableItemSounds::OnDragged));
}

void DraggableItemSounds::OnDisable() {
    if (!m_itemBehaviour) return;
    m_item->picked().RemoveListener(Bound(&DraggableItemSounds::OnPicked));
    m_item->released().RemoveListener(Bound(&DraggableItemSounds::OnReleased));
    m_item->dragged().RemoveListener(Bound(&DraggableItemSounds::OnDragged));
}

void DraggableItemSounds::OnDestroy() {
    StopDragSound();
    m_pickedSound = {};
    m_releasedSound = {};
}

void DraggableItemSounds::PlayOnce(const std::shared_ptr<Engine::AudioClipAsset>& clip, Vorn::Audio::PlayingSound& handle) {
    // A sound still playing in this slot is not started again, so quick repeated pickups do not
    // stack it.
    if (!clip || !clip->Clip() || handle.IsLive()) return;
    handle = Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, 1.0f);
    Engine::Ref<DraggableItemSounds> self(this);
    // The slot is a member of this component, so the callback may write to it only while the
    // component still exists.
    Vorn::Audio::PlayingSound* slot = &handle;
    handle.OnComplete([self, slot] {
        if (self) *slot = {};
    });
}

void DraggableItemSounds::OnPicked() {
    PlayOnce(m_pickedClip, m_pickedSound);
    if (!m_draggedClip || !m_draggedClip->Clip()) return;
    StopDragSound();  // a pickup without a release in between keeps one loop, not two
    m_draggedSound = Vorn::AudioController::PlaySound(m_draggedClip->Clip(), Vorn::StreamGroup::FX, 1.0f, true);
    if (!m_draggedSound.IsLive()) return;
    m_defaultVolume = m_draggedSound.Volume();
    UpdateCaller::lateUpdate.Add(Bound(&DraggableItemSounds::VolumeStep));
}

void DraggableItemSounds::VolumeStep() {
    if (!m_draggedSound.IsLive()) {
        UpdateCaller::lateUpdate.Remove(Bound(&DraggableItemSounds::VolumeStep));
        return;
    }
    if (m_dragged) {
        m_dragged = false;
        m_draggedSound.Volume(m_defaultVolume);
    } else {
        // Each step without a drag takes off 0.05, so a loop at 1.0 is silent after about 20
        // steps; it is not stopped, and the next drag restores its volume at once.
        m_draggedSound.Volume(std::max(0.0f, m_draggedSound.Volume() - 0.05f));
    }
}

void DraggableItemSounds::OnReleased() {
    PlayOnce(m_releasedClip, m_releasedSound);
    StopDragSound();
}

void DraggableItemSounds::StopDragSound() {
    UpdateCaller::lateUpdate.Remove(Bound(&DraggableItemSounds::VolumeStep));
    if (m_draggedSound.IsLive()) m_draggedSound.Stop();
    m_draggedSound = {};
}

}  // namespace Velmora
