/*
 * Lets the player drag bracket pictures from a tray onto matching outlines on the teeth. The
 * controller spawns the outlines and pictures; a picture turns presses into static drag events,
 * and the controller answers by dressing, picking up and releasing one shared BracketItem.
 * Outlines follow that item through trigger contacts, take it on release when the kind matches,
 * and raise Finished, which the controller counts until all are filled. Because the events are
 * static, the controller has to unsubscribe when the task finishes or it is destroyed.
 */
#include "game/cabinet/BracketsTaskController.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"
#include "game/foundation/TouchesCache.h"
#include "game/foundation/UpdateCaller.h"

namespace Velmora::DentistCabinet {

namespace {

constexpr float kDefaultColorDelay = 0.1f;
// The hide node gets this long to play before the picture's entity is deactivated.
constexpr float kHideViewDelay = 0.5f;

// A clip already playing on the effects group is not started again.
void PlayOnce(const std::shared_ptr<Engine::AudioClipAsset>& clip) {
    if (!clip || !clip->Clip()) return;
    // Playing clips are matched by name, so two different clips sharing a name count as the same
    // sound.
    if (Vorn::AudioController::IsSoundPlaying(clip->Clip()->Name(), Vorn::StreamGroup::FX)) return;
    Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

}  // namespace

// ---- BracketItem ----

void BracketItem::Awake() {
    DraggableItem2D::Awake();
    if (!m_renderer) m_renderer = GetComponent<Engine::SpriteRenderer>();
    // The item stays invisible until a drag calls Init; the same object is then reused for every
    // drag.
    if (m_renderer) m_renderer->SetEnabled(false);
}

void BracketItem::Init(std::shared_ptr<Engine::Sprite> sprite, int16_t index, Engine::Vector3 position, Engine::Vector3 scale) {
    if (m_renderer) {
        m_renderer->SetSprite(std::move(sprite));
        m_renderer->SetEnabled(true);
    }
    m_bracketIndex = index;
    GetTransform().SetPosition(position);
    GetTransform().SetLocalScale(scale);
    // This has to follow the two pose changes, since it records the current pose as the one to
    // return to. That makes the item fly back to the picture it was dragged from.
    CollectDefaults(true);
}

void BracketItem::ToDefault() {
    if (m_renderer) m_renderer->SetEnabled(false);
    // With kind -1 the item no longer matches an outline whose kind is 0 or more, so a bracket
    // that has been taken cannot fill a second one.
    m_bracketIndex = -1;
}

std::shared_ptr<Engine::Sprite> BracketItem::sprite() const { return m_renderer ? m_renderer->GetSprite() : nullptr; }

void BracketItem::OnMoveToDefaultCompleted() {
    // OnDragEnded switches the collider off for the flight back; without this line the next drag
    // would make no contacts.
    if (Engine::Collider2D* c = collider()) c->SetEnabled(true);
    if (m_renderer) m_renderer->SetEnabled(false);
}

// ---- BracketView ----

Engine::Event<BracketView*>& BracketView::DragStarted() {
    // One event serves all the pictures, so the controller subscribes once and learns from the
    // argument which picture was dragged. It is created at the first call.
    static Engine::Event<BracketView*> event;
    return event;
}

Engine::Event<BracketView*>& BracketView::DragEnded() {
    static Engine::Event<BracketView*> event;
    return event;
}

// The update list holds a delegate bound to this object, which must be gone before the object is.
void BracketView::OnDestroy() { StopCheck(); }

void BracketView::Init(std::shared_ptr<Engine::Sprite> sprite, int16_t bracketId) {
    if (m_image) m_image->SetSprite(std::move(sprite));
    m_bracketId = bracketId;
}

Engine::Vector2 BracketView::PointerPosition() const {
    Engine::Touch touch;
    // A negative id, or a finger missing from the touch cache, falls through to the mouse
    // position.
    if (m_fingerId >= 0 && TouchesCache::GetTouchByFingerId(m_fingerId, touch)) return touch.position;
    return Engine::Input::MousePosition();
}

void BracketView::OnPointerDown(Engine::PointerEventData& data) {
    PlayOnce(m_startDragBracket);
    m_fingerId = data.pointerId;
    m_startPosition = data.position;
    // A second press can arrive before the first has ended; stopping first keeps PressCheck
    // registered once.
    StopCheck();
    UpdateCaller::update.Add(Engine::Delegate<void()>::Bind(this, &BracketView::PressCheck));
    m_checking = true;
    m_holding = true;
}

void BracketView::PressCheck() {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const float threshold = static_cast<float>(events ? events->DragThreshold() : default_drag_threshold);
    // Runs at each update while the press lasts. With a threshold of 8, a press at (100, 100)
    // moved to (104, 103) has gone 5 pixels and keeps waiting; at (106, 108) it has gone 10 and
    // the drag starts.
    if ((PointerPosition() - m_startPosition).Magnitude() < threshold) return;
    // Polling ends here, so one press raises DragStarted at most once. The disabled image also
    // serves as the mark by which ToDefault knows that a drag took place.
    StopCheck();
    if (m_image) m_image->SetEnabled(false);
    DragStarted().Invoke(this);
}

void BracketView::StopCheck() {
    if (!m_checking) return;
    m_checking = false;
    UpdateCaller::update.Remove(Engine::Delegate<void()>::Bind(this, &BracketView::PressCheck));
}

void BracketView::OnPointerUp(Engine::PointerEventData& data) {
    // Letting go of some other finger must not end this drag.
    if (data.pointerId != m_fingerId) return;
    m_fingerId = -1;
    m_startPosition = {};
    StopCheck();
    // The flag is copied and cleared before the event, so handlers find the picture already at
    // rest. It also stops an up event without a press: after a release m_fingerId is -1, and a
    // pointer with that same id would pass the check above.
    const bool holding = m_holding;
    m_holding = false;
    if (holding) DragEnded().Invoke(this);
}

void BracketView::ToDefault() {
    // A plain tap never hid the image, so there is nothing to bring back and no animation to play.
    if (!m_image || m_image->IsEnabled()) return;
    m_image->SetEnabled(true);
    // The animation starts from zero size. Without a node the scale goes straight to 1, or the
    // picture would be enabled but too small to see.
    GetTransform().SetLocalScale(Engine::Vector3{0.0f, 0.0f, 0.0f});
    if (m_animationNode)
        m_animationNode->Do();
    else
        GetTransform().SetLocalScale(Engine::Vector3{1.0f, 1.0f, 1.0f});
}

void BracketView::Hide() {
    if (!m_hideNode) {
        GetEntity().SetActive(false);
        return;
    }
    m_hideNode->Do();
    // The entity may be destroyed during the wait, so the callback holds a Ref and tests it.
    Engine::Ref<Engine::Entity> object(&GetEntity());
    Vorn::DelayedCallHandler::Invoke(
        this,
        [object] {
            if (object) object->SetActive(false);
        },
        kHideViewDelay);
}

void BracketView::Disable() { SetEnabled(false); }

// The picture's corners in the world: an overlay canvas lays its rectangles out in screen
// pixels, which the main camera carries into the world.
std::array<Engine::Vector3, 4> BracketView::WorldCorners() const {
    const Engine::RectTransform* rect = GetEntity().GetRectTransform();
    std::array<Engine::Vector3, 4> corners = rect ? rect->GetWorldCorners() : std::array<Engine::Vector3, 4>{};
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (canvas && camera && canvas->GetRenderMode() == Engine::RenderMode::ScreenSpaceOverlay)
        for (auto& corner : corners) {
            // For a camera at z -10 the depth passed is 10, the distance to the plane z = 0 where
            // the bracket item is to lie. Setting z afterwards removes any rounding left over.
            corner = camera->ScreenToWorldPoint(Engine::Vector3{corner.x, corner.y, -camera->GetTransform().Position().z});
            corner.z = 0.0f;
        }
    return corners;
}

Engine::Vector3 BracketView::worldPosition() const {
    const auto corners = WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (1, 1) and (3, 2) give
    // (2, 1.5).
    return (corners[0] + corners[2]) * 0.5f;
}

Engine::Vector3 BracketView::scaleMultiplier() const {
    const std::shared_ptr<Engine::Sprite> picture = sprite();
    // Guards the divisions below; without a usable sprite the item keeps its natural size.
    if (!picture || picture->GetRect().width <= 0.0f || picture->GetRect().height <= 0.0f) return {1.0f, 1.0f, 1.0f};
    const auto corners = WorldCorners();
    const float perPixel = picture->PixelsPerUnit();
    // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide at scale 1. If the picture
    // spans 1 unit in the world, the result is 1 * 100 / 200 = 0.5. The absolute value keeps the
    // scale positive whichever way the corners run.
    return {std::abs(corners[2].x - corners[0].x) * perPixel / picture->GetRect().width,
            std::abs(corners[2].y - corners[0].y) * perPixel / picture->GetRect().height, 1.0f};
}

// ---- BracketPlaceholder ----

Engine::Event<BracketPlaceholder*>& BracketPlaceholder::Finished() {
    static Engine::Event<BracketPlaceholder*> event;
    return event;
}

void BracketPlaceholder::Awake() {
    m_collider = GetComponent<Engine::Collider2D>();
    if (!m_renderer) m_renderer = GetComponent<Engine::SpriteRenderer>();
}

void BracketPlaceholder::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_colorCall);
    // Listed items hold a handler bound to this outline, and the shared item can outlive it.
    for (const auto& item : m_items)
        if (item) Listen(*item, false);
}

