/*
 * Decides whether a scene transition may detour through the rating dialog, and resumes it once the
 * dialog closes. TryShow stores the target scene and hands over to the base class, CanBeShown
 * tests answer limits, connection and scene list, and OnShow opens the dialog and subscribes to
 * its close event, whose handler completes the offer.
 */
#include "services/RateMeOffer.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "framework/core/VornDebug.h"
#include "services/RateMeModule.h"

namespace RateMePlugin {

RataMeBaseOffer::~RataMeBaseOffer() {
    // The event belongs to the static module, so a handler left bound would point at a destroyed
    // offer.
    if (listening_) RateMeModule::OnCloseDialogue() -= Engine::Delegate<void(bool)>::Bind(this, &RataMeBaseOffer::OnCloseDialog);
}

bool RataMeBaseOffer::IsEmpty() {
    if (!Engine::Platform::IsMobile() && !Engine::Platform::IsEditor()) return true;
    return SceneOfferBase::IsEmpty();
}

Vorn::OfferReply RataMeBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Kept because CanBeShown and OnShow receive only the current scene, while ExtraConditions and
    // OnShowDialog also take the target.
    target_ = target_scene;
    return SceneOfferBase::TryShow(current_scene, target_scene);
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    if (!RateMeModule::IsValidEvaluation()) {
        Vorn::Utility::VornDebugExtensions::Warning(
            Vorn::Utility::VornDebug::Game, "Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    if (!RateMeModule::IsOnline()) return false;
    const auto scenes = ScenesList();
    if (std::find(scenes.begin(), scenes.end(), current_scene) == scenes.end()) return false;
    return ExtraConditions(current_scene, target_) && IsCanBeShown(current_scene);
}

Vorn::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    if (!RateMeModule::SetDialogueState(DialogState::ShowWithScene)) return Vorn::OfferReply::Skipped;
    // The flag holds this offer to one subscription, so one closing cannot run OnComplete twice.
    if (!listening_) {
        listening_ = true;
        RateMeModule::OnCloseDialogue() += Engine::Delegate<void(bool)>::Bind(this, &RataMeBaseOffer::OnCloseDialog);
    }
    OnShowDialog(current_scene, target_);
    return Vorn::OfferReply::ShownNoAds;
}

void RataMeBaseOffer::OnCloseDialog(bool) {
    listening_ = false;
    RateMeModule::OnCloseDialogue() -= Engine::Delegate<void(bool)>::Bind(this, &RataMeBaseOffer::OnCloseDialog);
    OnComplete();
}

}  // namespace RateMePlugin
