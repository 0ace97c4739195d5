// The framework's messages to the player: message boxes from the "WarningPanel" template,
// the one-line service message and the quit question, with their texts and time-outs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/QuitMenu.h"
#include "framework/core/Register.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/ServiceLanguage.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/WarningPanel.h"

namespace {

using Vorn::Language;
using Vorn::ServiceMessage;
using Vorn::WarningPanel;

// Runs the message boxes on a live runtime with all type registrations in place, because the boxes
// are built from templates rather than by code.
class ServiceMessages : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Engine::TypeRegistry::Get();
        Engine::RegisterCoreTypes(registry);
        Engine::RegisterRenderTypes(registry);
        Engine::RegisterUiTypes(registry);
        Vorn::Register(registry);
        harness.Step();
    }
    // These settings are static and shared by the whole process. Tests here leave them changed,
    // for example with the time scale at 0, so each is put back for the next one.
    void TearDown() override {
        Vorn::ServiceLanguage::SetSource({});
        Engine::Time::SetTimeScale(1.0f);
        Engine::Resources::SetRoot("");
        Engine::Platform::Reset();
    }
    // A null part counts as inactive, so an expectation of false holds both for a hidden part and
    // for one that does not exist.
    static bool Active(const Engine::Component* part) { return part && part->GetEntity().IsActiveSelf(); }
    // Counts the direct children of the service canvas that carry a panel, whether active or not,
    // so a box covered by a newer one is included. Asking for the canvas creates it if there is
    // none.
    static size_t Boxes() {
        size_t n = 0;
        for (Engine::Entity* child : Vorn::ServiceContainer::canvas().GetEntity().Children())
            if (child->GetComponent<WarningPanel>()) ++n;
        return n;
    }

    Engine::Testing::Harness harness;
};

TEST_F(ServiceMessages, ABoxFromTheTemplateShowsOnlyWhatItIsGiven) {
    WarningPanel& box = WarningPanel::Show("Hello").SetTitle("Title");
    ASSERT_FALSE(box.is_empty_prefab);
    EXPECT_EQ(box.warning_text->GetText(), "Hello");
    EXPECT_TRUE(Active(box.warning_text.Get()));
    EXPECT_TRUE(Active(box.tigle_text.Get()));
    EXPECT_FALSE(Active(box.image.Get()));
    EXPECT_FALSE(Active(box.accept_button.Get()));
    EXPECT_FALSE(Active(box.toggle.Get()));
    // Drawn beneath the other service views unless asked to be above the fade.
    EXPECT_EQ(box.GetEntity().GetSiblingIndex(), 0);
    // With n children on the canvas the topmost has index n - 1, so this box must come last, where
    // the first one was at 0.
    WarningPanel& above = WarningPanel::Show(true, false);
    EXPECT_EQ(above.GetEntity().GetSiblingIndex(),
              static_cast<int>(Vorn::ServiceContainer::canvas().GetEntity().ChildCount()) - 1);
    box.HideMessage();
    above.HideMessage();
}

TEST_F(ServiceMessages, BoxesStackAndOnlyTheNewestIsCurrent) {
    WarningPanel& first = WarningPanel::Show("first");
    WarningPanel& second = WarningPanel::Show("second");
    EXPECT_EQ(WarningPanel::Current(), &second);
    EXPECT_EQ(Boxes(), 2u);
    // Both are ordered views: the newer one covers the older.
    EXPECT_FALSE(first.GetEntity().IsActiveSelf());
    EXPECT_TRUE(second.GetEntity().IsActiveSelf());

    // IsShown turns false at once even though the first box is still undisposed; that box becomes
    // current again when the second has gone.
    WarningPanel::Hide();  // the current (second) box only
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_TRUE(second.disposed);
    EXPECT_FALSE(first.disposed);

    Engine::Time::SetTimeScale(0.0f);  // paused: the box still goes 0.5 s of real time later
    // Watches the entity through a Ref, because the reference named second must not be touched
    // once the box has been destroyed.
    Engine::Ref<Engine::Entity> gone(&second.GetEntity());
    second.HideMessage();  // a second close does nothing more
    // At 0.4 s the closed box still exists, within its 0.5 s; the further 0.2 s makes 0.6 s, past
    // the limit.
    harness.Advance(0.4);
    EXPECT_TRUE(gone != nullptr);
    harness.Advance(0.2);
    EXPECT_TRUE(gone == nullptr);
    EXPECT_TRUE(first.GetEntity().IsActiveSelf());  // shown again once the newer one left the stack
    EXPECT_EQ(WarningPanel::Current(), &first);

    // Closing on its own after a delay of real time, also at time scale 0.
    Engine::Ref<Engine::Entity> timed(&first.GetEntity());
    // Two waits follow each other: the box is disposed after 2.0 s and removed 0.5 s later. The
    // checks fall at 1.9 s (still open), 2.1 s (disposed) and 2.7 s (gone, being past 2.5 s).
    first.HideMessage(2.0f);
    harness.Advance(1.9);
    EXPECT_FALSE(first.disposed);
    harness.Advance(0.2);
    EXPECT_TRUE(first.disposed);
    harness.Advance(0.6);
    EXPECT_TRUE(timed == nullptr);
    // The ordered stack must end up empty, or a later view would be stacked on a box that no
    // longer exists.
    EXPECT_EQ(Vorn::OrderedViewsManager::topNode(), nullptr);
}

