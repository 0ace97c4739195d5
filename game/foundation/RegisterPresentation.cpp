/*
 * Adds the presentation types to the registry: effects, camera helpers, characters, voice, sorting
 * and smaller character parts, with one helper for each group. RegisterPresentation calls the
 * helpers in turn, and they share nothing but the registry passed in. An entry gives a type's
 * name, its base, the fields data may set and the methods that can be bound by name. The classes
 * live in several C++ namespaces but are registered without them, so a new name has to differ from
 * those used in Register.cpp as well.
 */
#include "game/foundation/RegisterPresentation.h"

#include "game/foundation/AirFloater2D.h"
#include "game/foundation/CameraFocusAnimator.h"
#include "game/foundation/CustomMaskUI.h"
#include "game/foundation/StaticParams.h"
#include "game/foundation/CharacterParts.h"
#include "game/foundation/RecursiveOutLine.h"
#include "game/foundation/Timer.h"
#include "game/foundation/Character.h"
#include "game/foundation/LayerController.h"
#include "game/foundation/LayerElement.h"
#include "game/foundation/CameraObserver.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/CameraSpaceSprite.h"
#include "game/foundation/PersonBase.h"
#include "game/foundation/PersonSkeletonAnimator.h"
#include "game/foundation/PersonType.h"
#include "game/foundation/ShakingTransform.h"
#include "game/foundation/SpriteOrderToggle.h"
#include "game/foundation/SpriteScaler.h"
#include "game/foundation/SpriteOutline.h"
#include "game/foundation/PatientLipsingController.h"
#include "game/foundation/PhraseProgress.h"
#include "game/foundation/VoiceController.h"
#include "engine/core/AssetField.h"

