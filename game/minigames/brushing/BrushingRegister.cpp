/*
 * Describes the brushing game's enums and components to the type registry, giving each a name, its
 * data fields and the methods that can be reached by name. The strings are the keys by which data
 * refers to the C++ members, so renaming a member is free while renaming a string breaks the data
 * that uses it. Two templates cover what the plain field calls would repeat: sound assets and the
 * fields shared by the dragged instruments. Events and private run-time state are left out of the
 * descriptions.
 */
#include "game/minigames/brushing/BrushingRegister.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/minigames/brushing/BadParts.h"
#include "game/minigames/brushing/BrushInstruments.h"
#include "game/minigames/brushing/BrushingScene.h"

namespace Velmora {

namespace {
// A sound clip is held as a shared asset pointer, so it goes through the asset readers and not
// through a plain `Field`. The lambdas capture the member pointer and apply it to whichever object
// is being read or written: for `HeadToothBrush`, `target.*member` is that head's
// `_instrumentClip`.
template <class T, class A>
void SoundMember(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<A> T::*member) {
    builder.Custom(
        name,
        [member](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, "sound");
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

// `BrushingInstrument` declares these members but has no registration of its own here, so each
// derived instrument must list them. `_cursorPoint` and `_cursorPosition` are not among the listed
// fields.
template <class T>
void InstrumentFields(Engine::TypeBuilder<T>& builder) {
    builder.Field("_posStart", &T::_posStart)
        .Field("_transformBorders", &T::_transformBorders)
        .Field("_tutorial", &T::_tutorial)
        .Field("touchOffset", &T::touchOffset);
}
}  // namespace

void RegisterBrushing(Engine::TypeRegistry& registry) {
    // The numbers repeat the values of the C++ enum and must change together with it; a mismatch
    // would turn a name in the data into another enumerator, such as a piece for the brush into
    // one for the water jet.
    registry.Enum<TypeBadPart>("TypeBadPart", {{"none", 0}, {"MiniGarbage", 1}, {"Garbage", 2}});
    registry.Enum<InstrumentState>("InstrumentState", {{"TopPosition", 0}, {"DownPosition", 1}, {"DefaultPosition", 2}});
    // The registered name differs from the C++ type `Directions`; data has to use
    // `FingerDirection`.
    registry.Enum<Vorn_Tutorials::Directions>("FingerDirection", {{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}});

    // The third argument of a field repeats the member's initialiser in the header, here 1 and 10,
    // so a changed default has to be changed in both places. `completed_` is not registered, so a
    // new area starts as not completed.
    registry.Component<BadPart>("BadPart")
        .Base("Behaviour")
        .Field("_hitValue", &BadPart::_hitValue, 1)
        .Field("_score", &BadPart::_score)
        .Field("_stars", &BadPart::_stars)
        .Field("_shakeTransform", &BadPart::_shakeTransform)
        .Field("_badPartCompletedClip", &BadPart::_badPartCompletedClip)
        .Field("garbageHp", &BadPart::garbageHp, 10)
        .Method("PlaySound", &BadPart::PlaySound);
    // `_health` belongs to the single piece, while `garbageHp` above belongs to the whole area
    // that `_badPart` refers to. The spelling of `_excludediInterval` is part of the data key and
    // has to stay the same in both piece types.
    registry.Component<CleaningBadPart>("CleaningBadPart")
        .Base("Behaviour")
        .Field("_type", &CleaningBadPart::_type, TypeBadPart::Garbage)
        .Field("_health", &CleaningBadPart::_health, 10)
        .Field("_badPart", &CleaningBadPart::_badPart)
        .Field("_hitValue", &CleaningBadPart::_hitValue, 1)
        .Field("_instrumentState", &CleaningBadPart::_instrumentState, InstrumentState::DefaultPosition)
        .Field("_upForce", &CleaningBadPart::_upForce, 3.0f)
        .Field("_externalInterval", &CleaningBadPart::_externalInterval, 2.0f)
        .Field("_excludediInterval", &CleaningBadPart::_excludediInterval, 1.0f);
    // The builder is kept in a variable because `SoundMember` takes it by non-const reference,
    // which a temporary cannot bind to. The same holds for the other named builders below.
    auto mini = registry.Component<MiniBadPart>("MiniBadPart");
    mini.Base("Behaviour")
        .Field("_type", &MiniBadPart::_type, TypeBadPart::MiniGarbage)
        .Field("_hitValue", &MiniBadPart::_hitValue, 1)
        .Field("_node", &MiniBadPart::_node)
        .Field("_score", &MiniBadPart::_score)
        .Field("_shakeTransform", &MiniBadPart::_shakeTransform)
        .Field("_upForce", &MiniBadPart::_upForce, 6.0f)
        .Field("_externalInterval", &MiniBadPart::_externalInterval, 2.0f)
        .Field("_excludediInterval", &MiniBadPart::_excludediInterval, 1.0f)
        .Field("health", &MiniBadPart::health, 10);
    SoundMember(mini, "_badPartUnActiveClip", &MiniBadPart::_badPartUnActiveClip);
    // The switch flag `_isActive` is left out, so each controller starts with the switch still to
    // come. `InitScene` can be called by name, `ChangeInstrument` cannot.
    registry.Component<BadPartsController>("BadPartsController")
        .Base("Behaviour")
        .Field("_badPartList", &BadPartsController::_badPartList)
        .Field("_toothBrush", &BadPartsController::_toothBrush)
        .Field("_score", &BadPartsController::_score)
        .Field("_cameraFocus", &BadPartsController::_cameraFocus)
        .Field("_phraseProgress", &BadPartsController::_phraseProgress)
        .Method("InitScene", &BadPartsController::InitScene);
    // The counter `_countTeeth` is run-time state and not listed; only the tooth and its areas
    // come from data.
    registry.Component<ClearTooth>("ClearTooth")
        .Base("Behaviour")
        .Field("_tooth", &ClearTooth::_tooth)
        .Field("_listBadParts", &ClearTooth::_listBadParts);

    // `_directions` matters only when `_isSwipe` is true, since a tap has no direction.
    registry.Component<InstrumentTutorial>("InstrumentTutorial")
        .Base("Behaviour")
        .Field("_isSwipe", &InstrumentTutorial::_isSwipe, false)
        .Field("_directions", &InstrumentTutorial::_directions, Vorn_Tutorials::Directions::Right)
        .Method("StartFinger", &InstrumentTutorial::StartFinger)
        .Method("OneTapFinger", &InstrumentTutorial::OneTapFinger)
        .Method("StopFinger", &InstrumentTutorial::StopFinger);
    // `isActive` is a field, yet the brush overwrites it at each accepted pick and each release,
    // so a value from data lasts only until then.
    registry.Component<InstrumentRotationController>("InstrumentRotationController")
        .Base("Behaviour")
        .Field("_head", &InstrumentRotationController::_head)
        .Field("_rotateSpeed", &InstrumentRotationController::_rotateSpeed, 45.0f)
        .Field("_state", &InstrumentRotationController::_state, InstrumentState::DefaultPosition)
        .Field("isActive", &InstrumentRotationController::isActive, false);
    // `InitToothBrush` waits before the move, whereas `ShowInstrument` starts moving at once. The
    // private `_isActive` is not a field, so a brush cannot be loaded as already in place: it has
    // to arrive before it takes a pick.
    auto brush = registry.Component<ElectricToothbrush>("ElectricToothbrush");
    brush.Base("DraggableItem2D");
    InstrumentFields(brush);
    brush.Field("_waterSpray", &ElectricToothbrush::_waterSpray)
        .Field("_rotationController", &ElectricToothbrush::_rotationController)
        .Field("isDragable", &ElectricToothbrush::isDragable, true)
        .Method("InitToothBrush", &ElectricToothbrush::InitToothBrush)
        .Method("ShowInstrument", &ElectricToothbrush::ShowInstrument)
        .Method("ChangeInstrument", &ElectricToothbrush::ChangeInstrument);
    // The default is wrapped in `std::string` to give it the member's own type instead of that of
    // a character array. `_tag` decides which colliders make the head buzz.
    auto head = registry.Component<HeadToothBrush>("HeadToothBrush");
    head.Base("Behaviour")
        .Field("_particleBubble", &HeadToothBrush::_particleBubble)
        .Field("_tag", &HeadToothBrush::_tag, std::string("Tartar/Bottom"))
        .Field("_toothbrush", &HeadToothBrush::_toothbrush)
        .Field("_skeletonBrush", &HeadToothBrush::_skeletonBrush);
    SoundMember(head, "_instrumentClip", &HeadToothBrush::_instrumentClip);
    // Has no fields beyond the shared ones. Its two painting events are joined in code, by the
    // animator registered next.
    auto spray = registry.Component<WaterSpray>("WaterSpray");
    spray.Base("DraggableItem2D");
    InstrumentFields(spray);
    spray.Method("InitWaterSpray", &WaterSpray::InitWaterSpray)
        .Method("ShowWaterSpray", &WaterSpray::ShowWaterSpray)
        .Method("Hide", &WaterSpray::Hide);
    // `_instrument` is the link to the spray's events; left empty, the animator subscribes to
    // nothing and shows no jet.
    auto sprayAnimator = registry.Component<WaterSpayAnimator>("WaterSpayAnimator");
    sprayAnimator.Base("Behaviour").Field("_effect", &WaterSpayAnimator::_effect).Field("_instrument", &WaterSpayAnimator::_instrument);
    SoundMember(sprayAnimator, "_waterSprayClip", &WaterSpayAnimator::_waterSprayClip);
    // This class lives in the global namespace, and its data name is `MouseToothbrush`, not the
    // class name. It lists its own start place and borders because it does not derive from
    // `BrushingInstrument`.
    registry.Component<::Toothbrush>("MouseToothbrush")
        .Base("Behaviour")
        .Field("_posStart", &::Toothbrush::_posStart)
        .Field("_waterSpray", &::Toothbrush::_waterSpray)
        .Field("_transformBorders", &::Toothbrush::_transformBorders)
        .Field("isDragable", &::Toothbrush::isDragable, true)
        .Field("touchOffset", &::Toothbrush::touchOffset)
        .Method("ChangeInstrument", &::Toothbrush::ChangeInstrument);

    // `BadPartsController::_cameraFocus` refers to this component. The method key `UnFocuToMouth`
    // is spelled as in the class, and calls by name must use that spelling.
    registry.Component<DandruffCameraFocus>("DandruffCameraFocus")
        .Base("Behaviour")
        .Field("_cameraAnimator", &DandruffCameraFocus::_cameraAnimator)
        .Field("_posTeeth", &DandruffCameraFocus::_posTeeth)
        .Field("_nextFocusObject", &DandruffCameraFocus::_nextFocusObject)
        .Field("_orthoYOffset", &DandruffCameraFocus::_orthoYOffset, 0.0f)
        .Field("_deactiveBarParticle", &DandruffCameraFocus::_deactiveBarParticle)
        .Field("_voiceController", &DandruffCameraFocus::_voiceController)
        .Field("_startNextTask", &DandruffCameraFocus::_startNextTask)
        .Field("m_orthoSize", &DandruffCameraFocus::m_orthoSize, 1.0f)
        .Method("FocusToBadPart", &DandruffCameraFocus::FocusToBadPart)
        .Method("UnFocuToMouth", &DandruffCameraFocus::UnFocuToMouth);
    // The two tags are passed without a default, unlike the head's `_tag`, so this list states no
    // fallback for them.
    registry.Component<BubbleWash>("BubbleWash")
        .Base("Behaviour")
        .Field("_spriteBubble", &BubbleWash::_spriteBubble)
        .Field("_spriteWater", &BubbleWash::_spriteWater)
        .Field("_tagToothBrush", &BubbleWash::_tagToothBrush)
        .Field("_tagWaterSpray", &BubbleWash::_tagWaterSpray)
        .Field("BubbleAnim", &BubbleWash::BubbleAnim)
        .Method("ActiveBubble", &BubbleWash::ActiveBubble)
        .Method("DeActiveBubble", &BubbleWash::DeActiveBubble)
        .Method("ActiveWater", &BubbleWash::ActiveWater)
        .Method("DeActiveWater", &BubbleWash::DeActiveWater);
    // The type defaults to `none`, which stands for no kind of dirt, so an instrument has to be
    // given its type in the data.
    registry.Component<Instruments>("Instruments")
        .Base("Behaviour")
        .Field("complete", &Instruments::complete)
        .Field("_instrument", &Instruments::_instrument)
        .Field("_shadow", &Instruments::_shadow)
        .Field("_isActive", &Instruments::_isActive, false)
        .Field("_type", &Instruments::_type, TypeBadPart::none)
        .Method("ChangeInstrument", &Instruments::ChangeInstrument);
    registry.Component<MovePanelToothBrush>("MovePanelToothBrush")
        .Base("Behaviour")
        .Field("_posEnd", &MovePanelToothBrush::_posEnd)
        .Field("_shadows", &MovePanelToothBrush::_shadows)
        .Field("close", &MovePanelToothBrush::close);
    // Exposes one field and no methods, so nothing in this component can be called by name through
    // this entry.
    registry.Component<StartBrushingTeeth>("StartBrushingTeeth").Base("Behaviour").Field("_mainCamera", &StartBrushingTeeth::_mainCamera);
}

}  // namespace Velmora
