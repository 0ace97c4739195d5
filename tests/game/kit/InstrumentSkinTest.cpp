// Tray instruments dressed in the instrument-table kit's choices, pressed and dragged with a
// finger: the base part dressed and placed, following the finger, back on the tray when let
// go; the injector's and nippers' blocks of sprites and poses, the saliva tube's second part,
// and the seal material pressed by the sealing probe's head.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/InstrumentSkin.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

using namespace Velmora;

// The texture is made in memory, so no resource file is needed. The name is given to the sprite as
// well, because it is what Shown reads back and the tests compare.
std::shared_ptr<Engine::Sprite> Named(const std::string& name) {
    auto texture = std::make_shared<Engine::Texture>(4, 4, name);
    return Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {}, name);
}

// Each name ends in the sprite's own index, counted from 0, so a picture tells which list place it
// came from: Sprites("skin", 4) gives skin0 to skin3, and a chosen index of 2 must show "skin2".
std::vector<std::shared_ptr<Engine::Sprite>> Sprites(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<Engine::Sprite>> list;
    for (int i = 0; i < count; ++i) list.push_back(Named(prefix + std::to_string(i)));
    return list;
}

// A null renderer and a renderer without a sprite both read as "nothing", so callers need no null
// check. Whether the renderer is enabled is not looked at: one that is switched off still gives
// its sprite's name, which is why the tests check IsEnabled separately.
std::string Shown(const Engine::SpriteRenderer* renderer) {
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetName() : "nothing";
}

class InstrumentSkinTest : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        KitTests::RegisterTypesOnce();
        DragFixture::SetUp();
        chosen.clear();
        changed = 0;
        // The event is reached through the class and not through an instrument, so it is shared by
        // the tests of the process. The handler captures this fixture and has to be taken off
        // again in TearDown, or a later test's dressing would call into a fixture that is gone.
        InstrumentSkin::SkinChanged().Add(onChanged);
    }
    void TearDown() override {
        InstrumentSkin::SkinChanged().Remove(onChanged);
        DragFixture::TearDown();
    }

    // A tray instrument at (-2, -2) showing its icon, with a base part (sprite, collider, drag
    // helper) beside it on the tray; the skin of type T is built inactive so fields can be set.
    template <class T = InstrumentSkin>
    T& Instrument(TypeObject type, bool iconized = true) {
        Engine::Entity& part = Engine::Entity::Create("BasePart");
        part.AddComponent<Engine::SpriteRenderer>();
        part.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
        base = &part.AddComponent<FingerBasePart>();
        // The field is written directly, so no setter code runs while the part is still being put
        // together.
        base->_isOnTray = true;
        part.AddComponent<DragHelper>();
        part.SetActive(false);

        Engine::Entity& tray = Engine::Entity::Create("Tray");
        tray.GetTransform().SetPosition({-2, -2, 0});
        // The tray stays inactive when this helper returns. The caller sets whatever else the skin
        // needs, then activates the entity and steps the harness before pressing.
        tray.SetActive(false);
        tray.AddComponent<Engine::SpriteRenderer>().SetSprite(trayIcon);
        tray.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
        T& skin = tray.AddComponent<T>();
        // The skin gets the address of the fixture's list and not a copy, so a test can assign
        // chosen before or after this call and the skin reads the new content.
        skin._skinList = &chosen;
        // base is overwritten by each call, so after a second call it means the newer part, while
        // the earlier skin keeps the part it was given here.
        skin.basePart = Engine::Ref<BasePartSkinable>(base);
        skin.isIconized = iconized;
        skin._typeInstrument = type;
        skin._skinsInstruments = Sprites("skin", 4);
        return skin;
    }
    Engine::SpriteRenderer* Renderer(Engine::Entity& e) { return e.GetComponent<Engine::SpriteRenderer>(); }

    std::vector<SkinInstruments> chosen;
    std::shared_ptr<Engine::Sprite> trayIcon = Named("trayIcon");
    FingerBasePart* base = nullptr;
    // Declared before onChanged because members are initialised in declaration order and the
    // handler's initialiser takes this object's address.
    Engine::Object counter{"counter"};
    int changed = 0;
    Engine::Event<InstrumentSkin*>::Handler onChanged =
        Engine::Event<InstrumentSkin*>::Handler::Lambda([this](InstrumentSkin*) { ++changed; }, &counter);
};

