/*
 * Walks through the visit's tasks: MoveNext picks the next task that has an instrument key and
 * fills the pooled views, and ShowItems flies them out. A tap travels through the static clicked
 * event to OnItemSelected, and Choose stores the skin, starts the hiding and sends a copy to the
 * case. OnHideComplete calls MoveNext again, until no task is left and the scene finishes. The
 * toggle state and one shared delayed call keep showing and hiding from overlapping. Start has to
 * build the views before MoveNext can fill them.
 */
#include "game/kit/SkinController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/DelayedCallHandler.h"
#include "game/foundation/InputRelays.h"

namespace Velmora::SuitCaseCollect {

namespace {
// A pose without a scale override counts as 1, so the instrument's own factor decides alone: no
// override and a pair scale of 0.8 give 0.8.
Engine::Vector3 PoseScale(const TransformParams& pose) {
    return pose.Has(TransformOverrides::Scale) ? pose.scale : Engine::Vector3::One();
}
}  // namespace

// ---- the variant view ----

Engine::Event<int>& SkinView::clicked() {
    // One event shared by all views and created on first use. A listener hears taps from every
    // view and has just the index to tell them apart.
    static Engine::Event<int> event;
    return event;
}

void SkinView::Awake() {
    auto* relay = GetEntity().GetComponent<MouseCallbackProvider>();
    if (!relay) relay = &GetEntity().AddComponent<MouseCallbackProvider>();
    relay->mouseClick.Add(Engine::Event<>::Handler::Bind(this, &SkinView::OnTapped));
}

void SkinView::OnDestroy() { KillTweens(); }

// Rotation and scale act on the renderer's transform while MoveTo moves the whole entity. Without
// a renderer, all three fall on the entity.
Engine::Transform& SkinView::SpriteTransform() const {
    return m_renderer ? m_renderer->GetEntity().GetTransform() : GetEntity().GetTransform();
}

void SkinView::MoveTo(const Engine::Vector3& world, float time) {
    m_moveTween.Kill();
    m_moveTween = m_moveParams.Fill(Engine::Tweens::Move(GetEntity().GetTransform(), world, time));
}

void SkinView::RotateSpriteTo(const Engine::Vector3& euler, float time) {
    m_rotateTween.Kill();
    m_rotateTween = m_rotateParams.Fill(Engine::Tweens::Rotate(SpriteTransform(), euler, time));
}

void SkinView::ScaleSpriteTo(const Engine::Vector3& scale, float time) {
    m_scaleTween.Kill();
    m_scaleTween = m_scaleParams.Fill(Engine::Tweens::Scale(SpriteTransform(), scale, time));
}

void SkinView::KillTweens() {
    m_moveTween.Kill();
    m_rotateTween.Kill();
    m_scaleTween.Kill();
}

void SkinView::Fill(int index, const std::shared_ptr<Engine::Sprite>& icon, const std::shared_ptr<Engine::Sprite>& lock) {
    m_index = index;
    if (m_renderer) m_renderer->SetSprite(icon);
    if (m_additionalRenderer) {
        m_additionalRenderer->SetSprite(lock);
        // Views are reused for the next instrument, so a null lock must switch this renderer off
        // or the earlier lock could stay visible.
        m_additionalRenderer->SetEnabled(lock != nullptr);
    }
}

// ---- the controller ----

void SkinController::Awake() {
    // The list screen is a second way to end the scene, next to MoveNext running out of tasks.
    if (m_skinManager) m_skinManager->finished.AddListener([this] { FinishScene(); }, this);
}

void SkinController::OnEnable() {
    // The handler is kept in a member because OnDisable has to remove the same one. The event is
    // static and outlives this controller, so the two calls must stay paired.
    m_clickHandler = Engine::Event<int>::Handler::Bind(this, &SkinController::OnItemSelected);
    SkinView::clicked().Add(m_clickHandler);
}

void SkinController::OnDisable() { SkinView::clicked().Remove(m_clickHandler); }

void SkinController::OnDestroy() {
    // The pending call captures this controller, so it is stopped before the base class tears
    // down.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayedCall);
    BaseSceneController::OnDestroy();
}

void SkinController::Start() {
    m_currentItemIndex = -1;
    m_database = ItemDatabase::GetInstance();
    if (!m_database) {
        Engine::Log::Error(
            "Some dummy deleted or forgot to create ItemDatabase and build/released the game. Revert changes in commit or "
            "fill database.");
        // Without a database no views are made and no sequence starts.
        return;
    }
    // One instrument is shown at a time, so the pool needs the largest variant count, not the sum:
    // instruments with 3, 5 and 4 variants need 5 views.
    int needed = 0;
    for (const ItemControllerPair& pair : m_itemPairs)
        if (const ItemEntry* entry = m_database->FindEntry(pair.key)) needed = std::max(needed, entry->variantsLength());
    // Too few positions is logged but not fatal, as ShowItems cuts its count to fit: 5 variants
    // with 4 positions show 4.
    if (static_cast<int>(m_itemPositions.size()) < needed)
        Engine::Log::Error(GetEntity().GetName() + ": There is not enough positions for all skins (" +
                           std::to_string(m_itemPositions.size()) + " < " + std::to_string(needed) +
                           ") in 'm_itemPositions' array.\nExpand it, otherwise some skins would not be shown.");
    if (m_viewTemplate) {
        for (int i = 0; i < needed; ++i) {
            Engine::SpawnOptions options;
            options.parent = &GetEntity();
            // Views wait inactive at the start position until ShowItems switches them on.
            options.active = false;
            Engine::Entity* made = Engine::Instantiate(*m_viewTemplate, options);
            SkinView* view = made ? made->GetComponent<SkinView>() : nullptr;
            if (!view) {
                Engine::Log::Error(GetEntity().GetName() + ": the view template has no SkinView");
                break;
            }
            made->GetTransform().SetLocalPosition(m_startPosition);
            made->SetName("View" + std::to_string(i));
            view->m_index = i;
            m_skinViews.push_back(view);
        }
    }
    // A visit found in the buffer wins over the default one. If both are null, StartSequence warns
    // and does nothing.
    if (m_startOnAwake) {
        Engine::Ref<DentistTask> visit = BufferedVisit();
        StartSequence(visit ? visit : m_defaultTask);
    }
}

void SkinController::StartSequence(const Engine::Ref<DentistTask>& visit) {
    // Nothing here resets m_currentTask, so a controller accepts one visit and refuses a second
    // call.
    if (m_currentTask) {
        Engine::Log::Error("Attempt to call method while animated sequence started. Probably m_startOnAwake checkbox is enabled?");
        return;
    }
    if (!visit) {
        Engine::Log::Warning("Attempt to assign null to current task and start sequence.");
        return;
    }
    m_currentTask = visit;
    if (m_skinManager) m_skinManager->GetTask(visit);
    m_currentCaseIndex = 0;
    // One before the first task, because MoveNext steps forward before it looks.
    m_currentTaskIndex = -1;
    // Each choice takes the next place in the case, so the places needed equal the tasks that have
    // a pair: 3 of 4 tasks with a pair need 3.
    int count = 0;
    for (int i = 0; i < visit->taskCount(); ++i)
        if (Contains(visit->GetTask(i).type)) ++count;
    if (static_cast<int>(m_casePositions.size()) < count)
        Engine::Log::Error(GetEntity().GetName() + ": There is not enough positions for all skins (" +
                           std::to_string(m_casePositions.size()) + " < " + std::to_string(count) +
                           ") in 'm_casePositions' array.\nExpand it, otherwise some instrument skin selections will be "
                           "skipped.");
    // Goes task by task, so a type that occurs twice in the visit asks for its key twice.
    if (m_createInstrumentShadows && m_skinManager) {
        for (int i = 0; i < visit->taskCount(); ++i) {
            const std::string key = GetKeyByType(visit->GetTask(i).type);
            if (!key.empty()) m_skinManager->CreateButton(key);
        }
    }
}

// The first pair with the type wins. An empty result means the task needs no instrument here, and
// callers skip it.
std::string SkinController::GetKeyByType(DentistTaskType type) const {
    for (const ItemControllerPair& pair : m_itemPairs)
        if (pair.taskType == type) return pair.key;
    return {};
}

float SkinController::GetScaleByKey(const std::string& key) const {
    for (const ItemControllerPair& pair : m_itemPairs)
        if (pair.key == key) return pair.scale;
    // An unknown key gets the neutral factor.
    return 1.0f;
}

bool SkinController::Contains(DentistTaskType type) const {
    return std::any_of(m_itemPairs.begin(), m_itemPairs.end(), [type](const auto& pair) { return pair.taskType == type; });
}

// Null until MoveNext has picked a key, without a database, or when the lookup finds nothing, so
// callers test the result.
const ItemEntry* SkinController::CurrentEntry() const {
    return m_database && !m_currentKey.empty() ? m_database->FindEntry(m_currentKey) : nullptr;
}

bool SkinController::MoveNext() {
    if (!m_currentTask) return false;
    // Forgets the last choice, so Choose does nothing until a view of the new set is tapped.
    m_currentItemIndex = -1;
    // Continues after the last task handled. If task 0 has no key and tasks 1 and 2 have one, the
    // first call stops at 1, the second at 2, and the third reaches 3 and finishes.
    for (++m_currentTaskIndex; m_currentTaskIndex < m_currentTask->taskCount(); ++m_currentTaskIndex) {
        const std::string key = GetKeyByType(m_currentTask->GetTask(m_currentTaskIndex).type);
        if (key.empty()) continue;
        const ItemEntry* entry = m_database ? m_database->FindEntry(key) : nullptr;
        if (!entry) {
            Engine::Log::Info(kKeyNotFound);
            // This false differs from the one at the end: the key has no entry, and the scene is
            // not finished.
            return false;
        }
        // Must be set before ShowItems, which finds its entry and scale through this key.
        m_currentKey = key;
        for (int i = 0; i < entry->variantsLength() && i < static_cast<int>(m_skinViews.size()); ++i) {
            const ItemSkinEntry& skin = entry->GetSkin(i);
            if (SkinView* view = m_skinViews[static_cast<size_t>(i)].Get())
                view->Fill(i, skin.sprite(), ItemLockData::IconFor(skin.lockType()));
        }
        ShowItems();
        return true;
    }
    // Listeners are told before the scene is finished.
    finished.Invoke();
    FinishScene();
    return false;
}

// Keeps at most one completion pending, so an interrupted show cannot later mark itself as shown.
// The delay equals the tween time, so the callback comes when the movement is due to end.
void SkinController::ReplaceDelayedCall(void (SkinController::*call)()) {
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayedCall);
    m_delayedCall = Vorn::DelayedCallHandler::DelayedCallScaled([this, call] { (this->*call)(); }, m_animationTime, true, this);
}

