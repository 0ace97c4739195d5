/*
 * Turns polled key presses into an event, with one static key list and one static subscriber event
 * shared by the agent and the static calls. RefreshEnabled switches polling on only while both
 * hold something, and Update turns it off once no subscribers remain.
 */
#include "framework/core/KeyListener.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Vorn {

void KeyListener::AddKey(Engine::KeyCode key, Callback callback) {
    if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end()) keys_to_check.push_back(key);
    if (callback.IsBound()) {
        OnKeyPressed() += std::move(callback);
    } else {
        RefreshEnabled();
    }
}

void KeyListener::RemoveKey(Engine::KeyCode key) {
    std::erase(keys_to_check, key);
    RefreshEnabled();
}

void KeyListener::OnAgentAwake() {
    Engine::Input::Attach();
    RefreshEnabled();
}

void KeyListener::RefreshEnabled() {
    // With no agent yet this does nothing; OnAgentAwake repeats it once one exists, picking up
    // keys added earlier.
    if (KeyListener* agent = Instance()) agent->SetEnabled(on_key_pressed.Count() > 0 && !keys_to_check.empty());
}

void KeyListener::Update() {
    if (on_key_pressed.Count() == 0) {
        // The last subscriber's object died: stop polling until someone subscribes again.
        SetEnabled(false);
        return;
    }
    // A key that goes down during a load is dropped, not delivered later.
    if (isLoadingLevel && isLoadingLevel()) return;
    const std::vector<Engine::KeyCode> keys = keys_to_check;  // a subscriber may change the list
    for (Engine::KeyCode key : keys)
        if (Engine::Input::GetKeyDown(key)) on_key_pressed.Invoke(key);
}

}  // namespace Vorn
