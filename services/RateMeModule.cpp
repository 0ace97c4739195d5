/*
 * Decides when the rate-me dialog may open and what the player's answer leads to. ShowDialogue
 * checks connection, interval and saved counters, then SetDialogueState opens the dialog. Star,
 * rate and close events come back from the widgets, update the counters and end in
 * OnReviewCompleted, which hides the dialog and notifies onCloseDialogue. Everything shares the
 * one State() object, which EnsureInitialized must fill before counters or events are used.
 */
#include "services/RateMeModule.h"

#include <cctype>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/media/AudioController.h"
#include "services/InAppReview.h"
#include "services/RateMeComponents.h"
#include "services/RateMeOffer.h"
#include "framework/core/Utils.h"

namespace RateMePlugin {
namespace {

bool PhoneOrEditor() { return Engine::Platform::IsMobile() || Engine::Platform::IsEditor(); }

}  // namespace

RateMeModule::ModuleState& RateMeModule::State() {
    static ModuleState state;
    return state;
}

// The guard keeps the handlers subscribed once and the counters read once. After that, Count keeps
// memory and preferences in step.
void RateMeModule::EnsureInitialized() {
    auto& s = State();
    if (s.initialized) return;
    s.initialized = true;
    s.countOfCloseDialog = Engine::Prefs::GetInt(prefCloseCountKey, 0);
    s.countOfNegativeReview = Engine::Prefs::GetInt(prefNegativeCountKey, 0);
    s.countOfPositiveReview = Engine::Prefs::GetInt(prefPositiveCountKey, 0);
    RateButtonScript::OnRateClicked() += Engine::Delegate<void()>::Static(&OnRateButtonClicked);
    CloseButton::OnClose() += Engine::Delegate<void()>::Static(&OnDialogClosed);
    StarScript::OnStarClicked() += Engine::Delegate<void(bool, float)>::Static(&OnRateStarClicked);
}

void RateMeModule::ResetState() {
    auto& s = State();
    Vorn::DelayedCallHandler::StopDelayedCall(s.delayToAutoReciew);
    s.activeSound.Stop();
    // The handlers must be removed before the state is replaced, because the initialized flag that
    // tells of them is lost with it. The saved counters stay and are read again at the next
    // initialization.
    if (s.initialized) {
        RateButtonScript::OnRateClicked() -= Engine::Delegate<void()>::Static(&OnRateButtonClicked);
        CloseButton::OnClose() -= Engine::Delegate<void()>::Static(&OnDialogClosed);
        StarScript::OnStarClicked() -= Engine::Delegate<void(bool, float)>::Static(&OnRateStarClicked);
    }
    s = ModuleState{};
}

// One positive answer ends the asking for good, as the counters are saved; negative answers and
// plain closes each have their own limit.
bool RateMeModule::IsValidEvaluation() {
    EnsureInitialized();
    const auto& s = State();
    return s.countOfPositiveReview <= 0 && s.countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
           s.countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsOnline() {
    return Engine::Net::Reachability::Current() != Engine::Net::NetworkReachability::NotReachable;
}

// Despite its name, lastDialogTime holds the earliest time for the next dialog. With an interval
// of 300, a dialog closed at 100 sets it to 400, and a request at exactly 400 is still refused.
bool RateMeModule::CanShow(double time) { return IsOnline() && time > State().lastDialogTime && IsValidEvaluation(); }

// Returns true only when a dialog was opened. Hiding gives false as its normal result, not as a
// failure.
bool RateMeModule::SetDialogueState(DialogState state) {
    EnsureInitialized();
    auto& s = State();
    if (!PhoneOrEditor()) return false;
    if (state != DialogState::Hide) {
        // Clears the answer of an earlier dialog, so closing this one without pressing a star is
        // not taken as positive.
        s.positive = false;
        if (state == DialogState::ShowTemplateOnly) {
            LoadTemplate();
            Engine::Entity* panel = s.rate_me_panel.Get();
            // Without a panel the state is left as it was, so no dialog counts as open.
            if (!panel) return false;
            panel->SetActive(true);
        }
        s.dialogState = state;
        return true;
    }
    // Only closing an open dialog starts the interval; a repeated Hide does not push it further.
    if (s.dialogState != DialogState::Hide) s.lastDialogTime = Engine::Time::GameTime() + s.dialogInterval;
    PlaySound(false);
    if (s.dialogState == DialogState::ShowTemplateOnly)
        if (Engine::Entity* panel = s.rate_me_panel.Get()) panel->SetActive(false);
    s.dialogState = DialogState::Hide;
    return false;
}

bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    // ignoreInternalDelay skips more than the interval: the connection and the counter limits are
    // not checked either.
    if (!ignoreInternalDelay && !CanShow(Engine::Time::GameTime())) return false;
    return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowTemplateOnly);
}

