#pragma once
// One line of text over every scene (a download's progress, a short notice), from the
// resource template "ServiceMessage" in the service canvas. The line is made once and then
// only shown and hidden; a timed line hides itself after its duration in real time, so it
// also goes while the game is paused. Without the template the line is an invisible
// stand-by object and every call does nothing. Main thread only.
//
//   ServiceMessage::Show("Downloading 40%", 0).SetPosition(7);   // lower centre, until hidden
//   ServiceMessage::Hide(0.5f);
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/AgentObject.h"

namespace Engine {
class Text;
}

namespace Vorn {

class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    static constexpr const char* prefab_path = "ServiceMessage";

    // Shows the line; with a duration above 0 it hides after that many seconds. A later Show
    // cancels a pending hide.
    static ServiceMessage& Show(const std::string& message, float duration);
    // Hides the line now, or after `delay` seconds.
    static void Hide(float delay);

    // Anchors 0..8: upper left, upper centre, upper right, middle left ... lower right.
    ServiceMessage& SetPosition(int anchor);
    ServiceMessage& SetAlligment(int anchor);
    ServiceMessage& SetMessage(const std::string& message);
    void HideMessage();

    Engine::Ref<Engine::Text> message;
    bool is_empty_prefab = false;

private:
    static ServiceMessage& Agent();
    void ScheduleHide(float delay);
    void CancelHide();

    Engine::RoutineHandle pendingHide_;
};

}  // namespace Vorn