void BracketPlaceholder::Init(std::shared_ptr<Engine::Sprite> sprite, int16_t bracketId) {
    if (m_renderer) m_renderer->SetSprite(std::move(sprite));
    m_bracketId = bracketId;
    if (m_initAnimationNode) m_initAnimationNode->Do();
    // The colour is read a little after the init node starts, not at once. Until then
    // m_defaultColor is still white, and that is what Ping would return to.
    m_colorCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_colorCall = {};
            if (m_renderer) m_defaultColor = m_renderer->GetColor();
        },
        kDefaultColorDelay, true);
    m_items.clear();
}

void BracketPlaceholder::Ping() {
    // Cancelling and restoring the colour first makes each ping start from the same look, even
    // when the previous one was cut off halfway.
    if (m_pingAnimationNode) m_pingAnimationNode->Cancel();
    if (m_renderer) m_renderer->SetColor(m_defaultColor);
    if (m_pingAnimationNode) m_pingAnimationNode->Do();
}

void BracketPlaceholder::Listen(BracketItem& item, bool listen) {
    const auto handler = Engine::Delegate<void()>::Bind(this, &BracketPlaceholder::OnItemReleased);
    // Removing before adding keeps one subscription per item however often the item enters.
    item.released().RemoveListener(handler);
    if (listen) item.released().AddListener(handler);
}