TEST_F(InstrumentSkinTest, APressedTrayInstrumentIsDressedPlacedAndDraggedThenGoesBackToItsIcon) {
    // The probe's entry comes first on purpose: a lookup that took the first entry instead of
    // matching the type would show "skin1" on the drill.
    chosen = {{1, TypeObject::Probe}, {2, TypeObject::Drill}};
    InstrumentSkin& drill = Instrument(TypeObject::Drill);
    drill.GetEntity().SetActive(true);
    h.Step();
    Engine::Entity& part = base->GetEntity();

    Down(Px(-2, -2));
    EXPECT_TRUE(part.IsActiveInHierarchy());
    EXPECT_TRUE(drill.isReskined);
    EXPECT_EQ(Shown(Renderer(part)), "skin2") << "the drill's chosen skin, not the probe's";
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(base->IsOnTray()) << "taken off the tray by the finger";
    EXPECT_TRUE(part.GetComponent<Engine::BoxCollider2D>()->IsEnabled());

    MoveTo(Px(1, 2));
    MoveTo(Px(2, 3));
    // The press landed on the tray's centre, so there is no grab offset to allow for: the part's
    // centre must end at the finger's last point, (2, 3), within 0.05 units.
    EXPECT_NEAR(part.GetTransform().Position().x, 2.0f, 0.05f);
    EXPECT_NEAR(part.GetTransform().Position().y, 3.0f, 0.05f);

    Up(Px(2, 3));
    EXPECT_TRUE(base->IsOnTray());
    EXPECT_FALSE(part.IsActiveInHierarchy()) << "an iconized instrument puts its part away";
    EXPECT_FALSE(drill.isReskined);
    EXPECT_FALSE(Renderer(part)->IsEnabled());
    EXPECT_EQ(Shown(Renderer(drill.GetEntity())), "trayIcon");

    // Pressed again it is dressed again, at the instrument's spot.
    Down(Px(-2, -2));
    // The count goes from 1 to 2 over a release and a second press, so putting the part away did
    // not raise the event; only the dressing did.
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(Renderer(part)->IsEnabled());
    // The part was let go at x = 2, so reading -2 here shows that the press placed it at the
    // instrument again and did not leave it where it was dropped.
    EXPECT_NEAR(part.GetTransform().Position().x, -2.0f, 0.05f);
    Up(Px(-2, -2));
}

TEST_F(InstrumentSkinTest, APressWhileThePartIsOffTheTrayShowsItUndressedAndAPartWithoutIconStaysOut) {
    chosen = {{3, TypeObject::Spray}};
    InstrumentSkin& spray = Instrument(TypeObject::Spray, false);
    // With the part marked as off the tray, the press still activates it, but the dressing is
    // skipped: no sprite is set, isReskined stays false and the event is not raised.
    base->_isOnTray = false;
    spray.GetEntity().SetActive(true);
    h.Step();
    Down(Px(-2, -2));
    EXPECT_TRUE(base->GetEntity().IsActiveInHierarchy());
    EXPECT_FALSE(spray.isReskined);
    EXPECT_EQ(Shown(Renderer(base->GetEntity())), "nothing");
    EXPECT_EQ(changed, 0);
    Up(Px(-2, -2));

    // Back on the tray, an instrument without an icon leaves its part where it is.
    base->SetIsOnTray(true);
    EXPECT_TRUE(base->GetEntity().IsActiveInHierarchy());
    Down(Px(-2, -2));
    EXPECT_EQ(Shown(Renderer(base->GetEntity())), "skin3");
    Up(Px(-2, -2));
    EXPECT_TRUE(base->GetEntity().IsActiveInHierarchy());
}

TEST_F(InstrumentSkinTest, ASkinIndexBeyondTheSpritesIsLoggedAndSkippedAndNoDragWhenDragIsOff) {
    // Index 7 lies outside the four sprites skin0 to skin3 that Instrument supplies.
    chosen = {{7, TypeObject::Lighter}};
    InstrumentSkin& lamp = Instrument(TypeObject::Lighter);
    lamp.useDrag = false;
    lamp.GetEntity().SetActive(true);
    h.Step();
    Down(Px(-2, -2));
    EXPECT_TRUE(h.GetLog().Contains("no skin sprite 7 of Lighter", Engine::LogKind::Error));
    // The flag is set although no picture was found, so it tells that the dressing ran, not that
    // the part has a sprite. Code that needs the picture has to look at the renderer.
    EXPECT_TRUE(lamp.isReskined);
    EXPECT_EQ(Shown(Renderer(base->GetEntity())), "nothing");
    MoveTo(Px(2, 2));
    EXPECT_NEAR(base->GetEntity().GetTransform().Position().x, -2.0f, 0.05f) << "not dragged";
    Up(Px(2, 2));
    h.GetLog().Clear();
}