void SkinController::ShowItems() {
    if (m_state == ToggleState::Showing || m_state == ToggleState::Shown) return;
    const ItemEntry* entry = CurrentEntry();
    if (!entry) return;
    // Showing may cut a hide short. The running tweens are stopped here, and replacing the delayed
    // call below also drops OnHideComplete, so the sequence does not advance.
    if (m_state == ToggleState::Hiding)
        for (auto& view : m_skinViews)
            if (view) view->KillTweens();
    m_state = ToggleState::Showing;
    const float pairScale = GetScaleByKey(m_currentKey);
    // The smallest of the three keeps both index accesses below in range: 5 variants, 4 positions
    // and 6 views give 4.
    const int count = std::min({entry->variantsLength(), static_cast<int>(m_itemPositions.size()),
                                static_cast<int>(m_skinViews.size())});
    for (int i = 0; i < count; ++i) {
        SkinView* view = m_skinViews[static_cast<size_t>(i)].Get();
        if (!view) continue;
        const TransformParams& pose = m_itemPositions[static_cast<size_t>(i)];
        view->GetEntity().SetActive(true);
        view->MoveTo(pose.position, m_animationTime);
        // A pose without a rotation override leaves the sprite's rotation as it is.
        if (pose.Has(TransformOverrides::Rotation)) view->RotateSpriteTo(pose.rotation.EulerAngles(), m_animationTime);
        view->ScaleSpriteTo(PoseScale(pose) * pairScale, m_animationTime);
        view->SetEnabled(false);
    }
    ReplaceDelayedCall(&SkinController::OnShowComplete);
    itemsStartedShowing.Invoke();
}