void BracketPlaceholder::OnTriggerEnter2D(Engine::Collider2D& other) {
    BracketItem* item = other.GetEntity().GetComponent<BracketItem>();
    if (!item || m_isFinished || item->bracketIndex() != m_bracketId) return;
    Listen(*item, true);
    // The item may enter again while still listed; a second entry would outlast nothing useful, so
    // the list keeps one per item.
    for (const auto& listed : m_items)
        if (listed.Get() == item) return;
    m_items.emplace_back(item);
}

void BracketPlaceholder::OnTriggerExit2D(Engine::Collider2D& other) {
    BracketItem* item = other.GetEntity().GetComponent<BracketItem>();
    if (!item) return;
    Listen(*item, false);
    // The kind is not checked on leaving: the shared item may have been given another kind since
    // it entered, and it must go from the list all the same. Entries whose item no longer exists
    // are dropped too.
    std::erase_if(m_items, [item](const Engine::Ref<BracketItem>& listed) { return !listed || listed.Get() == item; });
}

void BracketPlaceholder::OnItemReleased() {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        BracketItem* item = it->Get();
        // The kind is compared again because it may have changed since the contact was recorded.
        // An item still held by the finger is passed over.
        if (!item || item->isPicked() || item->bracketIndex() != m_bracketId) continue;
        // Contacts are reported a physics step late: a bracket swept over this outline on its
        // way to the next one may still be listed here when it is let go there.
        const Engine::Vector3 at = item->GetTransform().Position();
        if (m_collider && !m_collider->OverlapPoint(Engine::Vector2{at.x, at.y})) continue;
        PlayOnce(m_putBracket);
        Listen(*item, false);
        const std::shared_ptr<Engine::Sprite> sprite = item->sprite();
        item->ToDefault();
        // Both animations are stopped before the colour is set, so neither can go on changing the
        // finished bracket's look.
        if (m_pingAnimationNode) m_pingAnimationNode->Cancel();
        if (m_initAnimationNode) m_initAnimationNode->Cancel();
        if (m_renderer) {
            m_renderer->SetSprite(sprite);
            m_renderer->SetColor(Engine::Color::White());
        }
        if (m_collider) m_collider->SetEnabled(false);
        // Erasing invalidates the iterator, so the loop must not continue after this; the return
        // below sees to that.
        m_items.erase(it);
        // Set before the event, because the controller's handler asks isFinished to find out
        // whether this kind is still wanted.
        m_isFinished = true;
        Finished().Invoke(this);
        return;
    }
}

