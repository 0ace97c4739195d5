#include "game/foundation/RegisterPresentation.h"

#include "game/foundation/CameraFocusAnimator.h"
#include "game/foundation/PersonBase.h"
#include "game/foundation/PersonSkeletonAnimator.h"
#include "game/foundation/PersonType.h"
#include "game/foundation/ShakingTransform.h"
#include "game/foundation/SpriteOrderToggle.h"
#include "game/foundation/SpriteOutline.h"
#include "game/foundation/PatientLipsingController.h"
#include "game/foundation/PhraseProgress.h"
#include "game/foundation/VoiceController.h"
#include "engine/core/AssetField.h"

namespace Velmora {

namespace {

void RegisterCamera(Engine::TypeRegistry& registry) {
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
    auto clip = [](ClipSlot slot) {
        return std::pair{[slot](VoiceController& c, const Engine::Json& json, Engine::ReadContext& context) {
                             return Engine::ReadAssetField(c.*slot, json, context, "sound");
                         },
                         [slot](const VoiceController& c, Engine::WriteContext&) { return Engine::WriteAssetField(c.*slot); }};
    };
    auto [readChinese, writeChinese] = clip(&VoiceController::_voiceClipChinese);
    auto [readTest, writeTest] = clip(&VoiceController::_testVoice);
    registry.Component<VoiceController>("VoiceController")
        .Base("Behaviour")
        .Field("_voiceClip", &VoiceController::_voiceClip)
        .Custom("_voiceClipChinese", readChinese, writeChinese)
        .Custom("_testVoice", readTest, writeTest)
        .Field("_isStartActive", &VoiceController::_isStartActive, false)
        .Method("PlayVoiceClip", &VoiceController::PlayVoiceClip);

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
}

}  // namespace

void RegisterPresentation(Engine::TypeRegistry& registry) {
    RegisterEffects(registry);
    RegisterCamera(registry);
    RegisterCharacters(registry);
    RegisterVoice(registry);
}

}  // namespace Velmora