TEST_F(ServiceMessages, TryLaterReusesOnlyATryLaterBox) {
    // Opened first so that an ordinary box is current when the try-later box is requested; reuse
    // must depend on the kind of box and not on one being open.
    WarningPanel& progress = WarningPanel::Show("Downloading");
    WarningPanel& tryLater = WarningPanel::ShowWarningTryLater();
    EXPECT_NE(&tryLater, &progress);  // the download box is not a try-later box
    EXPECT_EQ(tryLater.warning_text->GetText(), "Oh, something broken. Please try again later.");
    // The same address comes back, so the count below stays at 2 instead of rising to 3.
    EXPECT_EQ(&WarningPanel::ShowWarningTryLater(), &tryLater);
    EXPECT_EQ(Boxes(), 2u);
    tryLater.HideMessage();
    progress.HideMessage();
}

TEST_F(ServiceMessages, ReadyMadeBoxesSpeakThePlayersLanguage) {
    // Japanese has no text of its own and is listed to pin down the fallback to English.
    const std::pair<Language, const char*> pleaseWait[] = {
        {Language::Arabic, "ارجوك انتظر"},
        {Language::Chinese, "请耐心等待"},
        {Language::French, "S'il vous plaît, attendez"},
        {Language::German, "Warten Sie mal"},
        {Language::Italian, "Attendere prego"},
        {Language::Polish, "Proszę czekać"},
        {Language::Portuguese, "Por favor aguarde"},
        {Language::Russian, "Пожалуйста, подождите"},
        {Language::Spanish, "Por favor espera"},
        {Language::English, "Please wait"},
        {Language::Japanese, "Please wait"},
    };
    for (const auto& [language, text] : pleaseWait) EXPECT_EQ(WarningPanel::PleaseWaitText(language), text);
    EXPECT_EQ(WarningPanel::TryLaterText(Language::Russian), "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.");

    // While a source is set, its answer decides the language. It is installed before the box is
    // requested, so that the box is filled with Russian texts.
    Vorn::ServiceLanguage::SetSource([] { return Language::Russian; });
    WarningPanel& update = WarningPanel::ShowUpdateApplication();
    EXPECT_EQ(update.tigle_text->GetText(), "Вышло важное обновление!");
    EXPECT_EQ(update.warning_text->GetText(), "Пожалуйста, обновите игру!");
    update.accept_button->Press();  // off Android it closes the box
    EXPECT_TRUE(update.disposed);

    Vorn::ServiceLanguage::SetSource([] { return Language::German; });
    WarningPanel& wait = WarningPanel::ShowPleaseWait();
    EXPECT_EQ(wait.warning_text->GetText(), "Warten Sie mal");
    EXPECT_TRUE(wait.endless_process_enabled);
    // The endless indicator works by way of an EndlessRotation component on its entity, so the
    // presence of that component tells whether it is running.
    EXPECT_NE(wait.process_indicator->GetEntity().GetComponent<Vorn::EndlessRotation>(), nullptr);
    Engine::PointerEventData tap;
    wait.OnPointerClick(tap);  // a tap on the background closes it
    EXPECT_TRUE(wait.disposed);

    // With the source cleared, the language is derived from the platform's. Simplified Chinese
    // maps to Chinese, and Afrikaans, for which there is no match, gives English.
    Vorn::ServiceLanguage::SetSource({});
    Engine::Platform::State().language = Engine::SystemLanguage::Russian;
    EXPECT_EQ(Vorn::ServiceLanguage::Get(), Language::Russian);
    Engine::Platform::State().language = Engine::SystemLanguage::ChineseSimplified;
    EXPECT_EQ(Vorn::ServiceLanguage::Get(), Language::Chinese);
    Engine::Platform::State().language = Engine::SystemLanguage::Afrikaans;
    EXPECT_EQ(Vorn::ServiceLanguage::Get(), Language::English);
}

