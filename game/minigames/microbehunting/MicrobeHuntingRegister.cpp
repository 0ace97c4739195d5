/*
 * Ties the hunt's C++ types to the text names and keys used for them in data, and checks built
 * scenes for settings that would spoil a hunt. Register runs six helpers, enumerations first, each
 * describing one group of types through member pointers. CheckMicrobeHuntingScenes works on
 * entities that already exist: it goes through each root, reads the same fields the helpers
 * register and appends its findings to the caller's list. The two halves share no state, but a
 * field that a check reads gets its data key in the registration half, so a change to one often
 * concerns the other.
 */
#include "game/minigames/microbehunting/MicrobeHuntingRegister.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/BoneAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CharacterParts.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/core/Transform.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingChoice.h"
#include "game/minigames/microbehunting/HuntingCutScenes.h"
#include "game/minigames/microbehunting/HuntingHud.h"
#include "game/minigames/microbehunting/HuntingInput.h"
#include "game/minigames/microbehunting/HuntingMotion.h"
#include "game/minigames/microbehunting/HuntingSupport.h"
#include "game/minigames/microbehunting/MicrobeHuntingSceneCore.h"

namespace Tamsel::MicrobeHunting {

namespace {
// This string is constructed during static initialisation, so Register must not be called from
// another source file's static initialiser: that could run first and read the prefix before it
// exists.
const std::string kNs = "Tamsel.MicrobeHunting.";

// The pairs repeat the enumerators by hand, and nothing compares the two at compile time. A new or
// renumbered enumerator needs the same change here: "stun" is paired with 3 because
// MoveStates::stun is 3.
void RegisterEnums(Engine::TypeRegistry& registry) {
    registry.Enum<Characters>(kNs + "Characters", {{"DRAVO", 0}, {"QUB", 1}});
    registry.Enum<MoveStates>(kNs + "MoveStates", {{"idle", 0}, {"run", 1}, {"walk", 2}, {"stun", 3}});
    registry.Enum<MicrobeTypes>(kNs + "MicrobeTypes", {{"simple", 0}, {"fake", 1}});
    registry.Enum<SoundType>(kNs + "SoundType", {{"captureSound", 0},
                                                 {"getTargetSound", 1},
                                                 {"moveHintSound", 2},
                                                 {"attackHintSound", 3},
                                                 {"introSound", 4}});
}

// The chains pass pointers to members, so a listed member has to be accessible from this
// namespace, and removing one stops the build. The text key beside it is not checked that way: a
// mistyped key still compiles and simply becomes a different key.
void RegisterMotion(Engine::TypeRegistry& registry) {
    // This type and Joystick are registered under plain "Tamsel." and not under kNs. Building
    // their names from the constant would register them under different names.
    registry.Component<DragEventsSender>("Tamsel.DragEventsSender").Base("Behaviour");
    registry.Component<Joystick>("Tamsel.Joystick")
        .Base("Behaviour")
        .Field("_parent", &Joystick::_parent)
        .Field("_stick", &Joystick::_stick)
        .Field("_radius", &Joystick::_radius, 45.0f)
        .Field("_stickIgnoreAnchors", &Joystick::_stickIgnoreAnchors, true)
        .Field("_stickIgnorePivot", &Joystick::_stickIgnorePivot, true);
    registry.Component<CaptureButton>(kNs + "CaptureButton").Base("Behaviour");
    registry.Component<MicrobeSceneMoveModule>(kNs + "MicrobeSceneMoveModule")
        .Base("Behaviour")
        .Field("_staticOnStop", &MicrobeSceneMoveModule::_staticOnStop, true)
        .Field("_baseSpeed", &MicrobeSceneMoveModule::_baseSpeed, 1.0f)
        .Field("_additionalSpeed", &MicrobeSceneMoveModule::_additionalSpeed, 0.0f)
        .Field("_body", &MicrobeSceneMoveModule::_body)
        .Field("_trail", &MicrobeSceneMoveModule::_trail)
        .Field("_visualBody", &MicrobeSceneMoveModule::_visualBody)
        .Field("_animation", &MicrobeSceneMoveModule::_animation);
    // PlayJoyAnimation is overloaded, so its bare address would be ambiguous; the casts pick one
    // signature each. The float version gets its own text name, PlayJoyAnimationFor, so that both
    // can be told apart by name. Keys such as "_fallTransigion" keep the spelling of the member,
    // and FallReport later reads that field, _fallIdle and _skeleton to work out a duration.
    registry.Component<AnimationModule>(kNs + "AnimationModule")
        .Base("Behaviour")
        .Field("_skeleton", &AnimationModule::_skeleton)
        .Field("_animatedHands", &AnimationModule::_animatedHands, false)
        .Field("_idleAnimation", &AnimationModule::_idleAnimation)
        .Field("_runAnimation", &AnimationModule::_runAnimation)
        .Field("_walkAnimation", &AnimationModule::_walkAnimation)
        .Field("_afkAnimations", &AnimationModule::_afkAnimations)
        .Field("_handsAttackAnimation", &AnimationModule::_handsAttackAnimation)
        .Field("_handsIdleAnimation", &AnimationModule::_handsIdleAnimation)
        .Field("_handsWalkAnimation", &AnimationModule::_handsWalkAnimation)
        .Field("_attackEvent", &AnimationModule::_attackEvent)
        .Field("_shotEffect", &AnimationModule::_shotEffect)
        .Field("_fallTransigion", &AnimationModule::_fallTransigion)
        .Field("_fallIdle", &AnimationModule::_fallIdle)
        .Field("_hunterReactionAnimation", &AnimationModule::_hunterReactionAnimation)
        .Field("_stunTransigion", &AnimationModule::_stunTransigion)
        .Field("_stunIdle", &AnimationModule::_stunIdle)
        .Field("_fearAnimation", &AnimationModule::_fearAnimation)
        .Field("_joyAnimation", &AnimationModule::_joyAnimation)
        .Method("PlayFearAnimation", static_cast<void (AnimationModule::*)()>(&AnimationModule::PlayFearAnimation))
        .Method("PlayJoyAnimation", static_cast<void (AnimationModule::*)()>(&AnimationModule::PlayJoyAnimation))
        .Method("PlayJoyAnimationFor", static_cast<void (AnimationModule::*)(float)>(&AnimationModule::PlayJoyAnimation));
    registry.Component<MicrobeSkinRandomizer>(kNs + "MicrobeSkinRandomizer")
        .Base("Behaviour")
        .Field("_skeleton", &MicrobeSkinRandomizer::_skeleton)
        .Field("_skins", &MicrobeSkinRandomizer::_skins);
    // GenerateRandomSkin is passed without a cast, which works while it has a single signature. A
    // second overload would make the address ambiguous and call for a cast like those used for
    // AnimationModule.
    registry.Component<BaloonSkinRandomizer>(kNs + "BaloonSkinRandomizer")
        .Base("Behaviour")
        .Field("_skins", &BaloonSkinRandomizer::_skins)
        .Field("_animation", &BaloonSkinRandomizer::_animation)
        .Method("GenerateRandomSkin", &BaloonSkinRandomizer::GenerateRandomSkin);
    // The character is registered with DRAVO, which is also the enumeration's zero value, so a
    // hunter meant to be QUB has to say so in its data.
    registry.Component<Hunter>(kNs + "Hunter")
        .Base("Behaviour")
        .Field("_character", &Hunter::_character, Characters::DRAVO)
        .Field("_moveModule", &Hunter::_moveModule)
        .Field("_captureModule", &Hunter::_captureModule)
        .Field("_animationModule", &Hunter::_animationModule)
        .Field("_compass", &Hunter::_compass)
        .Field("_stunTime", &Hunter::_stunTime, 1.0f)
        .Field("_stunCooldown", &Hunter::_stunCooldown, 2.0f);
    // The completion events are registered as fields, so their calls can be wired in data.
    // CheckMicrobe looks at the calls stored in OnCaptureAnimationComplete, and at _dropModule and
    // _animation, to compare the end of the fall with the length of the drops.
    registry.Component<Microbe>(kNs + "Microbe")
        .Base("Behaviour")
        .Field("_microbeType", &Microbe::_microbeType, MicrobeTypes::simple)
        .Field("_dropModule", &Microbe::_dropModule)
        .Field("_moveModule", &Microbe::_moveModule)
        .Field("_ai", &Microbe::_ai)
        .Field("_targetCircle", &Microbe::_targetCircle)
        .Field("_visual", &Microbe::_visual)
        .Field("_animation", &Microbe::_animation)
        .Field("OnCaptureComplete", &Microbe::OnCaptureComplete)
        .Field("OnCaptureAnimationComplete", &Microbe::OnCaptureAnimationComplete);
    registry.Component<MicrobeAI>(kNs + "MicrobeAI")
        .Base("Behaviour")
        .Field("_saveDistance", &MicrobeAI::_saveDistance, 3.0f)
        .Field("_checkDistanceCooldown", &MicrobeAI::_checkDistanceCooldown, 0.2f)
        .Field("_runStateCompleteDelay", &MicrobeAI::_runStateCompleteDelay, 1.5f)
        .Field("_checkPoint", &MicrobeAI::_checkPoint)
        .Field("_overcomeDistance", &MicrobeAI::_overcomeDistance, 0.8f)
        .Field("_minOvercomeAngle", &MicrobeAI::_minOvercomeAngle, 60.0f)
        .Field("_animation", &MicrobeAI::_animation)
        .Field("OnSeeHunter", &MicrobeAI::OnSeeHunter);
}

void RegisterCapture(Engine::TypeRegistry& registry) {
    registry.Component<HunterBullet>(kNs + "HunterBullet")
        .Base("Behaviour")
        .Field("_visual", &HunterBullet::_visual)
        .Field("_explosionEffect", &HunterBullet::_explosionEffect);
    // These numbers decide how many entries _bullets needs. With the values registered here and no
    // circle as capture area, a shot lasts 0.6 s and one leaves every 0.5 s, so CheckCapture asks
    // for 0.6 / 0.5 = 1.2, rounded up to 2, plus 1: three shots. A longer life, a slower bullet or
    // a shorter interval can raise that number, so change them together with the list.
    registry.Component<MicrobeCaptureModule>(kNs + "MicrobeCaptureModule")
        .Base("Behaviour")
        .Field("_captureRange", &MicrobeCaptureModule::_captureRange, 0.0f)
        .Field("_captureArea", &MicrobeCaptureModule::_captureArea)
        .Field("_captureFrequency", &MicrobeCaptureModule::_captureFrequency, 0.5f)
        .Field("_bullets", &MicrobeCaptureModule::_bullets)
        .Field("_bulletSpeed", &MicrobeCaptureModule::_bulletSpeed, 12.0f)
        .Field("_bulletLifeTime", &MicrobeCaptureModule::_bulletLifeTime, 0.6f)
        .Field("_bulletCaptureDistance", &MicrobeCaptureModule::_bulletCaptureDistance, 0.3f)
        .Field("_launchBulletPoint", &MicrobeCaptureModule::_launchBulletPoint)
        .Field("_animation", &MicrobeCaptureModule::_animation);
    registry.Component<PickAbleItem>(kNs + "PickAbleItem")
        .Base("Behaviour")
        .Field("_animator", &PickAbleItem::_animator)
        .Field("_body", &PickAbleItem::_body)
        .Field("_onPickUp", &PickAbleItem::_onPickUp);
    // The base is given by its registered text name, not by the C++ type, so renaming
    // PickAbleItem's registration means changing this line and the EnergyItem one too.
    registry.Component<CoinItem>(kNs + "CoinItem").Base(kNs + "PickAbleItem").Field("_amount", &CoinItem::_amount, 1);
    registry.Component<EnergyItem>(kNs + "EnergyItem")
        .Base(kNs + "PickAbleItem")
        .Field("_additionalSpeed", &EnergyItem::_additionalSpeed, 2.0f)
        .Field("_time", &EnergyItem::_time, 5.0f);
    registry.Component<DropItem>(kNs + "DropItem")
        .Base("Behaviour")
        .Field("_dropTime", &DropItem::_dropTime, 0.6f)
        .Field("_collider", &DropItem::_collider);
    // The keys have no leading underscore here because the members have none; the text must be
    // matched exactly. CheckMicrobe relies on this module's DropsDuration, so timing changes here
    // can make a microbe fail that check even when its animations stay the same.
    registry.Component<DropModule>(kNs + "DropModule")
        .Base("Behaviour")
        .Field("dropPoints", &DropModule::dropPoints, 0)
        .Field("possibleDrop", &DropModule::possibleDrop)
        .Field("startPoint", &DropModule::startPoint)
        .Field("dropQueueDelay", &DropModule::dropQueueDelay, 0.15f)
        .Field("topPositionY", &DropModule::topPositionY, 1.0f)
        .Field("minDistance", &DropModule::minDistance, 0.8f)
        .Field("maxDistance", &DropModule::maxDistance, 1.6f)
        .Field("dropAngle", &DropModule::dropAngle, -45.0f)
        .Field("dropArc", &DropModule::dropArc, 90.0f)
        .Field("dropDir", &DropModule::dropDir);
    registry.Component<MicrobeHuntingObstacle>(kNs + "MicrobeHuntingObstacle")
        .Base("Behaviour")
        .Field("_collisionHunter", &MicrobeHuntingObstacle::_collisionHunter, true)
        .Field("_animated", &MicrobeHuntingObstacle::_animated, false)
        .Field("_skeleton", &MicrobeHuntingObstacle::_skeleton)
        .Field("_collisionAnimation", &MicrobeHuntingObstacle::_collisionAnimation)
        .Field("_calmAnimation", &MicrobeHuntingObstacle::_calmAnimation);
    registry.Component<StunCollisionHandler>(kNs + "StunCollisionHandler")
        .Base("Behaviour")
        .Field("_hunter", &StunCollisionHandler::_hunter);
    registry.Component<SpeedDebafZone>(kNs + "SpeedDebafZone")
        .Base("Behaviour")
        .Field("_speedDebaf", &SpeedDebafZone::_speedDebaf, -1.0f);
}

void RegisterHud(Engine::TypeRegistry& registry) {
    // The base named here is AdditionalSceneController, without any prefix, unlike the other
    // components of this group, which name Behaviour. MicrobeHuntingSceneCore has to refer to a
    // finisher, or the content check reports the hunt.
    registry.Component<MicrobeHuntingSceneFinisher>(kNs + "MicrobeHuntingSceneFinisher")
        .Base("AdditionalSceneController")
        .Method("CompletionScene", &MicrobeHuntingSceneFinisher::CompletionScene);
    registry.Component<ToothAnimator>(kNs + "ToothAnimator")
        .Base("Behaviour")
        .Field("_toothPanelRect", &ToothAnimator::_toothPanelRect)
        .Field("_counter", &ToothAnimator::_counter)
        .Field("_pool", &ToothAnimator::_pool)
        .Field("_moveTime", &ToothAnimator::_moveTime, 1.0f)
        .Field("_maxScale", &ToothAnimator::_maxScale, 1.6f);
    registry.Component<MicrobeCompass>(kNs + "MicrobeCompass")
        .Base("Behaviour")
        .Field("xRotation", &MicrobeCompass::xRotation, 64.3f)
        .Field("_rotators", &MicrobeCompass::_rotators);
    registry.Component<MicrobeHint>(kNs + "MicrobeHint")
        .Base("Behaviour")
        .Field("_holder", &MicrobeHint::_holder)
        .Field("_visual", &MicrobeHint::_visual)
        .Field("_padding", &MicrobeHint::_padding, 100.0f)
        .Field("_targetOffset", &MicrobeHint::_targetOffset)
        .Method("SetTarget", &MicrobeHint::SetTarget);
    registry.Component<MicrobeHuntingSceneMapObject>(kNs + "MicrobeHuntingSceneMapObject").Base("Behaviour");
    // Two rules on these fields are enforced by CheckMicrobeHuntingScenes and not by registration:
    // _microbesSpawnPoints must hold at least as many entries as _microbes, and _finisher must be
    // set. The key "_capturButton" is a separate field from "_captureButtonRect" and keeps its own
    // spelling, since the key and the member are spelt alike.
    registry.Component<MicrobeHuntingSceneCore>(kNs + "MicrobeHuntingSceneCore")
        .Base("Behaviour")
        .Field("_hunters", &MicrobeHuntingSceneCore::_hunters)
        .Field("_cameraController", &MicrobeHuntingSceneCore::_cameraController)
        .Field("_finisher", &MicrobeHuntingSceneCore::_finisher)
        .Field("_toothAnimator", &MicrobeHuntingSceneCore::_toothAnimator)
        .Field("_soundsCaller", &MicrobeHuntingSceneCore::_soundsCaller)
        .Field("_choseCharacterSound", &MicrobeHuntingSceneCore::_choseCharacterSound)
        .Field("_minutes", &MicrobeHuntingSceneCore::_minutes, 1)
        .Field("_seconds", &MicrobeHuntingSceneCore::_seconds, 0)
        .Field("_bonusSeconds", &MicrobeHuntingSceneCore::_bonusSeconds, 10)
        .Field("_microbes", &MicrobeHuntingSceneCore::_microbes)
        .Field("_microbesSpawnPoints", &MicrobeHuntingSceneCore::_microbesSpawnPoints)
        .Field("_selectCharacterPanel", &MicrobeHuntingSceneCore::_selectCharacterPanel)
        .Field("_joystick", &MicrobeHuntingSceneCore::_joystick)
        .Field("_capturButton", &MicrobeHuntingSceneCore::_capturButton)
        .Field("_uiComponents", &MicrobeHuntingSceneCore::_uiComponents)
        .Field("_showTime", &MicrobeHuntingSceneCore::_showTime, 1.0f)
        .Field("_captureButtonRect", &MicrobeHuntingSceneCore::_captureButtonRect)
        .Field("_needAttackHintCooldown", &MicrobeHuntingSceneCore::_needAttackHintCooldown, 8.0f)
        .Field("_moveButton", &MicrobeHuntingSceneCore::_moveButton)
        .Field("timerText", &MicrobeHuntingSceneCore::timerText)
        .Method("DisableMultitouch", &MicrobeHuntingSceneCore::DisableMultitouch);
}

void RegisterChoice(Engine::TypeRegistry& registry) {
    registry.Component<SelectCharacterButton>(kNs + "SelectCharacterButton")
        .Base("Behaviour")
        .Field("_character", &SelectCharacterButton::_character, Characters::DRAVO)
        .Field("_skeleton", &SelectCharacterButton::_skeleton)
        .Field("_calmAnimation", &SelectCharacterButton::_calmAnimation)
        .Field("_pressAnimation", &SelectCharacterButton::_pressAnimation)
        .Field("_buttonRect", &SelectCharacterButton::_buttonRect)
        .Field("_pressButtonScale", &SelectCharacterButton::_pressButtonScale, Engine::Vector3{1.25f, 1.25f, 1.25f})
        .Field("_buttonScaleTime", &SelectCharacterButton::_buttonScaleTime, 0.25f);
    registry.Component<SelectCharacterPanel>(kNs + "SelectCharacterPanel")
        .Base("Behaviour")
        .Field("_selectButtons", &SelectCharacterPanel::_selectButtons)
        .Field("_holder", &SelectCharacterPanel::_holder)
        .Field("_fade", &SelectCharacterPanel::_fade)
        .Method("ShowPanel", &SelectCharacterPanel::ShowPanel)
        .Method("HidePanel", &SelectCharacterPanel::HidePanel);
    registry.Component<CameraController>(kNs + "CameraController")
        .Base("Behaviour")
        .Field("cam", &CameraController::cam)
        .Field("isCustomAxis", &CameraController::isCustomAxis, false)
        .Field("customAxis", &CameraController::customAxis, Engine::Vector3{0.0f, 1.0f, 0.0f});
    registry.Component<CameraEnterHandler>(kNs + "CameraEnterHandler").Base("Behaviour");
    // Records, unlike the components, name no base. This one describes a single entry and
    // CameraSizeSettings below holds the list and the tolerance. The key "_widht" is spelt as the
    // member is; altering the text alone would change the key that data must use.
    registry.Record<CameraSettingsItem>(kNs + "CameraSettingsItem")
        .Field("_widht", &CameraSettingsItem::_widht, 16.0f)
        .Field("_height", &CameraSettingsItem::_height, 9.0f)
        .Field("_size", &CameraSettingsItem::_size, 5.0f)
        .Field("_position", &CameraSettingsItem::_position);
    registry.Record<CameraSizeSettings>(kNs + "CameraSizeSettings")
        .Field("_tolerance", &CameraSizeSettings::_tolerance, 0.01f)
        .Field("_items", &CameraSizeSettings::_items);
    // Mind the two similar keys: "_frazeCoodown" belongs to this record and is registered with 5,
    // while "_frazeCooldown" belongs to the MicrobeHuntingSounds component and is registered with
    // 2. Swapping the spellings would name a key the type does not have.
    registry.Record<TypedSound>(kNs + "TypedSound")
        .Field("_soundType", &TypedSound::_soundType, SoundType::captureSound)
        .Field("_sounds", &TypedSound::_sounds)
        .Field("_frazeCoodown", &TypedSound::_frazeCoodown, 5.0f);
    registry.Record<CharacterFraze>(kNs + "CharacterFraze")
        .Field("_sounds", &CharacterFraze::_sounds)
        .Field("_character", &CharacterFraze::_character, Characters::DRAVO);
    registry.Component<MicrobeHuntingSounds>(kNs + "MicrobeHuntingSounds")
        .Base("Behaviour")
        .Field("_frazesData", &MicrobeHuntingSounds::_frazesData)
        .Field("_frazeCooldown", &MicrobeHuntingSounds::_frazeCooldown, 2.0f);
    // Like Joystick, this type sits under "Tamsel." and not under the hunt's prefix, although it
    // is registered together with the hunt's own types.
    registry.Component<QubFlipper>("Tamsel.QubFlipper")
        .Base("Behaviour")
        .Field("_skeleton", &QubFlipper::_skeleton)
        .Field("_followTransform", &QubFlipper::_followTransform)
        .Field("_slotQ", &QubFlipper::_slotQ)
        .Field("_baseQ", &QubFlipper::_baseQ)
        .Field("_flipQ", &QubFlipper::_flipQ);
}

// The using directives let both cutscene namespaces be used unqualified, inside this function
// only. A type name declared in both would become ambiguous here and need its namespace written
// out.
void RegisterCutScenes(Engine::TypeRegistry& registry) {
    using namespace Start_Cutscene;
    using namespace End_Cutscene;
    // The text names mirror the nested namespaces. The prefix also prevents clashes: MicrobeActor
    // becomes "Tamsel.MicrobeHunting.Start_Cutscene.Microbe", which stays distinct from the
    // playable "Tamsel.MicrobeHunting.Microbe".
    const std::string start = kNs + "Start_Cutscene.";
    const std::string end = kNs + "End_Cutscene.";
    registry.Component<CutSceneCharacter>(start + "CutSceneCharacter")
        .Base("Behaviour")
        .Field("_skeleton", &CutSceneCharacter::_skeleton)
        .Field("_idleAnimation", &CutSceneCharacter::_idleAnimation)
        .Field("_runAnimation", &CutSceneCharacter::_runAnimation)
        .Field("_walkAnimation", &CutSceneCharacter::_walkAnimation)
        .Field("_joyAnimation", &CutSceneCharacter::_joyAnimation)
        .Field("_walkSpeed", &CutSceneCharacter::_walkSpeed, 2.0f)
        .Field("_runSpeed", &CutSceneCharacter::_runSpeed, 4.0f);
    // The base string is built from the same start prefix as the registration just above, so the
    // pair stays matched if the prefix changes. The skeleton and the shared walking and joy fields
    // are listed there and not repeated here.
    registry.Component<CutSceneMicrobe>(start + "CutSceneMicrobe")
        .Base(start + "CutSceneCharacter")
        .Field("_hidingAnimation", &CutSceneMicrobe::_hidingAnimation)
        .Field("_walkStartAnimation", &CutSceneMicrobe::_walkStartAnimation)
        .Field("_walkEndAnimation", &CutSceneMicrobe::_walkEndAnimation)
        .Field("_stollAnimation", &CutSceneMicrobe::_stollAnimation)
        .Field("_fearAnimation", &CutSceneMicrobe::_fearAnimation)
        .Field("_showParticle", &CutSceneMicrobe::_showParticle)
        .Field("_sorter", &CutSceneMicrobe::_sorter);
    registry.Record<CameraStage>(start + "CameraStage")
        .Field("_cameraSettings", &CameraStage::_cameraSettings)
        .Field("_cameraPosOnStart", &CameraStage::_cameraPosOnStart)
        .Field("_cameraSizeOnStart", &CameraStage::_cameraSizeOnStart, 0.0f)
        .Field("_cameraTransigion", &CameraStage::_cameraTransigion, false)
        .Field("_transigionTime", &CameraStage::_transigionTime, 1.0f);
    // The text name differs from the C++ name: MicrobeActor is known as "Microbe" and HunterActor
    // as "Hunter" under the start prefix. Search for the registered text, not the C++ name, when
    // following data to code.
    registry.Record<MicrobeActor>(start + "Microbe")
        .Field("_microbe", &MicrobeActor::_microbe)
        .Field("_stollPoint", &MicrobeActor::_stollPoint)
        .Field("_runOutPoint", &MicrobeActor::_runOutPoint);
    registry.Record<HunterActor>(start + "Hunter")
        .Field("_character", &HunterActor::_character)
        .Field("_walkInPoint", &HunterActor::_walkInPoint);
    // Registered directly under kNs, although the C++ type lives in Start_Cutscene, so the start
    // prefix must not be added. The sprite list goes through a custom reader and writer built on
    // the asset-list helpers, where the other fields use a plain member pointer. _nextScene is
    // registered as the hunt itself, and the content check reports None.
    registry.Component<MicrobeHuntingCutScene>(kNs + "MicrobeHuntingCutScene")
        .Base("Behaviour")
        .Field("_camera", &MicrobeHuntingCutScene::_camera)
        .Field("_cameraStages", &MicrobeHuntingCutScene::_cameraStages)
        .Field("_warnSound", &MicrobeHuntingCutScene::_warnSound)
        .Field("_bowl", &MicrobeHuntingCutScene::_bowl)
        .Custom(
            "_bowlSprites",
            [](MicrobeHuntingCutScene& scene, const Engine::Json& json, Engine::ReadContext& context) {
                // The helper's result is returned as it is, so its outcome reaches the registry's
                // reader. Reader and writer must keep working on the same member, or the list
                // would not survive being written and read back.
                return Engine::ReadAssetListField(scene._bowlSprites, json, context, "sprite");
            },
            [](const MicrobeHuntingCutScene& scene, Engine::WriteContext&) { return Engine::WriteAssetListField(scene._bowlSprites); })
        .Field("_hunters", &MicrobeHuntingCutScene::_hunters)
        .Field("_iconQController", &MicrobeHuntingCutScene::_iconQController)
        .Field("_microbes", &MicrobeHuntingCutScene::_microbes)
        .Field("_nextScene", &MicrobeHuntingCutScene::_nextScene, Vorn::Scenes::MicrobeHunting);
    registry.Component<CutSceneJoyLooping>(end + "CutSceneJoyLooping")
        .Base("Behaviour")
        .Field("_skeleton", &CutSceneJoyLooping::_skeleton)
        .Field("_startAnimation", &CutSceneJoyLooping::_startAnimation)
        .Field("_joyAnimations", &CutSceneJoyLooping::_joyAnimations);
    // Takes its base from the end prefix, where CutSceneJoyLooping is registered with the skeleton
    // and animation fields; only the character choice is added here.
    registry.Component<CutSceneHunter>(end + "CutSceneHunter")
        .Base(end + "CutSceneJoyLooping")
        .Field("_character", &CutSceneHunter::_character, Characters::DRAVO);
    // As with the intro, the name uses kNs alone although the type is in End_Cutscene. The finale
    // is registered to lead to the Map scene, and None is reported by the content check.
    registry.Component<MicrobeHuntingCompleteCutScene>(kNs + "MicrobeHuntingCompleteCutScene")
        .Base("Behaviour")
        .Field("_soundPlayer", &MicrobeHuntingCompleteCutScene::_soundPlayer)
        .Field("_camera", &MicrobeHuntingCompleteCutScene::_camera)
        .Field("_targetZoomSize", &MicrobeHuntingCompleteCutScene::_targetZoomSize, 3.5f)
        .Field("_zoomTime", &MicrobeHuntingCompleteCutScene::_zoomTime, 1.0f)
        .Field("_nextScene", &MicrobeHuntingCompleteCutScene::_nextScene, Vorn::Scenes::Map)
        .Field("_hunters", &MicrobeHuntingCompleteCutScene::_hunters)
        .Field("_confetiParticle", &MicrobeHuntingCompleteCutScene::_confetiParticle);
}

// ---------------------------------------------------------------- content check

// How long after the shot arrives the fall reports its end (half the fall).
float FallReport(AnimationModule* module) {
    // Without an animation module the fall counts as taking no time, so CheckMicrobe reports a
    // microbe whose drops take longer than zero.
    if (module == nullptr) return 0.0f;
    Engine::SkeletonAnimation* skeleton = module->_skeleton.Get();
    // With no transition named, the fall is counted as 1.75 lengths of the idle animation;
    // otherwise both lengths are added. An idle of 1 s gives 1.75 s alone, or 1.4 s after a 0.4 s
    // transition. The choice depends on the name being empty, not on the animation being found: an
    // unknown transition name takes the second path and adds 0.
    const float fall = module->_fallTransigion.empty()
                           ? 1.75f * AnimationLength(skeleton, module->_fallIdle)
                           : AnimationLength(skeleton, module->_fallTransigion) + AnimationLength(skeleton, module->_fallIdle);
    // Half of the fall is returned, so the two cases above give 0.875 s and 0.7 s. This must
    // follow the moment at which the fall reports its end, or CheckMicrobe compares against the
    // wrong time.
    return fall / 2.0f;
}

// Estimates how many shots can be in flight at once and reports a module whose list is shorter. It
// appends at most one problem, and the module itself is left unchanged.
void CheckCapture(const std::string& file, MicrobeCaptureModule& capture, std::vector<Engine::DataError>& problems) {
    const std::string who = "the hunter's capture module on '" + capture.GetEntity().GetName() + "'";
    // An empty list gets its own message and ends the check here, so the same module is not
    // reported a second time by the count below.
    if (capture._bullets.empty()) {
        problems.push_back({file, "", who + " has no shots"});
        return;
    }
    // Reach stays 0 when the area is unset or is not a circle, because the dynamic_cast then gives
    // null. The shot's lifetime alone decides the flight time in that case.
    float reach = 0.0f;
    // The radius is local to the collider, so it is scaled to world size by the x scale. The
    // absolute value matters for mirrored entities: a radius of 3 at scale -2 reaches 6, not -6.
    if (auto* circle = dynamic_cast<Engine::CircleCollider2D*>(capture._captureArea.Get()))
        reach = circle->GetRadius() * std::fabs(circle->GetTransform().LossyScale().x);
    // Time for a shot to cover the whole reach. A speed of zero or less would make the division
    // meaningless, so it counts as 0 and leaves the lifetime to decide.
    const float homing = capture._bulletSpeed > 0.0f ? reach / capture._bulletSpeed : 0.0f;
    // The longer of the two times is used, to allow for a shot that is still travelling to the
    // edge of the area after its lifetime. A reach of 18 at speed 12 takes 1.5 s, which outweighs
    // a lifetime of 0.6 s.
    const float flight = std::max(capture._bulletLifeTime, homing);
    // An interval of zero or less is replaced by 0.01 s, which keeps the division below finite and
    // the conversion to size_t meaningful. The message further down still prints the configured
    // value, not this replacement.
    const float rate = capture._captureFrequency > 0.0f ? capture._captureFrequency : 0.01f;
    // Rounding up counts a partly used interval as a whole one, and the extra shot covers the one
    // leaving while the earlier ones still fly. A 1.5 s flight at 0.5 s intervals gives 3 + 1 = 4.
    const size_t needed = static_cast<size_t>(std::ceil(flight / rate)) + 1;
    if (capture._bullets.size() < needed)
        problems.push_back({file, "", who + " holds " + std::to_string(capture._bullets.size()) + " shots; one every " +
                                          std::to_string(capture._captureFrequency) + " s flying up to " +
                                          std::to_string(flight) + " s needs " + std::to_string(needed)});
}

// Compares two times counted from the catch: when the fall reports its end, and when the last drop
// is out. The first must not come before the second, since the microbe may be removed at that
// report.
void CheckMicrobe(const std::string& file, Microbe& microbe, std::vector<Engine::DataError>& problems) {
    DropModule* drop = microbe._dropModule.Get();
    // With no drop module there is nothing to lose, and with no calls stored on the event the data
    // wires nothing to the end of the fall, so neither case is judged.
    if (drop == nullptr || microbe.OnCaptureAnimationComplete.PersistentCalls().empty()) return;
    const float out = drop->DropsDuration();
    const float removed = FallReport(microbe._animation.Get());
    // Equal times pass. With a report at 0.7 s, drops lasting 0.9 s are reported and drops lasting
    // 0.7 s are not.
    if (removed < out)
        problems.push_back({file, "", "microbe '" + microbe.GetEntity().GetName() + "' may be removed " + std::to_string(removed) +
                                          " s after its catch, before its drops are out (" + std::to_string(out) +
                                          " s): coins would be lost"});
}

}  // namespace

// Adds to the problem list without clearing it, so one list can gather the findings of several
// files; the file name is copied into each entry to tell them apart. Checking goes on after a
// finding, so one call can report several faults.
void CheckMicrobeHuntingScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                               std::vector<Engine::DataError>& problems) {
    // Roots are dereferenced at once, so the list must not contain null pointers. A root without
    // any of the hunt's components adds nothing.
    for (Engine::Entity* root : roots) {
        // The cutscene is named with its namespace here because the using directives in
        // RegisterCutScenes do not reach beyond that function.
        for (auto* scene : root->GetComponentsInChildren<Start_Cutscene::MicrobeHuntingCutScene>(true))
            if (scene->_nextScene == Vorn::Scenes::None)
                problems.push_back({file, "", "the hunt's intro has no next scene: it would never end"});
        for (auto* scene : root->GetComponentsInChildren<End_Cutscene::MicrobeHuntingCompleteCutScene>(true))
            if (scene->_nextScene == Vorn::Scenes::None)
                problems.push_back({file, "", "the hunt's finale has no next scene: it would never end"});
        for (auto* capture : root->GetComponentsInChildren<MicrobeCaptureModule>(true)) CheckCapture(file, *capture, problems);
        for (auto* microbe : root->GetComponentsInChildren<Microbe>(true)) CheckMicrobe(file, *microbe, problems);
        for (auto* core : root->GetComponentsInChildren<MicrobeHuntingSceneCore>(true)) {
            // Only too few points are reported: five microbes with four points fail, four microbes
            // with five points pass. The sizes alone are compared, so an unset entry in either
            // list still counts as one.
            if (core->_microbesSpawnPoints.size() < core->_microbes.size())
                problems.push_back({file, "", "the hunt has " + std::to_string(core->_microbes.size()) + " microbes but only " +
                                                  std::to_string(core->_microbesSpawnPoints.size()) + " spawn points"});
            if (core->_finisher == nullptr) problems.push_back({file, "", "the hunt has no finisher: it could not end"});
        }
    }
}

// The enumerations come first, ahead of the components and records that use their values, such as
// Characters::DRAVO. Within the helpers, too, a base like PickAbleItem or CutSceneCharacter is
// registered before the types that name it; keep that order when adding a type.
void Register(Engine::TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterMotion(registry);
    RegisterCapture(registry);
    RegisterHud(registry);
    RegisterChoice(registry);
    RegisterCutScenes(registry);
}

}  // namespace Tamsel::MicrobeHunting