// ---- BracketsTaskController ----

void BracketsTaskController::OnDisable() { m_sound.Dispose(); }

void BracketsTaskController::OnDestroy() {
    // The static events outlive the controller, and a handler left in them would be called on a
    // destroyed object.
    ListenStatic(false);
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
}

void BracketsTaskController::ListenStatic(bool listen) {
    const auto started = Engine::Delegate<void(BracketView*)>::Bind(this, &BracketsTaskController::OnDragStarted);
    const auto ended = Engine::Delegate<void(BracketView*)>::Bind(this, &BracketsTaskController::OnDragEnded);
    const auto finished = Engine::Delegate<void(BracketPlaceholder*)>::Bind(this, &BracketsTaskController::OnPlaceholderFinished);
    BracketView::DragStarted().Remove(started);
    BracketView::DragEnded().Remove(ended);
    BracketPlaceholder::Finished().Remove(finished);
    if (!listen) return;
    BracketView::DragStarted().Add(started);
    BracketView::DragEnded().Add(ended);
    BracketPlaceholder::Finished().Add(finished);
}

void BracketsTaskController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (!m_audioClip.empty()) {
        m_sound = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClip), Vorn::StreamGroup::VOICE, 1.0f, false);
        if (!m_audioClipsDQ.empty()) {
            Engine::Ref<BracketsTaskController> self(this);
            m_sound.OnComplete([self] {
                // The lists are looked at again because this runs only when the first line has
                // ended. The follow-up sound replaces m_sound, so OnDisable disposes of whichever
                // line is current.
                if (!self || self->m_audioClipsDQ.empty()) return;
                const std::string& line = self->m_audioClipsDQ[Engine::Random::Index(self->m_audioClipsDQ.size())];
                self->m_sound = Vorn::AudioController::PlaySound(ClipSoundName(line), Vorn::StreamGroup::VOICE, 1.0f, false);
            });
        }
    }
    const bool spawned = Spawn();
    Swap(m_hideNode.Get(), m_showNode.Get());
    ListenStatic(true);
    // With no outlines no Finished event could ever end the task. The call comes after
    // ListenStatic(true), so that the unsubscribing in OnTaskFinished is not undone.
    if (!spawned || m_placeholders.empty()) FinishTask();
}

bool BracketsTaskController::Spawn() {
    TeethLoader* loader = m_loader.Get();
    if (!loader || !m_placeholderTemplate || !m_viewTemplate) {
        Engine::Log::Error(GetEntity().GetName() + ": no teeth, outline or picture template; no braces to set");
        return false;
    }
    // Kinds for which IsRewarded holds are never wanted by a tooth, yet they still get a picture
    // in the tray: of three pairs with one such, outlines draw from two and the tray shows three.
    // The pointers stay valid because m_bracketPairs is not changed here.
    std::vector<const BracketPair*> eligible;
    for (const BracketPair& pair : m_bracketPairs)
        if (!IsRewarded(pair.lockType)) eligible.push_back(&pair);
    const std::vector<int> healthy = loader->GetIds(ToothState::Normal);
    if (eligible.empty()) {
        if (!healthy.empty()) Engine::Log::Warning(GetEntity().GetName() + ": no bracket kind a tooth may want; the braces are skipped");
        return false;
    }
    for (int id : healthy) {
        PatientTooth* tooth = (*loader)[id];
        if (!tooth) continue;
        Engine::Entity* made = Engine::Instantiate(*m_placeholderTemplate, &tooth->GetEntity());
        BracketPlaceholder* placeholder = made ? made->GetComponent<BracketPlaceholder>() : nullptr;
        if (!placeholder) {
            Engine::Log::Error(GetEntity().GetName() + ": the outline template's root lacks a BracketPlaceholder");
            if (made) Engine::Destroy(made);
            // The same template serves all teeth, so the next one would fail too; returning false
            // makes OnTaskStarted end the task.
            return false;
        }
        made->SetName("Bracket-" + tooth->GetEntity().GetName());
        made->GetTransform().SetPosition(tooth->GetPlaceholderPosition());
        // Each tooth draws on its own, so several may want the same kind and some kinds may be
        // wanted by none.
        const BracketPair& pair = *eligible[Engine::Random::Index(eligible.size())];
        placeholder->Init(pair.sprite, pair.index);
        m_placeholders.emplace_back(placeholder);
    }
    Engine::Entity* tray = m_holder ? &m_holder->GetEntity() : nullptr;
    for (const BracketPair& pair : m_bracketPairs) {
        Engine::Entity* made = Engine::Instantiate(*m_viewTemplate, tray);
        BracketView* view = made ? made->GetComponent<BracketView>() : nullptr;
        if (!view) {
            Engine::Log::Error(GetEntity().GetName() + ": the picture template's root lacks a BracketView");
            if (made) Engine::Destroy(made);
            continue;
        }
        made->SetName("BracketKind" + std::to_string(pair.index));
        view->Init(pair.sprite, pair.index);
        m_viewInstances.emplace_back(view);
    }
    return true;
}

void BracketsTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    Swap(m_showNode.Get(), m_hideNode.Get());
    ListenStatic(false);
    ClearHint();
}

void BracketsTaskController::ClearHint() {
    // Covers both stages of a hint: one still waiting is stopped, and one already shown loses its
    // focus.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    m_delayHelperTween = {};
    UnfocusAll();
}

void BracketsTaskController::OnDragStarted(BracketView* view) {
    BracketItem* item = m_bracketItem.Get();
    if (!view || !item || !isActive()) return;
    // Init comes before Pickup so that the drag starts at the picture's place with the right kind
    // and size.
    item->Init(view->sprite(), view->bracketId(), view->worldPosition(), view->scaleMultiplier());
    if (view->fingerId() >= 0)
        item->Pickup(view->fingerId());
    else
        item->Pickup();
    // The kind is copied because the hint runs m_helperDelay later and should not depend on the
    // view. It then focuses and pings the unfinished outlines of that kind.
    const int16_t kind = view->bracketId();
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    m_delayHelperTween = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, kind] {
            m_delayHelperTween = {};
            for (const auto& placeholder : m_placeholders) {
                if (!placeholder || placeholder->isFinished() || placeholder->bracketId() != kind) continue;
                FocusOnController::Instance()->Focus(&placeholder->GetTransform());
                placeholder->Ping();
            }
        },
        m_helperDelay, true);
}

void BracketsTaskController::OnDragEnded(BracketView* view) {
    if (!view) return;
    if (BracketItem* item = m_bracketItem.Get()) {
        // The release lets the outline under the bracket take it.
        item->ForceReleaseWithMove();
        // Switched off only after the release, so that the item touches no outlines while it flies
        // home; OnMoveToDefaultCompleted turns it on again.
        if (Engine::Collider2D* collider = item->collider()) collider->SetEnabled(false);
    }
    view->ToDefault();
    view->Disable();
    Engine::Ref<BracketView> kept(view);
    // The picture refuses presses for half the item's smoothing time: a smoothing of 0.4 gives
    // 0.2. Without an item there is nothing to wait for.
    const float back = m_bracketItem ? 0.5f * m_bracketItem->smoothing() : 0.0f;
    Vorn::DelayedCallHandler::Invoke(
        view,
        [kept] {
            if (kept) kept->SetEnabled(true);
        },
        back, false, true);
    ClearHint();
}

void BracketsTaskController::OnPlaceholderFinished(BracketPlaceholder* placeholder) {
    if (!placeholder) return;
    for (const auto& view : m_viewInstances)
        if (view && view->GetEntity().IsActiveSelf()) view->ToDefault();
    ClearHint();
    ++m_finishedCount;
    const int16_t kind = placeholder->bracketId();
    // The outline just filled already reports isFinished, so it does not count. With two outlines
    // of one kind, the first fill leaves the picture in the tray and the second hides it.
    const bool stillWanted = std::any_of(m_placeholders.begin(), m_placeholders.end(), [kind](const auto& other) {
        return other && !other->isFinished() && other->bracketId() == kind;
    });
    if (!stillWanted)
        for (const auto& view : m_viewInstances)
            if (view && view->bracketId() == kind) view->Hide();
    // Each outline raises Finished once, as it ignores contacts and disables its collider
    // afterwards, so the counter can be compared with the number spawned.
    if (m_finishedCount == static_cast<int>(m_placeholders.size()) && isActive()) FinishTask();
}

}  // namespace Velmora::DentistCabinet
