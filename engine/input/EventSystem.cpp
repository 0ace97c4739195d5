/*
 * Turns the frame's touches and mouse state into pointer events on entities. Enabled systems sit
 * on a stack, and in the PointerEvents phase the current one runs Process. For each pointer it
 * raycasts, takes the front hit, then handles press and release, hover and drag in that order,
 * because dragging reads what the press stored. PointerEventData is kept per pointer id between
 * frames: finger ids from 0 up, -1 for the left mouse button and -2 for the right. Handlers may
 * destroy or reselect entities, so references are read again after calls.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr double kMultiClickInterval = 0.3;

std::vector<EventSystem*>& Stack() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* stack = new std::vector<EventSystem*>;
    return *stack;
}

// Compares addresses without touching the object, so it can be asked about a raycaster that no
// longer exists.
bool IsRegistered(const IRaycaster* raycaster) {
    const auto& all = IRaycaster::All();
    return std::find(all.begin(), all.end(), raycaster) != all.end();
}

// Unscaled, so slow motion or a pause in game time does not stretch the multi-click interval.
// Without a runtime it is 0.
double Now() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetTimeState().unscaledTime : 0.0;
}

bool Contains(const std::vector<Ref<Entity>>& list, const Entity* e) {
    for (const auto& r : list)
        if (r.Get() == e) return true;
    return false;
}

}  // namespace

void EventSystem::OnEnable() {
    Stack().push_back(this);
    Input::Attach();
    hooks_.Add(FramePhase::PointerEvents, [this] {
        // Each enabled system hooks the phase, but the test lets one of them process input.
        if (Current() == this) Process();
    });
}

void EventSystem::OnDisable() {
    std::erase(Stack(), this);
    hooks_.RemoveAll();
    // Pressed and hovered entities get no closing events here; the state is simply dropped.
    pointers_.clear();
}

EventSystem* EventSystem::Current() {
    auto& stack = Stack();
    // Searches from the newest end, so the system enabled last wins, and the one below takes over
    // when it is disabled.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return nullptr;
}

EventSystem& EventSystem::EnsureExists() {
    if (EventSystem* current = Current()) return *current;
    return Entity::Create("EventSystem").AddComponent<EventSystem>();
}

void EventSystem::SetSelectedObject(Entity* entity) {
    Entity* old = selected_.Get();
    if (old == entity) return;
    // Stored before the events, so an OnDeselect handler that asks for the selection already sees
    // the new one.
    selected_ = entity;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // An OnDeselect handler may have selected something else or destroyed the entity; then
    // OnSelect is skipped.
    if (entity && selected_.Get() == entity)
        ExecuteEvents::Execute<ISelectHandler>(entity, [](ISelectHandler& h) { h.OnSelect(); });
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    if (!data || !data->pointerCurrentRaycast.IsValid()) return false;
    const IRaycaster* module = data->pointerCurrentRaycast.module;
    // The order matters: the stored hit may outlast its raycaster, so registration is checked
    // before the pointer is used.
    return IsRegistered(module) && module->IsUI();
}

bool EventSystem::IsPointerOverAny(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerCurrentRaycast.IsValid();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
    out.clear();
    // A copy, because a raycaster may register or unregister others while it runs; the check in
    // the loop then skips those that have left.
    std::vector<IRaycaster*> raycasters = IRaycaster::All();
    for (IRaycaster* raycaster : raycasters) {
        if (!IsRegistered(raycaster) || !raycaster->IsRaycasterActive()) continue;
        size_t first = out.size();
        try {
            raycaster->Raycast(data, out);
        } catch (...) {
            LogCurrentException("Raycaster");
            // Drops the partial hits of the raycaster that threw and keeps those found before it.
            out.resize(first);
            continue;
        }
        // Must happen before sorting, which reads the module's camera and priorities.
        for (size_t i = first; i < out.size(); ++i) out[i].module = raycaster;
    }
    std::erase_if(out, [](const RaycastResult& r) { return r.entity == nullptr; });
    // Stable, so full ties keep the order in which the raycasters were registered.
    std::stable_sort(out.begin(), out.end(), RaycastComesFirst);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> out;
    RaycastAll(data, out);
    return out;
}

PointerEventData& EventSystem::DataFor(int pointerId) {
    // Creates an entry just for a new id; a known pointer keeps its press, hover and click state
    // from earlier frames.
    auto [it, created] = pointers_.try_emplace(pointerId);
    if (created) it->second.pointerId = pointerId;
    return it->second;
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
    RaycastAll(data, scratch_);
    data.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
}

void EventSystem::Process() {
    // Touches the mouse simulates are skipped: the mouse pointer already stands for them.
    std::set<int> seen;
    for (const Touch& touch : Input::Touches()) {
        if (touch.type == TouchType::Simulated) continue;
        seen.insert(touch.fingerId);
        PointerEventData& data = DataFor(touch.fingerId);
        data.used = false;
        data.button = PointerButton::Left;
        // A new touch has no earlier position to measure from, so the difference would be a false
        // jump.
        data.delta = touch.phase == TouchPhase::Began ? Vector2::Zero() : touch.position - data.position;
        data.position = touch.position;
        UpdateRaycast(data);
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPress(data, pressed, released, true);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            pointers_.erase(touch.fingerId);
        }
        if (!IsActiveAndEnabled()) return;  // a handler turned the system off
    }
    // Fingers that vanished without an end (input reset): forget them.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Negative ids are the mouse pointers, which never appear in seen and must survive this
        // sweep.
        if (it->first >= 0 && !seen.count(it->first)) it = pointers_.erase(it);
        else ++it;
    }

    // While touches drive the mouse, handling both would raise events twice for one finger.
    if (Input::IsMouseFromTouch()) return;
    Vector2 mouse = Input::MousePosition();
    PointerEventData& left = DataFor(-1);
    left.used = false;
    left.button = PointerButton::Left;
    left.delta = mouse - left.position;
    left.position = mouse;
    UpdateRaycast(left);
    ProcessPress(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    ProcessMove(left);
    ProcessDrag(left);
    // Both buttons share one position, so the right pointer reuses this hit instead of casting
    // again.
    const RaycastResult current = left.pointerCurrentRaycast;

    PointerEventData& right = DataFor(-2);
    right.used = false;
    right.button = PointerButton::Right;
    right.delta = mouse - right.position;
    right.position = mouse;
    right.pointerCurrentRaycast = current;
    ProcessPress(right, Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1), false);
    ProcessDrag(right);

    Vector2 scroll = Input::MouseScrollDelta();
    if (scroll.SqrMagnitude() > 0.0f) {
        PointerEventData& data = DataFor(-1);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current.entity.Get(), [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

// Press and release are separate steps, not alternatives: a mouse button that goes down and up
// within one frame gets down, up and click in turn.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    Entity* over = data.pointerCurrentRaycast.entity.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Pressing anywhere outside the selected entity clears the selection; pressing a child
        // whose nearest select handler is the selected entity keeps it. A press does not select
        // anything by itself.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedObject(nullptr);
        // A finger does not hover before it lands, so enter is sent here to come ahead of pointer
        // down.
        if (isTouch && !(data.pointerEnter == over)) HandleEnterExit(data, over);

        Entity* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // With no down handler, the nearest click handler becomes the pressed entity, so
        // components that implement just the click still work.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        double now = Now();
        // Measured from the previous press, not the first: presses on one entity at 1.00, 1.25 and
        // 1.50 count 1, 2, 3, and the next at 5.00 starts again at 1.
        if (newPressed && data.lastPress == newPressed && now - data.clickTime < kMultiClickInterval)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        // Looked up apart from the press target, so a button inside a draggable list gives the
        // button as pointerPress and the list as pointerDrag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (Entity* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        // Goes to the pressed entity even when the pointer has since moved off it.
        if (Entity* press = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        Entity* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // Read again, since the up handler may have destroyed the entity. A click also needs the
        // release to resolve to the same click handler and the pointer to have stayed within the
        // drag threshold.
        Entity* press = data.pointerPress.Get();
        if (press && press == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        data.eligibleForClick = false;
        // Must be saved before the reset below; the next press compares against it to count
        // clicks.
        data.lastPress = data.pointerPress;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // Sent just when a drag really began, and after up and click.
        if (Entity* drag = data.pointerDrag.Get(); drag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag.Reset();
        if (isTouch) {
            HandleEnterExit(data, nullptr);
        } else if (!(data.pointerEnter == over)) {
            // Passing null first empties the whole hover chain, so parents shared by the old and
            // new entity get an exit and then an enter.
            HandleEnterExit(data, nullptr);
            HandleEnterExit(data, over);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleEnterExit(data, data.pointerCurrentRaycast.entity.Get()); }

void EventSystem::ProcessDrag(PointerEventData& data) {
    const float threshold = static_cast<float>(dragThreshold_);
    // Straight-line distance from the press point, compared in squares: with a threshold of 10, an
    // offset of (6, 8) gives 100 and counts as beyond.
    const bool beyond = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
    // Done before looking for a drag target, so moving too far cancels the click even where
    // nothing can be dragged.
    if (data.eligibleForClick && beyond) data.eligibleForClick = false;
    Entity* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    // Runs once per drag. The press sets useDragThreshold to true before
    // OnInitializePotentialDrag, so a handler that clears it there makes the drag begin on the
    // first movement.
    if (!data.dragging && (!data.useDragThreshold || beyond)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // Once the drag belongs to another entity, the pressed one is let go with an up and no click:
    // dragging a list by one of its buttons does not click the button.
    if (Entity* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    if (Entity* target = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the old entity to newEnter. hovered lists the entities that were entered,
// parents included, so each can be sent its exit later even if the innermost one is gone.
void EventSystem::HandleEnterExit(PointerEventData& data, Entity* newEnter) {
    // Full exit: the pointer left everything, or the entity it was over no longer exists and there
    // is no chain to compare.
    if (!newEnter || !data.pointerEnter) {
        // Innermost first: the hovered entity, then up its parents, then anything left over.
        std::vector<Entity*> order;
        for (Entity* e = data.pointerEnter.Get(); e; e = e->GetParent())
            if (Contains(data.hovered, e)) order.push_back(e);
        for (auto& ref : data.hovered)
            if (Entity* e = ref.Get(); e && std::find(order.begin(), order.end(), e) == order.end()) order.push_back(e);
        // Held as references so that an entity destroyed by an earlier exit handler is skipped.
        std::vector<Ref<Entity>> targets(order.begin(), order.end());
        data.hovered.clear();
        for (auto& ref : targets)
            if (Entity* e = ref.Get())
                ExecuteEvents::Execute<IPointerExitHandler>(e, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter == newEnter && data.pointerEnter) return;

    // The deepest entity both chains share keeps its hover: only what was left or entered changes.
    Entity* common = nullptr;
    if (Entity* old = data.pointerEnter.Get()) {
        for (Entity* a = old; a && !common; a = a->GetParent())
            for (Entity* b = newEnter; b; b = b->GetParent())
                if (a == b) {
                    common = a;
                    break;
                }
        // With old chain A > B > C and new chain A > B > D, the shared entity is B: C gets the
        // exit, D the enter, and A and B hear nothing.
        for (Entity* e = old; e && e != common; e = e->GetParent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(e, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            // Also clears out entries whose entity has been destroyed.
            std::erase_if(data.hovered, [e](const Ref<Entity>& r) { return r.Get() == e || r.Get() == nullptr; });
        }
    }
    data.pointerEnter = newEnter;
    for (Entity* e = newEnter; e && e != common; e = e->GetParent()) {
        // Prevents a second enter for an entity that is still marked as hovered.
        if (Contains(data.hovered, e)) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(e, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(e);
    }
}

}  // namespace Engine