void SkinController::OnShowComplete() {
    // State and handle are updated before the event, because a listener may call HideItems: it
    // needs to see Shown, and clearing the handle afterwards would lose the new call.
    m_state = ToggleState::Shown;
    m_delayedCall = {};
    itemsShown.Invoke();
}

void SkinController::HideItems() {
    if (m_state == ToggleState::Hidden || m_state == ToggleState::Hiding) return;
    const ItemEntry* entry = CurrentEntry();
    if (m_state == ToggleState::Showing)
        for (auto& view : m_skinViews)
            if (view) view->KillTweens();
    m_state = ToggleState::Hiding;
    // Without an entry no view moves, but the delay and both hiding events still run.
    const int count = entry ? std::min(entry->variantsLength(), static_cast<int>(m_skinViews.size())) : 0;
    // The start position is local to this entity, the views' parent, while MoveTo takes world
    // coordinates, so it is converted to bring views back to where Start put them.
    const Engine::Vector3 home = GetEntity().GetTransform().TransformPoint(m_startPosition);
    for (int i = 0; i < count; ++i)
        if (SkinView* view = m_skinViews[static_cast<size_t>(i)].Get()) view->MoveTo(home, m_animationTime);
    ReplaceDelayedCall(&SkinController::OnHideComplete);
    itemsStartedHiding.Invoke();
}