void RateMeModule::LoadTemplate() {
    auto& s = State();
    if (s.rate_me_panel) return;
    const std::string path = std::string(resourcesFolderName) + "RateMeCanvas";
    auto source = Engine::Resources::Load<Engine::EntityTemplate>(path);
    if (!source) {
        Engine::Log::Error("RateMe dialog template not found in Resources/" + std::string(resourcesFolderName) + " directory.");
        return;
    }
    Engine::Entity* panel = Engine::Instantiate(*source);
    if (!panel) return;
    // Made inactive at once, so the dialog stays hidden until SetDialogueState activates it. It is
    // kept across scene loads, so later calls reuse the same panel.
    panel->SetActive(false);
    Engine::KeepAcrossSceneLoads(*panel);
    s.rate_me_panel = panel;
}

// Finds the line that starts with the language name and returns what follows the one separator:
// "English=Hi" gives "Hi". When looking for "Chinese", a line starting with "ChineseTraditional"
// is passed over, because the next character is a letter. Bytes from 0x80 up count as part of a
// name too, since they belong to non-ASCII UTF-8 characters.
std::string RateMeModule::FindText(const std::string& table, const std::string& language) {
    size_t start = 0;
    while (start <= table.size()) {
        size_t end = table.find('\n', start);
        if (end == std::string::npos) end = table.size();
        std::string_view line(table.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The name, then one separator that is not part of a longer name.
        if (line.size() > language.size() && line.starts_with(language)) {
            // isalnum is undefined for negative values, and a plain char may be negative for such
            // bytes.
            const unsigned char separator = static_cast<unsigned char>(line[language.size()]);
            const bool nameGoesOn = std::isalnum(separator) || separator >= 0x80;
            if (!nameGoesOn) return std::string(line.substr(language.size() + 1));
        }
        start = end + 1;
    }
    return {};
}

std::string RateMeModule::GetLocalisedText() {
    auto table = Engine::Resources::LoadText(std::string(resourcesFolderName) + "RateMeText");
    if (!table) {
        Engine::Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
        return {};
    }
    const auto language = Vorn::Languages::GetLanguage();
    const std::string name = Vorn::Languages::GetLanguageName();
    std::string text = FindText(table->Text(), name);
    // An entry with a name but no text comes back empty and so also falls back to English. The
    // error is logged only if that fails as well.
    if (text.empty() && language != Vorn::Language::English) text = FindText(table->Text(), "English");
    if (text.empty()) Engine::Log::Error("RateMeText have no text for " + name + " language.");
    return text;
}

std::shared_ptr<Engine::AudioClip> RateMeModule::GetLocalisedAudio() {
    const std::string name = Vorn::Languages::GetLanguageName();
    auto clip = Engine::Resources::Load<Engine::AudioClipAsset>(std::string(resourcesFolderName) + "rateme_" + name);
    if (!clip) {
        Engine::Log::Error("Sound rateme_" + name + " not found in Resources/RateMeModuleRes/ directory.");
        clip = Engine::Resources::Load<Engine::AudioClipAsset>(std::string(resourcesFolderName) + "rateme_English");
    }
    return clip ? clip->Clip() : nullptr;
}

// The old voice is stopped first in either case, so two never overlap. If no clip is found, the
// dialog stays silent.
void RateMeModule::PlaySound(bool play) {
    auto& s = State();
    s.activeSound.Stop();
    if (!play) return;
    if (auto clip = GetLocalisedAudio()) s.activeSound = Vorn::AudioController::PlaySound(clip, Vorn::StreamGroup::VOICE);
}

void RateMeModule::RateApplication() { Vorn::Services::InAppReview::Launch(nullptr); }

// The counter is a reference into the shared state, so the limits see the new value at once,
// before the preferences are saved.
void RateMeModule::Count(int& counter, const char* key) {
    ++counter;
    Engine::Prefs::SetInt(key, counter);
    Vorn::NextFrameCall::SavePrefs();
}

// A positive star starts a timer that acts as if the rate button were pressed, and each further
// press cancels the previous timer. Moving to a negative star in time therefore stops the
// automatic review.
void RateMeModule::OnRateStarClicked(bool isPositive, float) {
    auto& s = State();
    s.positive = isPositive;
    Vorn::DelayedCallHandler::StopDelayedCall(s.delayToAutoReciew);
    s.delayToAutoReciew = {};
    if (isPositive) s.delayToAutoReciew = Vorn::DelayedCallHandler::DelayedCall(&OnRateButtonClicked, autoReviewDelay, false);
}

void RateMeModule::OnRateButtonClicked() {
    auto& s = State();
    // Without this, a press by hand would be followed by the timed call, and the same answer would
    // be counted twice.
    Vorn::DelayedCallHandler::StopDelayedCall(s.delayToAutoReciew);
    s.delayToAutoReciew = {};
    if (s.positive) {
        Count(s.countOfPositiveReview, prefPositiveCountKey);
        // The positive answer is already counted here, whatever the review flow reports. The
        // dialog stays open until the callback arrives.
        Vorn::Services::InAppReview::Launch(&OnReviewCompleted);
        return;
    }
    Count(s.countOfNegativeReview, prefNegativeCountKey);
    OnReviewCompleted();
}

void RateMeModule::OnDialogClosed() {
    auto& s = State();
    // Closing after a positive star is handled as a press of the rate button. Closing after a
    // negative star counts as a close, not as a negative review.
    if (s.positive) {
        OnRateButtonClicked();
        return;
    }
    Vorn::DelayedCallHandler::StopDelayedCall(s.delayToAutoReciew);
    Count(s.countOfCloseDialog, prefCloseCountKey);
    OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted() {
    // Only an open dialog closes: a late review answer after it is gone changes nothing.
    if (!IsVisible()) return;
    // Hiding comes before the event, so listeners find the dialog closed and may open a new one.
    // The answer is copied first, because opening another dialog resets it.
    const bool wasPositive = State().positive;
    SetDialogueState(DialogState::Hide);
    State().onCloseDialogue.Invoke(wasPositive);
}

void RateMeModule::AddRateMeInfoToHiddenMenu(std::string& text) {
    text += "Rate Me ";
    Vorn::RateMeOffer offer;
    if (offer.IsEmpty()) {
        text += "is <b>disabled!</b>";
    } else {
        text += "after: <b>";
        for (const auto& scene : offer.ScenesList()) text += scene + " ";
        text += "</b>scenes. ";
        const float interval = offer.Interval({});
        // The largest float serves as the mark for an offer made once per session, so it is shown
        // as words and not as a number.
        if (interval == std::numeric_limits<float>::max())
            text += "<b>Once per session</b>";
        else
            text += "With interval: <b>" + Vorn::Utils::ToText(interval) + "</b> sec";
    }
    text += "\n";
}

}  // namespace RateMePlugin
