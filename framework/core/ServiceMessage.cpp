/*
 * Shows, times and hides one shared line of text. Show and Hide drop any pending hide before they
 * act, so an older timer cannot close a newer message. The stand-by object is marked by
 * is_empty_prefab, which the methods test before they touch its entity.
 */
#include "framework/core/ServiceMessage.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/DelayedCallHandler.h"

namespace Vorn {

ServiceMessage& ServiceMessage::Agent() {
    if (!CheckUIAgent(prefab_path, false)) {
        ServiceMessage& standBy = ServiceContainer::AddComponent<ServiceMessage>();
        // The stand-by sits on the service container itself, so without this flag HideMessage
        // would deactivate the whole container.
        standBy.is_empty_prefab = true;
        return standBy;
    }
    return *Instance();
}

ServiceMessage& ServiceMessage::Show(const std::string& text, float duration) {
    ServiceMessage& line = Agent();
    if (line.is_empty_prefab) return line;
    line.GetEntity().SetActive(true);
    line.SetMessage(text);
    line.CancelHide();
    if (duration > 0.0f) line.ScheduleHide(duration);
    return line;
}

void ServiceMessage::Hide(float delay) {
    ServiceMessage* line = Instance();
    if (!line || line->is_empty_prefab) return;
    line->CancelHide();
    if (delay > 0.0f) line->ScheduleHide(delay);
    else line->HideMessage();
}

void ServiceMessage::ScheduleHide(float delay) {
    // Real time: a hide waiting on game time would never come while the game is paused.
    Engine::Ref<ServiceMessage> self(this);
    // The reference is tested when the call fires, since the line may have been destroyed by then.
    pendingHide_ = DelayedCallHandler::DelayedCall(
        [self] {
            if (self) self->HideMessage();
        },
        delay, true, this);
}

void ServiceMessage::CancelHide() {
    if (pendingHide_) DelayedCallHandler::StopDelayedCall(pendingHide_);
    // An empty handle makes a repeated cancel do nothing.
    pendingHide_ = {};
}

ServiceMessage& ServiceMessage::SetPosition(int anchor) {
    if (is_empty_prefab) return *this;
    if (anchor < 0 || anchor > 8) {
        Engine::Log::Warning("ServiceMessage: no anchor " + std::to_string(anchor) + " (0 to 8)");
        return *this;
    }
    if (Engine::RectTransform* rect = GetEntity().GetRectTransform()) {
        // Column and row come from the remainder and the integer quotient by 3: anchor 7 gives
        // column 1 and row 2, hence (0.5, 0), the lower centre.
        const Engine::Vector2 point{static_cast<float>(anchor % 3) * 0.5f, 1.0f - static_cast<float>(anchor / 3) * 0.5f};
        rect->SetPivot(point);
        rect->SetAnchorMin(point);
        rect->SetAnchorMax(point);
    }
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(int anchor) {
    if (is_empty_prefab) return *this;
    if (anchor < 0 || anchor > 8) {
        Engine::Log::Warning("ServiceMessage: no alignment " + std::to_string(anchor) + " (0 to 8)");
        return *this;
    }
    // The cast relies on the engine's TextAnchor using the same 0 to 8 order.
    if (Engine::Text* label = message.Get()) label->SetAlignment(static_cast<Engine::TextAnchor>(anchor));
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
    if (is_empty_prefab) return *this;
    if (Engine::Text* label = message.Get()) label->SetText(text);
    return *this;
}

void ServiceMessage::HideMessage() {
    if (is_empty_prefab) return;
    // Callers can hide the line directly while a timed hide is still waiting, so that one is
    // dropped too.
    CancelHide();
    GetEntity().SetActive(false);
}

}  // namespace Vorn