void SkinController::OnHideComplete() {
    m_state = ToggleState::Hidden;
    m_delayedCall = {};
    // Listeners hear that the old set is gone before MoveNext changes the key and brings out the
    // next one.
    itemsHidden.Invoke();
    MoveNext();
}

void SkinController::OnItemSelected(int index) {
    // Taps are ignored while the set is moving, so a choice cannot be made halfway through a show
    // or hide.
    if (m_state == ToggleState::Showing || m_state == ToggleState::Hiding || TapsBlocked()) return;
    const ItemEntry* entry = CurrentEntry();
    if (!entry) return;
    if (index < 0 || index >= entry->variantsLength()) {
        Engine::Log::Error("Index was out of bounds of array when selected an item (" + std::to_string(index) + " > " +
                           std::to_string(entry->variantsLength()) + ").");
        return;
    }
    // Stored before the reward request, because Choose takes no argument and reads the index from
    // here when the reward completes.
    m_currentItemIndex = index;
    if (EffectiveLock(entry->GetSkin(index).lockType()) == ItemLockType::Rewarded) {
        RequestRewarded(this, &SkinController::OnRewardedComplete, &SkinController::OnRewardedCanceled);
        return;
    }
    Choose();
}

void SkinController::Choose() {
    const ItemEntry* entry = CurrentEntry();
    // Checked again because a reward may complete long after the tap, and MoveNext may have reset
    // the index to -1 by then.
    if (!entry || m_currentItemIndex < 0 || m_currentItemIndex >= entry->variantsLength()) return;
    SkinView* view = m_currentItemIndex < static_cast<int>(m_skinViews.size())
                         ? m_skinViews[static_cast<size_t>(m_currentItemIndex)].Get()
                         : nullptr;
    if (view) view->SetEnabled(false);
    StoreChoice(m_currentKey, entry->GetSkin(m_currentItemIndex));
    HideItems();
    // The chosen view vanishes instead of flying home with the others, since the copy made next
    // takes its place and goes to the case.
    if (view) view->GetEntity().SetActive(false);
    CreateAndAnimateSelectedItem(m_currentItemIndex, m_currentCaseIndex);
    // Advances even when no copy could be made, so case places stay in step with the choices.
    ++m_currentCaseIndex;
}

void SkinController::OnRewardedComplete() { Choose(); }

// Nothing is stored and the set is not hidden, so the player can tap the same or another variant
// again.
void SkinController::OnRewardedCanceled() {
    UI::PopupPanelManager::ShowPanel(UI::PopupPanelType::RewardedCanceled);
    if (m_currentItemIndex >= 0 && m_currentItemIndex < static_cast<int>(m_skinViews.size()))
        if (SkinView* view = m_skinViews[static_cast<size_t>(m_currentItemIndex)].Get()) view->SetEnabled(true);
}