namespace Velmora {

namespace {

void RegisterCamera(Engine::TypeRegistry& registry) {
    registry.Component<CameraSpacePosition>("CameraSpacePosition")
        .Base("Behaviour")
        .Field("m_camera", &CameraSpacePosition::m_camera)
        .Field("m_awakeType", &CameraSpacePosition::m_awakeType, Doable::AwakeType::Once)
        .Field("m_stayOnPosition", &CameraSpacePosition::m_stayOnPosition, false)
        .Field("m_lookAtCamera", &CameraSpacePosition::m_lookAtCamera, false)
        .Field("m_anchor", &CameraSpacePosition::m_anchor, Engine::Vector2(0.5f, 0.5f))
        .Field("m_offset", &CameraSpacePosition::m_offset)
        .Method("Reposition", &CameraSpacePosition::Reposition);
    // Uses two anchors where CameraSpacePosition uses one. The defaults (0, 0) and (1, 1) are 1
    // apart on both axes, while (0.25, 0.25) and (0.75, 0.75) would be 0.5 apart. The size
    // offset's pivot starts half-way, at (0.5, 0.5). Refresh can be bound by name, which is of use
    // when m_autoRefresh is switched off.
    registry.Component<CameraSpaceSprite>("CameraSpaceSprite")
        .Base("Behaviour")
        .Field("m_camera", &CameraSpaceSprite::m_camera)
        .Field("m_autoRefresh", &CameraSpaceSprite::m_autoRefresh, true)
        .Field("m_lookAtCamera", &CameraSpaceSprite::m_lookAtCamera, true)
        .Field("m_minOffset", &CameraSpaceSprite::m_minOffset)
        .Field("m_maxOffset", &CameraSpaceSprite::m_maxOffset)
        .Field("m_minAnchor", &CameraSpaceSprite::m_minAnchor, Engine::Vector2(0, 0))
        .Field("m_maxAnchor", &CameraSpaceSprite::m_maxAnchor, Engine::Vector2(1, 1))
        .Field("m_isHeight", &CameraSpaceSprite::m_isHeight, true)
        .Field("m_pixelCount", &CameraSpaceSprite::m_pixelCount, 600.0f)
        .Field("m_PPUScale", &CameraSpaceSprite::m_PPUScale, 1.0f)
        .Field("m_zOffset", &CameraSpaceSprite::m_zOffset, 10.0f)
        .Field("m_sizeOffset", &CameraSpaceSprite::m_sizeOffset)
        .Field("m_sizeOffsetPivot", &CameraSpaceSprite::m_sizeOffsetPivot, Engine::Vector2(0.5f, 0.5f))
        .Field("m_renderer", &CameraSpaceSprite::m_renderer)
        .Method("Refresh", &CameraSpaceSprite::Refresh);
    // Registered before CameraObserver, whose m_whenUpdate has this type and defaults to Late, 1,
    // instead of the zero value Normal.
    registry.Enum<UpdateType>("UpdateType", {{"Normal", 0}, {"Late", 1}, {"Fixed", 2}});
    // As a record, this lets CameraObserver keep all four switches under its single m_settings
    // key. Position and orthographic scale are on by default; rotation and field of view have to
    // be switched on.
    registry.Record<CameraObserverSettings>("CameraObserverSettings")
        .Field("m_watchPosition", &CameraObserverSettings::m_watchPosition, true)
        .Field("m_watchRotation", &CameraObserverSettings::m_watchRotation, false)
        .Field("m_watchOrthoScale", &CameraObserverSettings::m_watchOrthoScale, true)
        .Field("m_watchFOV", &CameraObserverSettings::m_watchFOV, false);
    registry.Component<CameraObserver>("CameraObserver")
        .Base("Behaviour")
        .Field("m_settings", &CameraObserver::m_settings)
        .Field("m_whenUpdate", &CameraObserver::m_whenUpdate, UpdateType::Late);
    // Keys and members share the spelling standart. Data is matched on the key, so respelling it
    // would leave stored values unmatched.
    registry.Component<CameraAdapter>("CameraAdapter")
        .Base("Behaviour")
        .Field("_standartCameraSize", &CameraAdapter::_standartCameraSize, 11.75f)
        .Field("_us_16_x_9_standart", &CameraAdapter::_us_16_x_9_standart, false);
    registry.Component<CameraFocusAnimator>("CameraFocusAnimator")
        .Base("Behaviour")
        .Field("m_cameraMoveParams", &CameraFocusAnimator::m_cameraMoveParams)
        .Field("m_cameraOrthoParams", &CameraFocusAnimator::m_cameraOrthoParams)
        .Field("m_cameraOrthoTime", &CameraFocusAnimator::m_cameraOrthoTime, 1.0f)
        .Field("m_cameraMoveTime", &CameraFocusAnimator::m_cameraMoveTime, 1.0f)
        .Method("CollectDefaults", &CameraFocusAnimator::CollectDefaults)
        .Method("UnfocusCamera", &CameraFocusAnimator::UnfocusCamera);
}

void RegisterCharacters(Engine::TypeRegistry& registry) {
    registry.Enum<PersonType>("PersonType", {{"china", 0}, {"fat", 1}, {"black", 2}, {"ital", 3}});
    // The strings idel and pain_idel are keys in exactly this spelling; changing them here would
    // leave data that uses them unmatched.
    registry.Enum<AnimatorState>(
        "AnimatorState",
        {{"idel", 0}, {"fear", 1}, {"pain", 2}, {"pain_start", 3}, {"pain_end", 4}, {"pain_idel", 5}});
    registry.Component<PersonSkeletonAnimator>("PersonSkeletonAnimator")
        .Base("Behaviour")
        .Field("animatorState", &PersonSkeletonAnimator::animatorState)
        .Field("_startClothes", &PersonSkeletonAnimator::_startClothes)
        .Method("ResetAnimation", &PersonSkeletonAnimator::ResetAnimation)
        .Method("SetTrackRandomTime", &PersonSkeletonAnimator::SetTrackRandomTime);
    registry.Component<PersonBase>("PersonBase").Base("Behaviour").Field("type", &PersonBase::type);
    // Numbering starts at 8, so 0 has no name and a zeroed value would match neither entry.
    // Character below passes WalkSimple, 9, as its default.
    registry.Enum<Character::WalkAnimType>("Character.WalkAnimType", {{"WalkSuitcase", 8}, {"WalkSimple", 9}});
    registry.Component<Character>("Character")
        .Base("Behaviour")
        .Field("anim", &Character::anim)
        .Field("walkSpeed", &Character::walkSpeed, 4.5f)
        .Field("currentWalkAnimType", &Character::currentWalkAnimType, Character::WalkAnimType::WalkSimple);
}

void RegisterCharacterParts(Engine::TypeRegistry& registry) {
    registry.Component<AnimatorStart>("AnimatorStart").Base("Behaviour").Field("AnimName", &AnimatorStart::AnimName);
    registry.Component<SelectAnimation>("SelectAnimation")
        .Base("Behaviour")
        .Field("m_animator", &SelectAnimation::m_animator)
        .Field("m_animationName", &SelectAnimation::m_animationName);
    registry.Component<RufoHairOn>("RufoHairOn").Base("Behaviour");
    registry.Component<QuibbIconController>("QuibbIconController")
        .Base("Behaviour")
        .Field("m_quibbSkeleton", &QuibbIconController::m_quibbSkeleton)
        .Field("m_qIconSlot", &QuibbIconController::m_qIconSlot)
        .Field("m_QRightAtachment", &QuibbIconController::m_QRightAtachment)
        .Field("m_QLeftAtachment", &QuibbIconController::m_QLeftAtachment)
        .Method("FlipRightQIcon", &QuibbIconController::FlipRightQIcon)
        .Method("FlipLeftQIcon", &QuibbIconController::FlipLeftQIcon);
}

void RegisterSorting(Engine::TypeRegistry& registry) {
    using Dovrel::LayerController;
    using Dovrel::LayerElement;
    // The layer name's default is built as a std::string because a bare literal would reach the
    // template as a character array. isAllowedChangeLayer is the one flag that defaults to true.
    // lower and upper are independent flags, so nothing in this entry stops data from setting
    // both.
    registry.Component<LayerElement>("LayerElement")
        .Base("Behaviour")
        .Field("isInitOnAwake", &LayerElement::isInitOnAwake, false)
        .Field("isAllowedChangeLayer", &LayerElement::isAllowedChangeLayer, true)
        .Field("sortLayer", &LayerElement::sortLayer, 0)
        .Field("sortLayerName", &LayerElement::sortLayerName, std::string("Default"))
        .Field("ignoreChildren", &LayerElement::ignoreChildren, false)
        .Field("ignore", &LayerElement::ignore, false)
        .Field("lower", &LayerElement::lower, false)
        .Field("upper", &LayerElement::upper, false)
        .Field("lowerUpperPosition", &LayerElement::lowerUpperPosition, 0)
        .Field("isNeedZeroResort", &LayerElement::isNeedZeroResort, false);
    // Registered without its Dovrel namespace, like LayerElement and StaticParams, so these names
    // share one set with the rest of the registry.
    registry.Component<LayerController>("LayerController")
        .Base("Behaviour")
        .Field("updateIntencity", &LayerController::updateIntencity, 0.5f)
        .Field("layerStep", &LayerController::layerStep, 100)
        .Method("ManualLayerRefresh", &LayerController::ManualLayerRefresh)
        .Method("RefreshAllLists_AddNewItems", &LayerController::RefreshAllLists_AddNewItems);
    registry.Component<Dovrel::StaticParams>("StaticParams").Base("Behaviour");
    // Base of the two calculators below: it holds both points and binds no method. They refer to
    // it by the string in Base, so the compiler won't notice if this name is changed and theirs
    // are not.
    registry.Type<Tamsel::PointsCalculator>("PointsCalculator")
        .Base("Behaviour")
        .Field("_firstPoint", &Tamsel::PointsCalculator::_firstPoint)
        .Field("_secondPoint", &Tamsel::PointsCalculator::_secondPoint);
    // Calculate is registered here and again on SpeedCalculator. Each entry binds its own class's
    // function, and the two differ in the field they add to the shared points: a target speed
    // here, a target time there.
    registry.Component<Tamsel::TimeCalculator>("TimeCalculator")
        .Base("PointsCalculator")
        .Field("_targetSpeed", &Tamsel::TimeCalculator::_targetSpeed)
        .Method("Calculate", &Tamsel::TimeCalculator::Calculate);
    registry.Component<Tamsel::SpeedCalculator>("SpeedCalculator")
        .Base("PointsCalculator")
        .Field("_targetTime", &Tamsel::SpeedCalculator::_targetTime)
        .Method("Calculate", &Tamsel::SpeedCalculator::Calculate);
}

void RegisterVoice(Engine::TypeRegistry& registry) {
    registry.Component<PhraseProgress>("PhraseProgress")
        .Base("Behaviour")
        .Field("_pauseBetweenPhrase", &PhraseProgress::_pauseBetweenPhrase, 4.0f)
        .Field("_audioClips", &PhraseProgress::_audioClips)
        .Method("PlayDQPhrase", &PhraseProgress::PlayDQPhrase)
        .Method("StartDQPhrase", &PhraseProgress::StartDQPhrase)
        .Method("StopDQPhrase", &PhraseProgress::StopDQPhrase);

    using ClipSlot = std::shared_ptr<Engine::AudioClipAsset> VoiceController::*;
    // Works like the clip helper in RegisterDragging but can't share it, because a pointer to a
    // member of VoiceController is a different type from one of DraggableItemSounds. The slot is
    // copied into both functions, so they don't depend on this helper's locals after it returns.
    auto clip = [](ClipSlot slot) {
        return std::pair{[slot](VoiceController& c, const Engine::Json& json, Engine::ReadContext& context) {
                             return Engine::ReadAssetField(c.*slot, json, context, "sound");
                         },
                         [slot](const VoiceController& c, Engine::WriteContext&) { return Engine::WriteAssetField(c.*slot); }};
    };
    // The keys in the entry below decide which slot is filled. readChinese and readTest have the
    // same type, so a swap would compile and put each clip in the other's field. _voiceClip needs
    // no such pair, since it is registered as a plain Field.
    auto [readChinese, writeChinese] = clip(&VoiceController::_voiceClipChinese);
    auto [readTest, writeTest] = clip(&VoiceController::_testVoice);
    registry.Component<VoiceController>("VoiceController")
        .Base("Behaviour")
        .Field("_voiceClip", &VoiceController::_voiceClip)
        .Custom("_voiceClipChinese", readChinese, writeChinese)
        .Custom("_testVoice", readTest, writeTest)
        .Field("_isStartActive", &VoiceController::_isStartActive, false)
        .Method("PlayVoiceClip", &VoiceController::PlayVoiceClip);

    // The values run without gaps from 0 to 8: X comes straight after H and is not numbered by its
    // place in the alphabet. The order here is bottom up, with the enum first, then the SkinData
    // record, then the controller.
    registry.Enum<SkinData::Key>("SkinData.Key", {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 4}, {"F", 5}, {"G", 6},
                                                  {"H", 7}, {"X", 8}});
    registry.Record<SkinData>("SkinData").Field("key", &SkinData::key).Field("attach", &SkinData::attach);
    registry.Component<PatientLipsingController>("PatientLipsingController")
        .Base("Behaviour")
        .Field("skelet", &PatientLipsingController::skelet)
        .Field("mouthSlot", &PatientLipsingController::mouthSlot)
        .Field("mouthMaskSlot", &PatientLipsingController::mouthMaskSlot)
        .Field("mouthMask", &PatientLipsingController::mouthMask)
        .Field("skinDatas", &PatientLipsingController::skinDatas)
        .Method("ReturnToDefaultAttachment", &PatientLipsingController::ReturnToDefaultAttachment);
}

void RegisterEffects(Engine::TypeRegistry& registry) {
    // RecursiveOutLine animates this component's size and takes the size found at its first start
    // as the peak, so from a size of 1 a pulse grows from 0 to 1. A size of 0 or less makes it
    // skip its pulses.
    registry.Component<SpriteOutline>("SpriteOutline")
        .Base("Behaviour")
        .Field("m_color", &SpriteOutline::m_color, Engine::Color::White())
        .Field("m_outlineSize", &SpriteOutline::m_outlineSize, 1.0f)
        .Field("m_renderer", &SpriteOutline::m_renderer)
        .Method("Refresh", &SpriteOutline::Refresh);
    registry.Component<SpriteBlur>("SpriteBlur")
        .Base("Behaviour")
        .Field("m_blurRadius", &SpriteBlur::m_blurRadius, 5.0f)
        .Field("m_blurIterations", &SpriteBlur::m_blurIterations, 4)
        .Field("m_renderer", &SpriteBlur::m_renderer)
        .Method("Refresh", &SpriteBlur::Refresh);
    registry.Component<SpriteOrderToggle>("SpriteOrderToggle")
        .Base("Behaviour")
        .Field("m_toggleData", &SpriteOrderToggle::m_toggleData)
        .Method("Toggle", &SpriteOrderToggle::Toggle)
        .Method("Collect", &SpriteOrderToggle::Collect)
        .Method("Active", &SpriteOrderToggle::Active)
        .Method("Inactive", &SpriteOrderToggle::Inactive);
    registry.Component<ShakingTransform>("ShakingTransform")
        .Base("Behaviour")
        .Field("shake_decay", &ShakingTransform::shake_decay, 0.003f)
        .Field("shake_intensity", &ShakingTransform::shake_intensity, 0.2f)
        .Method("Shake", &ShakingTransform::Shake);
    // The class is in the global namespace yet needs no leading ::, because name lookup from
    // inside Velmora continues outwards. The defaults repeat the initializers in
    // RecursiveOutLine.h. Setting the range to 1 and 3 staggers several outlines, since each draws
    // its own first wait from that span. SetIsActive is not listed, so it can't be bound by name
    // through this entry.
    registry.Component<RecursiveOutLine>("RecursiveOutLine")
        .Base("Behaviour")
        .Field("_outlineAnimationTime", &RecursiveOutLine::_outlineAnimationTime, 3.0f)
        .Field("delayRangeMin", &RecursiveOutLine::delayRangeMin, 0.0f)
        .Field("delayRangeMax", &RecursiveOutLine::delayRangeMax, 0.0f)
        .Field("_delay", &RecursiveOutLine::_delay, 5.0f)
        .Method("StartOutline", &RecursiveOutLine::StartOutline);
    // Offsets and floating time are Vector2 pairs with the low value in x and the high value in y:
    // (-15, 15) is 30 wide and (8, 15) is 7 wide. m_rotationTime is a single number instead, 10.
    // The three curves are given no default here.
    registry.Component<AirFloater2D>("AirFloater2D")
        .Base("Behaviour")
        .Field("m_rotationOffset", &AirFloater2D::m_rotationOffset, Engine::Vector2{-2.0f, 2.0f})
        .Field("m_rotationTime", &AirFloater2D::m_rotationTime, 10.0f)
        .Field("m_rotationCurve", &AirFloater2D::m_rotationCurve)
        .Field("m_xPositionOffset", &AirFloater2D::m_xPositionOffset, Engine::Vector2{-10.0f, 10.0f})
        .Field("m_yPositionOffset", &AirFloater2D::m_yPositionOffset, Engine::Vector2{-15.0f, 15.0f})
        .Field("m_floatingTime", &AirFloater2D::m_floatingTime, Engine::Vector2{8.0f, 15.0f})
        .Field("m_xFloatCurve", &AirFloater2D::m_xFloatCurve)
        .Field("m_yFloatCurve", &AirFloater2D::m_yFloatCurve);
    registry.Component<Testing::SpriteScaler>("SpriteScaler")
        .Base("Behaviour")
        .Field("m_boundsRenderer", &Testing::SpriteScaler::m_boundsRenderer)
        .Field("m_buttonCallbackProvider", &Testing::SpriteScaler::m_buttonCallbackProvider);
    // The leading :: names the class in the global namespace, outside Velmora. Its base is Image,
    // where the other entries here use Behaviour or PointsCalculator.
    registry.Component<::CustomMaskUI>("CustomMaskUI").Base("Image");
    registry.Component<Timer>("Timer")
        .Base("Behaviour")
        .Field("m_hoursText", &Timer::m_hoursText)
        .Field("m_minutesText", &Timer::m_minutesText)
        .Field("m_secondsText", &Timer::m_secondsText);
}

}  // namespace

void RegisterPresentation(Engine::TypeRegistry& registry) {
    // No helper names a base that another of these helpers registers: PointsCalculator and the two
    // types built on it are together in RegisterSorting. If a new type derives from one in a
    // different helper, call that helper first.
    RegisterEffects(registry);
    RegisterCamera(registry);
    RegisterCharacters(registry);
    RegisterVoice(registry);
    RegisterSorting(registry);
    RegisterCharacterParts(registry);
}

}  // namespace Velmora