TEST_F(InstrumentSkinTest, ChangingASpriteOrAColourSaysWhetherItChangedWasShownAlreadyOrFailed) {
    Engine::Entity& e = Engine::Entity::Create("R");
    auto& renderer = e.AddComponent<Engine::SpriteRenderer>();
    Engine::Entity& s = Engine::Entity::Create("S");
    auto& source = s.AddComponent<Engine::SpriteRenderer>();
    // The source needs a colour other than the renderer's starting one, otherwise the first
    // ChangeColor would already answer kAlreadyShown.
    source.SetColor({1, 0, 0, 1});
    auto sprite = Named("a");
    EXPECT_EQ(InstrumentSkin::ChangeSprite(&renderer, sprite), InstrumentSkin::kChanged);
    EXPECT_EQ(InstrumentSkin::ChangeSprite(&renderer, sprite), InstrumentSkin::kAlreadyShown);
    EXPECT_EQ(InstrumentSkin::ChangeSprite(nullptr, sprite), InstrumentSkin::kFailed);
    // A null sprite counts as a failure and not as a request to clear the picture: the renderer
    // still shows "a" afterwards.
    EXPECT_EQ(InstrumentSkin::ChangeSprite(&renderer, nullptr), InstrumentSkin::kFailed);
    EXPECT_EQ(Shown(&renderer), "a");
    EXPECT_EQ(InstrumentSkin::ChangeColor(&renderer, &source), InstrumentSkin::kChanged);
    EXPECT_EQ(InstrumentSkin::ChangeColor(&renderer, &source), InstrumentSkin::kAlreadyShown);
    EXPECT_EQ(InstrumentSkin::ChangeColor(&renderer, nullptr), InstrumentSkin::kFailed);
}

TEST_F(InstrumentSkinTest, TheBasePartSkinIsTheChosenOneUnlessSetOrNotToBeTaken) {
    chosen = {{1, TypeObject::Probe}};
    InstrumentSkin& probe = Instrument(TypeObject::Probe);
    // The instrument has not been activated or stepped here, so BasePartSkin has to find its
    // sprite from the fields alone.
    EXPECT_EQ(probe.BasePartSkin()->GetName(), "skin1");
    // The list now says index 2, but the first call already stored skin1 in the skin. A choice
    // changed after that first read does not reach this instrument.
    chosen = {{2, TypeObject::Probe}};
    EXPECT_EQ(probe.BasePartSkin()->GetName(), "skin1") << "kept once taken";
    InstrumentSkin& other = Instrument(TypeObject::Probe);
    other.takeThisSprite = false;
    EXPECT_EQ(other.BasePartSkin(), nullptr);
}

// The injector dresses 5 parts per skin index, the nippers 3; the pose set's children pose the
// base part's, those both have, once per pose set.
TEST_F(InstrumentSkinTest, TheInjectorAndTheNippersDressTheirPartsFromABlockPerSkinAndCopyThePoses) {
    struct Case {
        TypeObject type;
        int parts;
    };
    // With n parts and skin index k, part i takes sprite k * n + i. For index 1 the injector's
    // parts show part5 to part9 and the nippers' show part3 to part5.
    for (const Case& c : {Case{TypeObject::Anesthesia, 5}, Case{TypeObject::Nippers, 3}}) {
        SCOPED_TRACE(TypeObjectName(c.type));
        chosen = {{1, c.type}};
        AnasthesiaSkin& skin = Instrument<AnasthesiaSkin>(c.type);
        // Two blocks are enough for indices 0 and 1: ten sprites for the injector, six for the
        // nippers. Index 1 is the chosen one, so a dressing that forgot the block offset would
        // show part0 first and fail.
        skin._skinsSecondaryInstruments = Sprites("part", 2 * c.parts);
        std::vector<Engine::SpriteRenderer*> parts;
        for (int i = 0; i < c.parts; ++i) {
            Engine::Entity& child = Engine::Entity::Create("Part" + std::to_string(i));
            child.GetTransform().SetParent(&base->GetEntity().GetTransform(), false);
            auto& renderer = child.AddComponent<Engine::SpriteRenderer>();
            // Starting disabled lets the later IsEnabled check prove that the dressing switched
            // the parts on.
            renderer.SetEnabled(false);
            skin.secondaryParts.push_back(Engine::Ref<Engine::SpriteRenderer>(&renderer));
            parts.push_back(&renderer);
        }
        // A pose set of two children only.
        Engine::Entity& poses = Engine::Entity::Create("PoseA");
        // The poses differ by index: local x is 0.5 and 1.0 and the sorting order is 30 and 31,
        // both at scale 2. A part that took its neighbour's pose would show it.
        for (int i = 0; i < 2; ++i) {
            Engine::Entity& pose = Engine::Entity::Create("Pose");
            pose.GetTransform().SetParent(&poses.GetTransform(), false);
            pose.GetTransform().SetLocalPosition({0.5f * (i + 1), 0, 0});
            pose.GetTransform().SetLocalScale({2, 2, 1});
            pose.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(30 + i);
        }
        skin.skinStruct = Engine::Ref<Engine::Entity>(&poses);
        skin.GetEntity().SetActive(true);
        h.Step();

        Down(Px(-2, -2));
        for (int i = 0; i < c.parts; ++i) {
            EXPECT_EQ(Shown(parts[i]), "part" + std::to_string(i + c.parts)) << i;
            EXPECT_TRUE(parts[i]->IsEnabled());
        }
        EXPECT_EQ(parts[1]->SortingOrder(), 31);
        EXPECT_FLOAT_EQ(parts[1]->GetEntity().GetTransform().LocalPosition().x, 1.0f);
        // Part 2 has no pose of its own index, so it keeps the scale of 1 it was created with
        // instead of the poses' 2.
        EXPECT_FLOAT_EQ(parts[2]->GetEntity().GetTransform().LocalScale().x, 1.0f) << "no third pose";
        EXPECT_EQ(base->skinName, "PoseA");
        Up(Px(-2, -2));

        // The same pose set is not copied again.
        parts[0]->GetEntity().GetTransform().SetLocalPosition({9, 0, 0});
        Down(Px(-2, -2));
        EXPECT_FLOAT_EQ(parts[0]->GetEntity().GetTransform().LocalPosition().x, 9.0f);
        Up(Px(-2, -2));
        // The next case builds its instrument at the same spot, (-2, -2), so this one has to be
        // gone before the next press. The step lets the destruction take effect.
        Engine::Destroy(&skin.GetEntity());
        Engine::Destroy(&base->GetEntity());
        Engine::Destroy(&poses);
        h.Step();
    }
}

