// The sounds of a draggable item, on the null audio output: picked, a drag loop, released.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/DraggableItemSounds.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace {

using Velmora::DraggableItem2D;
using Velmora::DraggableItemSounds;

// An item whose drag step reports no movement: its drag sound should fade while it rests.
class RestingItem : public DraggableItem2D {
public:
    // As the follow step is replaced by nothing, a test with this item gets by without a main
    // camera.
    void OnDraggedUpdate() override {}
};

class DraggableItemSoundsTest : public MediaTests::MediaFixture {
protected:
    // Item and sounds share one entity. Tests fetch the item back as a DraggableItem2D, which
    // finds the derived RestingItem too.
    template <class Item>
    DraggableItemSounds& Make() {
        Engine::Entity& e = Engine::Entity::Create("Tool");
        e.AddComponent<Item>();
        auto& sounds = e.AddComponent<DraggableItemSounds>();
        sounds.m_pickedClip = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("pick", 0.2f));
        sounds.m_releasedClip = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("drop", 0.2f));
        sounds.m_draggedClip = std::make_shared<Engine::AudioClipAsset>(MediaTests::Clip("slide", 0.5f));
        return sounds;
    }
    // Asks the effects group by clip name, which also finds a loop that the handle in
    // draggedSound() no longer refers to.
    static bool Plays(const char* clip) { return Group(MediaTests::StreamGroup::FX).IsCurrentClip(clip); }
};

TEST_F(DraggableItemSoundsTest, PickingPlaysTheClipAndTheLoopWhichTheReleaseStops) {
    Engine::Entity::Create("Main Camera").AddComponent<Engine::Camera>();  // the drag step follows through it
    DraggableItemSounds& sounds = Make<DraggableItem2D>();
    auto& item = *sounds.GetComponent<DraggableItem2D>();
    item.Pickup();
    harness->Step();
    EXPECT_TRUE(Plays("pick"));
    ASSERT_TRUE(sounds.draggedSound().IsLive());
    // Twice the length of the 0.5 second clip, so a sound that did not loop would have ended.
    harness->Advance(1.0);
    EXPECT_TRUE(sounds.draggedSound().IsLive()) << "the drag sound loops";
    EXPECT_FLOAT_EQ(sounds.draggedSound().Volume(), 1.0f) << "an item dragged every frame keeps the drag sound's volume";
    item.ForceRelease();
    harness->Step();
    EXPECT_FALSE(sounds.draggedSound().IsLive());
    EXPECT_FALSE(Plays("slide"));
    EXPECT_TRUE(Plays("drop"));
}

TEST_F(DraggableItemSoundsTest, TheDragSoundFadesWhileTheItemRestsAndOneLoopPlaysPerItem) {
    DraggableItemSounds& sounds = Make<RestingItem>();
    auto& item = *sounds.GetComponent<DraggableItem2D>();
    item.Pickup();
    harness->Step(4);
    // Four resting frames take off 0.2, or 0.05 a frame. At that rate 30 more would go far below
    // zero, so the exact 0 that follows shows the volume stops there.
    EXPECT_NEAR(sounds.draggedSound().Volume(), 0.8f, 1e-4f);
    harness->Step(30);
    EXPECT_FLOAT_EQ(sounds.draggedSound().Volume(), 0.0f);
    item.ForceRelease();
    // Picked again with no frame in between: if either pickup left its loop behind, the clip would
    // still be playing at the final check.
    item.Pickup();
    item.ForceRelease();
    // Switched off while the item is idle, so the pickup that follows must not start the loop.
    sounds.SetEnabled(false);
    item.Pickup();
    harness->Step();
    EXPECT_FALSE(sounds.draggedSound().IsLive()) << "a disabled companion plays nothing";
    EXPECT_FALSE(Plays("slide"));
}

}  // namespace
