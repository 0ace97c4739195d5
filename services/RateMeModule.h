#pragma once
// The rate-me dialog: after the tooth-brushing or products-sorter game the scene loader may
// detour through "RateMeScene", which asks for a rating with a row of stars, a rate button
// and a close button. A positive rating opens the store's review; the answers are counted over
// all runs, and after one positive rating, two negative ones or three closings the dialog
// never shows again. When the dialog closes the interrupted transition goes on to the scene
// first asked for.
//
// RateMeModule holds the counters, the dialog state and the reactions to the dialog's
// buttons; the dialog's components (RateMeComponents.h) only raise events. Only a phone or
// the editor shows the dialog. Main thread only.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/core/SafeEvent.h"
#include "framework/media/PlayingSound.h"
#include "framework/scenes/Languages.h"

namespace Engine {
class Entity;
}

namespace RateMePlugin {

enum class DialogState { Hide = 0, ShowWithScene = 1, ShowTemplateOnly = 2 };

class RateMeModule {
public:
    static constexpr const char* prefCloseCountKey = "RateMeModule:closed";
    static constexpr const char* prefNegativeCountKey = "RateMeModule:negative";
    static constexpr const char* prefPositiveCountKey = "RateMeModule:positive";
    static constexpr const char* resourcesFolderName = "RateMeModuleRes/";
    static constexpr int blockDialogAfterNegativeReviewLimit = 2;
    static constexpr int blockDialogAfterCloseLimit = 3;
    static constexpr float autoReviewDelay = 1.0f;

    static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
    static bool CanShow(double time);
    static bool IsVisible() { return State().dialogState != DialogState::Hide; }
    static bool IsValidEvaluation();
    static bool SetDialogueState(DialogState state);
    static DialogState dialogState() { return State().dialogState; }
    static void LoadTemplate();
    static std::string GetLocalisedText();
    // The text of `language` in a table of "<name><separator><text>" lines: the line whose
    // name is exactly the language's (not a longer name that begins with it).
    static std::string FindText(const std::string& table, const std::string& language);
    static std::shared_ptr<Engine::AudioClip> GetLocalisedAudio();
    static void PlaySound(bool play);
    static void SetInterval(float seconds) { State().dialogInterval = seconds; }
    static void SetIntervalNotScene(float seconds) { State().dialogInterval = seconds; }
    static void RateApplication();
    static bool IsOnline();
    static bool positive() { return State().positive; }
    static void SetPositive(bool value) { State().positive = value; }
    static int countOfCloseDialog() { return State().countOfCloseDialog; }
    static int countOfNegativeReview() { return State().countOfNegativeReview; }
    static int countOfPositiveReview() { return State().countOfPositiveReview; }

    // Raised when the dialog has closed, with whether the last star chosen was positive.
    static Vorn::SafeEventAccess<void(bool)> OnCloseDialogue() { return {State().onCloseDialogue, &EnsureInitialized}; }

    // The dialog's answers (raised through the components' events).
    static void OnRateStarClicked(bool positive, float x);
    static void OnRateButtonClicked();
    static void OnDialogClosed();
    static void OnReviewCompleted();

    // The developer menu's line about the detour.
    static void AddRateMeInfoToHiddenMenu(std::string& text);

    // Reads the counters and listens to the dialog's components; done on first use.
    static void EnsureInitialized();
    // Forgets the counters and the state (a new runtime, tests).
    static void ResetState();

private:
    struct ModuleState {
        bool initialized = false;
        int countOfCloseDialog = 0, countOfNegativeReview = 0, countOfPositiveReview = 0;
        float dialogInterval = 60.0f;
        double lastDialogTime = 0.0;
        DialogState dialogState = DialogState::Hide;
        Vorn::Audio::PlayingSound activeSound;
        Engine::RoutineHandle delayToAutoReciew;
        bool positive = false;
        Engine::Ref<Engine::Entity> rate_me_panel;
        Vorn::SafeEvent<void(bool)> onCloseDialogue;
    };
    static ModuleState& State();
    static void Count(int& counter, const char* key);
};

}  // namespace RateMePlugin
