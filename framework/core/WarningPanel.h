#pragma once
// The framework's message box, shown in the service canvas independent of the scene and built
// step by step with chained calls:
//
//   WarningPanel::Show("Download failed").OnAccept([] { Retry(); }, true).OnCancel(nullptr, true);
//
// Boxes come from the resource template "WarningPanel". Several can be on screen; only the
// newest is current (Hide and IsShown concern it). Without the template a box is an invisible
// stand-by object on the service container whose setters do nothing, so callers never check.
// A closed box goes 0.5 s of real time later, also while the game is paused. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/Language.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace Engine

namespace Vorn {

class WarningPanel : public Engine::Behaviour, public IOrderedView, public Engine::IPointerClickHandler {
public:
    static constexpr const char* prefab_path = "WarningPanel";
    static constexpr float kDestroyDelay = 0.5f;
    static constexpr float kNoCloseDelay = -20.0f;

    // ---- opening boxes ----
    // A new box becomes the current one; the one before stays until its own buttons close it.
    // Drawn beneath the other service views (the fade) unless layer_above_fade; registered as
    // an ordered view when isOrderedView and not above the fade.
    static WarningPanel& Show(bool layer_above_fade = false, bool isOrderedView = true);
    static WarningPanel& Show(const std::string& message, bool layer_above_fade = false, bool isOrderedView = true);
    // A literal would otherwise be taken for the bool of the first form.
    static WarningPanel& Show(const char* message, bool layer_above_fade = false, bool isOrderedView = true) {
        return Show(std::string(message ? message : ""), layer_above_fade, isOrderedView);
    }
    static WarningPanel& ShowUpdateApplication();
    // The open try-later box, or a new one.
    static WarningPanel& ShowWarningTryLater(bool layer_above_fade = false, bool isOrderedView = true);
    // Closed by a tap on its background; `externalLink` is the ordered-view switch.
    static WarningPanel& ShowPleaseWait(bool layer_above_fade = false, bool externalLink = true);
    static WarningPanel& ShowNoConnection(bool layer_above_fade = false, bool isOrderedView = true);
    static void Hide();
    static bool IsShown() { return current_ != nullptr; }
    static WarningPanel* Current() { return current_.Get(); }

    // The texts of the ready-made boxes in a language.
    static std::string PleaseWaitText(Language language);
    static std::string TryLaterText(Language language);

    // ---- building a box ----
    WarningPanel& SetTitle(const std::string& message);
    WarningPanel& SetMessage(const std::string& message);
    // An empty caption hides the check box; the handler hears later changes only.
    WarningPanel& SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle, bool def_value);
    // False for the stand-by box.
    bool TryGetToggleValue(bool& value) const;
    // A tap on the picture presses accept.
    WarningPanel& SetImage(std::shared_ptr<Engine::Sprite> sprite, bool isBlinking);
    void SetEndlessImageBlinking();
    WarningPanel& OnAccept(std::function<void()> on_accept, bool close_on_accept);
    WarningPanel& OnCancel(std::function<void()> on_cancel, bool cloase_on_cancel);
    WarningPanel& OnFadeClick(std::function<void()> on_fade_click, bool close_on_click);
    WarningPanel& SetEndlessProgress(bool with_rotation);
    void SetProgress(float percent);
    void HideProgressIndicator();
    void HideMessage();
    // Closes the box after `delay` seconds of real time.
    WarningPanel& HideMessage(float delay);

    // ---- authored parts (the template wires them) ----
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::RectTransform> panel;
    Engine::Ref<Engine::Text> tigle_text;
    Engine::Ref<Engine::Text> warning_text;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Text> toggle_text;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> process_indicator;
    Engine::Ref<Engine::Button> accept_button;
    Engine::Ref<Engine::Button> cancel_button;

    // ---- state ----
    SafeEvent<void()> click_on_fade;
    bool is_empty_prefab = false;
    bool endless_process_enabled = false;
    float close_delay = kNoCloseDelay;
    bool disposed = false;

    void Update() override;
    void OnDestroy() override;
    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    static WarningPanel& Open(bool layer_above_fade, bool isOrderedView);
    void Trigger(const char* name);
    void StopEndlessProgress();
    Engine::Routine EndlessIndicatorAction();
    void PressAccept();
    Engine::Delegate<void()> HideDelegate();

    bool tryLater_ = false;
    static inline Engine::Ref<WarningPanel> current_;
};

}  // namespace Vorn
