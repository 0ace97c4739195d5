#include "game/foundation/RegisterPresentation.h"

#include "game/foundation/CameraFocusAnimator.h"
#include "game/foundation/PersonBase.h"
#include "game/foundation/PersonSkeletonAnimator.h"
#include "game/foundation/PersonType.h"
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

}  // namespace

void RegisterPresentation(Engine::TypeRegistry& registry) {
    RegisterCamera(registry);
    RegisterCharacters(registry);
    RegisterVoice(registry);
}

}  // namespace Velmora