TEST_F(ServiceMessages, TogglesPicturesButtonsAndProgress) {
    WarningPanel& box = WarningPanel::Show("Use Wi-Fi only?");
    std::vector<bool> heard;
    box.SetToggle("Wi-Fi", [&](bool on) { heard.push_back(on); }, true);
    EXPECT_TRUE(box.toggle->IsOn());
    EXPECT_TRUE(heard.empty());  // not told the initial value
    box.toggle->SetIsOn(false);
    // Starts as the opposite of the expected answer, so reading false proves that the call wrote
    // to it.
    bool value = true;
    EXPECT_TRUE(box.TryGetToggleValue(value));
    EXPECT_FALSE(value);
    EXPECT_EQ(heard, std::vector<bool>{false});
    box.SetToggle("", nullptr, false);
    EXPECT_FALSE(Active(box.toggle.Get()));

    int accepted = 0, cancelled = 0;
    // The null handler in the last call does not displace the one before it: cancelled still
    // reaches 1 at the end. The flag differs too: cancel, given true, also closes the box, whereas
    // after accept, given false, the box stays in use.
    box.OnAccept([&] { ++accepted; }, false).OnCancel([&] { ++cancelled; }, true).OnCancel(nullptr, true);
    box.SetProgress(0.3f);
    EXPECT_FLOAT_EQ(box.process_indicator->FillAmount(), 0.3f);
    // Started on purpose between two plain progress values, so that the second has a running
    // rotation to remove before it sets the fill.
    box.SetEndlessProgress(true);
    harness.Step(3);
    box.SetProgress(0.6f);  // the endless indicator stops first
    EXPECT_FALSE(box.endless_process_enabled);
    EXPECT_EQ(box.process_indicator->GetEntity().GetComponent<Vorn::EndlessRotation>(), nullptr);
    EXPECT_FLOAT_EQ(box.process_indicator->FillAmount(), 0.6f);
    box.HideProgressIndicator();
    EXPECT_FALSE(Active(box.process_indicator.Get()));

    // The no-connection picture presses accept when tapped.
    box.SetImage(Engine::Resources::Load<Engine::Sprite>("Nointernet"), true);
    ASSERT_NE(box.image->GetSprite(), nullptr);
    Engine::PointerEventData tap;
    // Calls the handler directly, without going through the event system. SetImage has put it on
    // the picture's entity, and the tap runs the accept callback registered above.
    box.image->GetEntity().GetComponent<Vorn::PointerClickHandler>()->OnPointerClick(tap);
    EXPECT_EQ(accepted, 1);
    // Half a second into the blink the picture must be partly transparent, hence alpha below 1.
    harness.Advance(0.5);  // the picture blinks in real time
    EXPECT_LT(box.image->GetColor().a, 1.0f);

    box.cancel_button->Press();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(box.disposed);
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);
}

TEST_F(ServiceMessages, WithoutTheTemplateEveryCallIsHarmless) {
    // Points the resources at a folder without the template, so that Show has to supply a stand-by
    // box that still accepts the whole chain of calls.
    Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/framework-core/Empty");
    WarningPanel& box = WarningPanel::Show("nothing").SetTitle("x").OnAccept([] {}, true).SetEndlessProgress(true);
    EXPECT_TRUE(box.is_empty_prefab);
    // The stand-by panel sits on the container itself and not on an entity of its own, so closing
    // it concerns the component, which is what the Ref further down watches.
    EXPECT_EQ(&box.GetEntity(), &Vorn::ServiceContainer::container());
    bool value = false;
    EXPECT_FALSE(box.TryGetToggleValue(value));
    WarningPanel::Show();
    // Each of the two Show calls looked for the template and warned.
    EXPECT_EQ(harness.GetLog().Count("Vorn.WarningPanel: Prefab not found to path WarningPanel", Engine::LogKind::Warning),
              2u);
    Engine::Ref<WarningPanel> standBy(&box);
    box.HideMessage();
    EXPECT_TRUE(standBy == nullptr);

    ServiceMessage& line = ServiceMessage::Show("x", 1.0f).SetPosition(3).SetMessage("y");
    EXPECT_TRUE(line.is_empty_prefab);
    ServiceMessage::Hide(0.0f);
    ServiceMessage::Show("again", 0.0f);
    // One warning for two Show calls, unlike the boxes: the stand-by line is kept and reused, so
    // the template is looked up once.
    EXPECT_EQ(harness.GetLog().Count("Prefab not found to path ServiceMessage"), 1u);
    Engine::DestroyImmediate(&line);
}

