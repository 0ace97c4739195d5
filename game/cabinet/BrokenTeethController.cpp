/*
 * Has the player fit crowns from a sliding tray onto broken teeth. OnTaskStarted makes one crown
 * per active tooth, binds the two, registers the crown with the tooth's zone and stacks the crowns
 * in the tray. A single ghost sprite serves all hints: it marks the next tooth, and while a crown
 * is held it shows where that crown belongs. Its waiting start lives in m_ghostCall and its
 * running fade in m_fade, and both are stopped before a new hint or fade-out begins.
 */
#include "game/cabinet/BrokenTeethController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/SpriteExtensions.h"
#include "framework/media/AudioController.h"

namespace Velmora::DentistCabinet {

// Capping the teeth at the number of tray slots is what keeps the slot index in OnTaskStarted
// within m_listTeethPos.
int BrokenTeethController::MaxTeeth() const { return static_cast<int>(m_listTeethPos.size()); }

void BrokenTeethController::OnDisable() {
    // A ghost still waiting for its delay must not start fading in on a disabled controller.
    Vorn::DelayedCallHandler::StopDelayedCall(m_ghostCall);
    m_intro = {};
}

void BrokenTeethController::OnDestroy() {
    TeethTaskController::OnDestroy();
    m_slide.Kill();
    m_fade.Kill();
    // The crowns' draggables hold handlers bound to this object and may outlive it.
    for (const auto& item : m_items)
        if (item && item->draggable()) {
            item->draggable()->picked().RemoveListener(Engine::Delegate<void()>::Bind(this, &BrokenTeethController::OnPartPicked));
            item->draggable()->released().RemoveListener(
                Engine::Delegate<void()>::Bind(this, &BrokenTeethController::OnPartReleased));
        }
}

void BrokenTeethController::UpdateHolderAnchoredPosition(float x) {
    if (Engine::Entity* holder = m_holderSprite.Get()) {
        Engine::Vector3 position = holder->GetTransform().LocalPosition();
        position.x = x;
        holder->GetTransform().SetLocalPosition(position);
    }
}

void BrokenTeethController::Slide() {
    Engine::Entity* holder = m_holderSprite.Get();
    if (!holder) return;
    m_slide.Kill();
    // The tray travels to the mirror image of its current x: standing at -5 it goes to 5 when the
    // task starts, and from 5 back to -5 when it finishes. The value is read once, so the tween's
    // start and end stay fixed while the tray moves.
    const float from = holder->GetTransform().LocalPosition().x;
    Engine::Ref<BrokenTeethController> self(this);
    m_slide = m_holderMoveParams.Fill(
        Engine::Tweens::To([from] { return from; },
                           [self](float x) {
                               if (self) self->UpdateHolderAnchoredPosition(x);
                           },
                           -from, m_holderMoveTime)
            .SetTarget(holder));
}

void BrokenTeethController::OnTaskStarted() {
    TeethTaskController::OnTaskStarted();
    if (!m_audioClips.empty()) {
        m_intro = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClips), Vorn::StreamGroup::VOICE, 1.0f, false);
        Engine::Ref<BrokenTeethController> self(this);
        m_intro.OnComplete([self] {
            if (self && self->m_rndPhrase) self->m_rndPhrase->Do();
        });
    }
    TeethLoader* loader = m_loader.Get();
    const Engine::EntityTemplate* crown = m_template.Get();
    if (!loader || !crown) {
        Engine::Log::Error(GetEntity().GetName() + ": no teeth or no crown template; the task cannot be played");
        return;
    }
    const int n = m_activeTeeth.Count();
    const float trayScale = m_holderSprite ? m_holderSprite->GetTransform().LocalScale().x : 1.0f;
    for (int i = 0; i < n; ++i) {
        // The active list holds tooth ids, which the loader resolves, whereas the slots are taken
        // in plain order by i.
        PatientTooth* tooth = (*loader)[m_activeTeeth[i]];
        Engine::Entity* slot = m_listTeethPos[static_cast<size_t>(i)].Get();
        Engine::Entity* made = Engine::Instantiate(*crown, slot);
        ToothItem* item = made ? made->GetComponent<ToothItem>() : nullptr;
        if (!item || !tooth) {
            Engine::Log::Error(GetEntity().GetName() + ": the crown template has no ToothItem");
            continue;
        }
        made->SetName("Crown-" + tooth->GetEntity().GetName());
        // A tooth without data gives a null sprite, and the pivot offset below is then zero.
        std::shared_ptr<Engine::Sprite> sprite = tooth->data() ? tooth->data()->GetToothSprite(ToothState::Broken_End) : nullptr;
        item->SetSprite(sprite, tooth->isLeft());
        item->bindedTooth(tooth);
        if (DraggableItem2D* draggable = item->draggable()) {
            draggable->picked().AddListener(Engine::Delegate<void()>::Bind(this, &BrokenTeethController::OnPartPicked));
            draggable->released().AddListener(Engine::Delegate<void()>::Bind(this, &BrokenTeethController::OnPartReleased));
        }
        m_items.push_back(item);
        m_zones.push_back(tooth->toothZone());
        // The crown is registered with the zone of the tooth it was made for.
        if (ReceiveZone2D* zone = tooth->toothZone()) zone->AddItem(item);
        // Stacked one above the other, centred in the tray.
        const Engine::Vector2 pivot = sprite ? SpriteExtensions::GetPivotOffset(*sprite) : Engine::Vector2{};
        // With three crowns, a height offset of 2 and scale 1, y comes out as -2, 0 and 2. At tray
        // scale 0.5 the local values double to -4, 0 and 4, which keeps the spacing seen on screen
        // the same. A zero scale is treated as 1 to avoid dividing by it.
        const float y = (m_heightOffset / (trayScale != 0.0f ? trayScale : 1.0f)) * (static_cast<float>(i) + 0.5f - n / 2.0f);
        made->GetTransform().SetLocalPosition(Engine::Vector3{pivot.x, y + pivot.y, 0.0f});
        // The crown's home pose is recorded only once it stands in its final place in the stack.
        if (DraggableItem2D* draggable = item->draggable()) draggable->CollectDefaults(true);
    }
    // ShowGhostOnNextTooth may return early, for example with no active teeth; hiding the ghost
    // first makes sure it is not left visible then.
    HideGhost();
    Slide();
    ShowGhostOnNextTooth();
}

