#pragma once
// Turns touches and the mouse into pointer events on entities: down, up, click, enter, exit,
// potential drag, begin drag, drag, end drag, scroll. Runs in FramePhase::PointerEvents.
//
// Pointers: each direct touch (finger id), the left mouse button (-1) and the right one (-2);
// the mouse is skipped while a touch drives it and touches simulated from the mouse are
// skipped, so one press never arrives twice. Per pointer, everything registered IRaycaster
// returns is ordered (see Raycaster.h) and the first hit is "under" the pointer. Handlers are
// looked up on the hit entity, else its nearest parent with one (EventHandlers.h).
//
// A click is sent when the pointer is released over the entity that took the press and it
// has not moved DragThreshold() pixels or more from where it was pressed; moving that far
// starts a drag (for a drag handler) and cancels the click.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/Raycaster.h"
#include "engine/render/HookSet.h"

namespace Engine {

class EventSystem : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The most recently enabled event system still enabled, or null.
    static EventSystem* Current();
    // Current(), made on a new "EventSystem" entity when there is none.
    static EventSystem& EnsureExists();

    int DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    Entity* SelectedObject() const { return selected_.Get(); }
    // Sends OnDeselect to the old selection and OnSelect to the new one.
    void SetSelectedObject(Entity* entity);

    // Over a UI raycaster's hit (touch: while the finger is down). -1 is the mouse.
    bool IsPointerOverUI(int pointerId = -1) const;
    // Over anything a raycaster hits.
    bool IsPointerOverAny(int pointerId = -1) const;
    // Every hit at the screen point, first hit first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;

    // The live data of a pointer, or null when it is not down / not tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of pointer processing; the hook calls it for the current system.
    void Process();

private:
    PointerEventData& DataFor(int pointerId);
    void UpdateRaycast(PointerEventData& data);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, Entity* newEnter);

    int dragThreshold_ = 8;
    Ref<Entity> selected_;
    std::map<int, PointerEventData> pointers_;
    HookSet hooks_;
    std::vector<RaycastResult> scratch_;
};

}  // namespace Engine
