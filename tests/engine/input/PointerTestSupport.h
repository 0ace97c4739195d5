/*
 * Builds a small scene in which tests drive the pointer and then read what reached the entities as
 * a list of strings. PointerScene sets up display, camera, raycaster and event system, and Box
 * adds entities whose Recorder appends "name:event" to the shared journal. Entries keep their
 * order of arrival, so whole sequences can be compared. World y and pixel y grow the same way:
 * At(1, 2) gives 160 + 24 = 184 and 120 + 48 = 168.
 */
#pragma once
// A headless 320x240 scene with a 2D camera (one unit = 24 pixels, origin at the centre), an
// event system, a shape raycaster and a recorder of pointer events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/MouseMessages.h"
#include "engine/input/PointerShape2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"

namespace PointerTest {

using namespace Engine;
using Journal = std::vector<std::string>;

class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    Journal* journal = nullptr;
    // The journal must be set before the first event, since it is used without a null check.
    void Note(const char* what) { journal->push_back(GetEntity().GetName() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Only clicks, to check that a handler up the hierarchy receives them.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    Journal* journal = nullptr;
    void OnPointerClick(PointerEventData& data) override {
        // Notes the handling entity first and the entity under the pointer second: a click on
        // child "b" handled by parent "a" reads "a:click@b".
        journal->push_back(GetEntity().GetName() + ":click@" + data.pointerCurrentRaycast.entity->GetName());
    }
};

struct PointerScene {
    // Declared first because the driver below is built from it; members are destroyed in reverse
    // order, so it also goes last.
    Testing::Harness harness;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
    EventSystem* events = nullptr;
    Testing::InputDriver driver{harness};
    Journal journal;

    PointerScene() {
        // Input state is static and outlives a scene, so it is reset here and again in the
        // destructor to keep one test's settings out of the next.
        Input::Reset();
        Input::SetSimulateTouchWithMouse(true);
        Input::SetMultiTouchEnabled(true);
        DisplayOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        display = Display::Open(options);
        auto& cam = Entity::Create("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        cam.AddComponent<ColliderRaycaster>();
        events = &EventSystem::EnsureExists();
    }
    ~PointerScene() {
        // Closes the display while the harness still exists.
        display.reset();
        Input::Reset();
    }

    // A 1x1 box at the position (24x24 pixels), drawn with the order.
    Entity& Box(const std::string& name, Vector3 position, int order = 0, Entity* parent = nullptr, bool record = true) {
        auto& e = Entity::Create(name, parent);
        e.GetTransform().SetPosition(position);
        e.AddComponent<PointerShape2D>().SetBox({1, 1});
        auto& r = e.AddComponent<SpriteRenderer>();
        r.SetSortingOrder(order);
        // With record false the box can still be hit but writes nothing to the journal.
        if (record) e.AddComponent<Recorder>().journal = &journal;
        return e;
    }

    // Screen pixel of a world point.
    static Vector2 At(float x, float y) { return {160 + x * 24, 120 + y * 24}; }
};

}  // namespace PointerTest