TEST_F(InstrumentSkinTest, TheSalivaTubeDressesItsSecondPartFromItsOwnSprites) {
    chosen = {{2, TypeObject::SalivaTube}};
    SalivaTubeSkin& tube = Instrument<SalivaTubeSkin>(TypeObject::SalivaTube);
    Engine::Entity& second = Engine::Entity::Create("Second");
    auto& renderer = second.AddComponent<Engine::SpriteRenderer>();
    tube.SecondaryPartRenderer = Engine::Ref<Engine::SpriteRenderer>(&renderer);
    // The one chosen index, 2, is used in both lists: the base part takes skin2 and the second
    // part tube2.
    tube._skinsSecondaryInstruments = Sprites("tube", 4);
    tube.GetEntity().SetActive(true);
    h.Step();
    ASSERT_EQ(tube.skinables.size(), 2u);
    Down(Px(-2, -2));
    EXPECT_EQ(Shown(Renderer(base->GetEntity())), "skin2");
    EXPECT_EQ(Shown(&renderer), "tube2");
    EXPECT_EQ(tube.SecondaryPartSkin()->GetName(), "tube2");
    Up(Px(-2, -2));
    EXPECT_FALSE(renderer.IsEnabled()) << "put away with the part";
}

// Only a collider whose name holds "seal_proobe_head" presses the seal material; it is
// dressed, its second part shows the material's own picture, and it is not dragged.
TEST_F(InstrumentSkinTest, TheSealMaterialIsPressedByTheSealingProbesHeadOnly) {
    chosen = {{1, TypeObject::SealProbe}};
    SealMaterialSkin& seal = Instrument<SealMaterialSkin>(TypeObject::SealProbe, false);
    seal.GetEntity().GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
    Engine::Entity& second = Engine::Entity::Create("Second");
    auto& renderer = second.AddComponent<Engine::SpriteRenderer>();
    seal.SecondaryPartRenderer = Engine::Ref<Engine::SpriteRenderer>(&renderer);
    seal.GetEntity().SetActive(true);
    h.Step();
    // The test never touches useDrag, so the seal material turns dragging off by itself.
    EXPECT_FALSE(seal.useDrag);

    // Both boxes start well away from the instrument at (-2, -2), so nothing touches it until one
    // is moved there. There is no finger press in this test; contact between colliders does all
    // the work.
    Engine::Entity& finger = Box("finger_tip", {4, 4, 0});
    Engine::Entity& head = Box("the_seal_proobe_head_1", {4, -4, 0});
    h.Step();
    finger.GetTransform().SetPosition({-2, -2, 0});
    h.Step(3);
    EXPECT_FALSE(seal.isReskined) << "another collider";
    // The first box is moved away before the head arrives, so the dressing that follows can only
    // come from the head.
    finger.GetTransform().SetPosition({4, 4, 0});
    head.GetTransform().SetPosition({-2, -2, 0});
    h.Step(3);
    EXPECT_TRUE(seal.isReskined);
    EXPECT_EQ(Shown(Renderer(base->GetEntity())), "skin1");
    EXPECT_EQ(Shown(&renderer), "trayIcon");
    EXPECT_FALSE(base->GetDragHelper()->IsEnabled());
}

}  // namespace