void BrokenTeethController::OnTaskFinished() {
    TeethTaskController::OnTaskFinished();
    Slide();
}

void BrokenTeethController::OnToothRemovedFromList(PatientTooth&) {
    // The first entry of the shortened list is the next tooth to point out; after the last one
    // there is nothing to show.
    if (m_activeTeeth.Count() > 0) ShowGhostOnNextTooth();
}

void BrokenTeethController::ShowGhostOnNextTooth() {
    TeethLoader* loader = m_loader.Get();
    if (!m_helperRenderer || !loader || m_activeTeeth.Count() == 0) return;
    // This hint uses the healthy tooth's sprite at the tooth's own origin and starts without
    // delay.
    if (PatientTooth* tooth = (*loader)[m_activeTeeth[0]]) ShowGhost(*tooth, {}, ToothState::Normal, 0.0f);
}

void BrokenTeethController::ShowGhost(PatientTooth& tooth, const Engine::Vector3& localPosition, ToothState state,
                                      float delay) {
    Engine::SpriteRenderer* ghost = m_helperRenderer.Get();
    if (!ghost) return;
    // A fade-in still waiting or running for the previous tooth would otherwise act on the ghost
    // after it has moved here.
    Vorn::DelayedCallHandler::StopDelayedCall(m_ghostCall);
    m_fade.Kill();
    Engine::Transform& t = ghost->GetTransform();
    // One ghost is handed from tooth to tooth, so its whole local pose, mirroring and sprite are
    // set anew each time.
    t.SetParent(&tooth.GetTransform(), false);
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f});
    ghost->SetFlipX(tooth.isLeft());
    ghost->SetSprite(tooth.data() ? tooth.data()->GetToothSprite(state) : nullptr);
    Engine::Color color = ghost->GetColor();
    // The ghost is made transparent before it is activated, so it does not flash up during the
    // delay and the tween starts from zero.
    color.a = 0.0f;
    ghost->SetColor(color);
    ghost->GetEntity().SetActive(true);
    Engine::Ref<BrokenTeethController> self(this);
    // This may run after the delay, so the controller is held by a Ref and tested first. When the
    // tween completes the ghost is deactivated, and the hint goes away by itself.
    auto fadeIn = [self, ghost] {
        if (!self) return;
        self->m_fade = self->m_helperFadeParams.Fill(
            Engine::Tweens::To([ghost] { return ghost->GetColor().a; },
                               [ghost](float a) {
                                   Engine::Color c = ghost->GetColor();
                                   c.a = a;
                                   ghost->SetColor(c);
                               },
                               self->m_helperFadeAmount, self->m_helperFadeTime)
                .SetTarget(ghost)
                .OnComplete([ghost] { ghost->GetEntity().SetActive(false); }));
    };
    // Without a delay the fade starts within this call, and m_ghostCall gets no new handle.
    if (delay <= 0.0f)
        fadeIn();
    else
        m_ghostCall = Vorn::DelayedCallHandler::Invoke(this, fadeIn, delay, true);
}

void BrokenTeethController::HideGhost() {
    if (Engine::SpriteRenderer* ghost = m_helperRenderer.Get()) ghost->GetEntity().SetActive(false);
}

void BrokenTeethController::OnPartPicked() {
    if (!m_helperRenderer) return;
    for (const auto& item : m_items) {
        // The picked event carries no argument, so the crown in hand is found by asking each one
        // whether it is picked.
        if (!item || !item->draggable() || !item->draggable()->isPicked() || !item->bindedTooth()) continue;
        PatientTooth& tooth = *item->bindedTooth();
        // The ghost becomes a child of the tooth, so the world position of the fitting place is
        // turned into the tooth's local space.
        const Engine::Vector3 local = tooth.GetTransform().InverseTransformPoint(tooth.GetPlaceholderPosition());
        ShowGhost(tooth, local, ToothState::Broken_End, m_helperDelay);
        return;
    }
}

void BrokenTeethController::OnPartReleased() {
    Engine::SpriteRenderer* ghost = m_helperRenderer.Get();
    if (!ghost) return;
    Vorn::DelayedCallHandler::StopDelayedCall(m_ghostCall);
    // The fade-out takes over from whatever alpha the ghost has reached: released at 0.3 it goes
    // from 0.3 to 0 without a jump. If the fade-in had not begun, the alpha is already 0 and
    // nothing shows.
    m_fade.Kill();
    m_fade = Engine::Tweens::To([ghost] { return ghost->GetColor().a; },
                                [ghost](float a) {
                                    Engine::Color c = ghost->GetColor();
                                    c.a = a;
                                    ghost->SetColor(c);
                                },
                                0.0f, m_helperFadeTime)
                 .SetTarget(ghost)
                 .SetEase(Engine::Ease::OutSine)
                 .OnComplete([ghost] { ghost->GetEntity().SetActive(false); });
}

}  // namespace Velmora::DentistCabinet