void SkinController::CreateAndAnimateSelectedItem(int itemPositionIndex, int casePositionIndex) {
    // One copy flies at a time; a request made during a flight is dropped.
    if (m_flyingCopy) return;
    if (itemPositionIndex < 0 || itemPositionIndex >= static_cast<int>(m_itemPositions.size())) {
        Engine::Log::Error("Index out of range for 'itemPositionIndex': " + std::to_string(itemPositionIndex));
        return;
    }
    // A missing case place costs just the flight, as Choose has already stored the skin.
    if (casePositionIndex < 0 || casePositionIndex >= static_cast<int>(m_casePositions.size())) {
        Engine::Log::Error("Index out of range for 'casePositionIndex': " + std::to_string(casePositionIndex));
        return;
    }
    if (!m_movableTemplate) return;
    Engine::Entity* copy = Engine::Instantiate(*m_movableTemplate, &GetEntity());
    if (!copy) return;
    copy->SetName("Chosen" + std::to_string(casePositionIndex));
    const float pairScale = GetScaleByKey(m_currentKey);
    const TransformParams& from = m_itemPositions[static_cast<size_t>(itemPositionIndex)];
    const TransformParams& to = m_casePositions[static_cast<size_t>(casePositionIndex)];
    Engine::Transform& transform = copy->GetTransform();
    // The copy is a child of this entity, so both poses are applied as local ones, from the
    // variant's place to the case's.
    transform.SetLocalPosition(from.position);
    if (from.Has(TransformOverrides::Rotation)) transform.SetLocalRotation(from.rotation);
    transform.SetLocalScale(PoseScale(from) * pairScale);
    if (auto* renderer = copy->GetComponent<Engine::SpriteRenderer>()) {
        SkinView* view = itemPositionIndex < static_cast<int>(m_skinViews.size())
                             ? m_skinViews[static_cast<size_t>(itemPositionIndex)].Get()
                             : nullptr;
        // Takes the picture the view is showing, so the copy matches what was tapped.
        if (view && view->sprite()) renderer->SetSprite(view->sprite()->GetSprite());
    }
    m_flyingCopy = copy;
    // Landing clears the reference without destroying the copy, which stays in the case and lets
    // the next one fly.
    Engine::Tweens::LocalMove(transform, to.position, m_animationTime).OnComplete([this] { m_flyingCopy = nullptr; });
    if (to.Has(TransformOverrides::Rotation))
        Engine::Tweens::LocalRotate(transform, to.rotation.EulerAngles(), m_animationTime);
    Engine::Tweens::Scale(transform, PoseScale(to) * pairScale, m_animationTime);
}

// ---- sounds ----

void SkinControllerSounds::OnEnable() {
    if (!m_controller) return;
    // Events without a node get no listener. Each subscription is remembered with its event, so
    // OnDisable can remove exactly what was added.
    auto listen = [this](Engine::EventList<>& event, const Engine::Ref<Doable::VornSoundNode>& node) {
        if (!node) return;
        Engine::Ref<Doable::VornSoundNode> target = node;
        m_subscriptions.push_back({&event, event.AddListener([target] {
                                        if (target) target->Do();
                                    }, this)});
    };
    listen(m_controller->itemsStartedShowing, m_itemsShowingNode);
    listen(m_controller->itemsStartedHiding, m_itemsHidingNode);
    listen(m_controller->itemsShown, m_itemsShownNode);
    listen(m_controller->itemsHidden, m_itemsHiddenNode);
    listen(m_controller->finished, m_finishedNode);
}

void SkinControllerSounds::OnDisable() {
    // The stored pointers lead into the controller, so they are followed only while it exists.
    if (m_controller)
        for (auto& [event, handler] : m_subscriptions) event->RemoveListener(handler);
    // Emptied in either case, so enabling again starts from a fresh list.
    m_subscriptions.clear();
}

}  // namespace Velmora::SuitCaseCollect