TEST_F(ServiceMessages, TheServiceLineHidesOnTimeEvenWhilePaused) {
    ServiceMessage& line = ServiceMessage::Show("Downloading", 0.0f);
    ASSERT_FALSE(line.is_empty_prefab);
    EXPECT_EQ(line.message->GetText(), "Downloading");
    harness.Advance(3.0);
    EXPECT_TRUE(line.GetEntity().IsActiveSelf());  // no duration: until hidden

    // The numbers fit a 3 by 3 grid counted from the upper left by rows: 4 is the centre, giving
    // (0.5, 0.5), and 8 is the lower right, giving (1, 0). SetAlligment uses the same numbering
    // for the text.
    line.SetPosition(4);
    EXPECT_EQ(line.GetEntity().GetRectTransform()->AnchorMin(), Engine::Vector2(0.5f, 0.5f));
    line.SetPosition(8).SetAlligment(8);
    EXPECT_EQ(line.GetEntity().GetRectTransform()->Pivot(), Engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(line.message->Alignment(), Engine::TextAnchor::LowerRight);

    Engine::Time::SetTimeScale(0.0f);
    // Would hide at 1.0 s. The new line at 0.5 s moves that to 1.5 s, so the line is still up at
    // 1.2 s and gone at 1.6 s; a leftover first timer would fail the check at 1.2 s.
    ServiceMessage::Show("Almost there", 1.0f);
    harness.Advance(0.5);
    ServiceMessage::Show("Done", 1.0f);  // a new line cancels the pending hide
    harness.Advance(0.7);
    EXPECT_TRUE(line.GetEntity().IsActiveSelf());
    harness.Advance(0.4);
    EXPECT_FALSE(line.GetEntity().IsActiveSelf());

    ServiceMessage::Show("Again", 0.0f);
    ServiceMessage::Hide(0.5f);
    harness.Advance(0.6);
    EXPECT_FALSE(line.GetEntity().IsActiveSelf());
    EXPECT_EQ(ServiceMessage::Instance(), &line);  // made once, shown and hidden since
}

TEST_F(ServiceMessages, EscapeAsksBeforeQuittingAndASecondEscapeCloses) {
    Engine::Entity& menu = Engine::Entity::Create("Menu");
    auto& quit = menu.AddComponent<Vorn::QuitMenu>();
    // One full key stroke. The step after the key goes down lets the menu see it, and the release
    // gets a frame of its own so that the next call counts as a new press.
    auto press = [&] {
        Engine::Input::InjectKeyDown(Engine::KeyCode::Escape);
        harness.Step();
        Engine::Input::InjectKeyUp(Engine::KeyCode::Escape);
        harness.Step();
    };
    press();
    ASSERT_NE(quit.panel, nullptr);
    // Taken now because the second press clears quit.panel, while the closed box can still be
    // asked whether it is disposed.
    WarningPanel& box = *quit.panel;
    EXPECT_EQ(box.warning_text->GetText(), "Do you want to quit ?");
    EXPECT_TRUE(Active(box.accept_button.Get()));
    press();
    EXPECT_TRUE(box.disposed);
    EXPECT_EQ(quit.panel, nullptr);

    // Returns the key in brackets and ignores the second argument, so the text on the box shows
    // which key was looked up.
    Vorn::ServiceLanguage::SetTextSource([](const std::string& key, const std::string&) { return "[" + key + "]"; });
    quit.ShowQuitDialogue();
    EXPECT_EQ(quit.panel->warning_text->GetText(), "[quit_dialogue]");
    quit.panel->accept_button->Press();
    // Quitting is seen as a state of the runtime, which lets the test carry on after the press.
    EXPECT_TRUE(harness.GetRuntime().IsQuitting());
    // Has to be undone here, since TearDown clears the language source but not the text source.
    Vorn::ServiceLanguage::SetTextSource({});
}

}  // namespace
