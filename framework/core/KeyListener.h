#pragma once
// Key presses as a safe event. The agent polls its list of keys (Escape by default, which is
// also the phone's back key) once per frame and raises OnKeyPressed for each key that went
// down this frame, in list order. Nothing is heard while a scene transition loads. The agent
// is created by the first subscriber and polls only while it has work: subscribers and keys.
// Main thread only.
//
//   KeyListener::OnKeyPressed() += Engine::Delegate<void(Engine::KeyCode)>::Bind(this, &Menu::OnKey);
//   KeyListener::AddKey(Engine::KeyCode::M);
#include <functional>
#include <vector>

#include "engine/input/KeyCode.h"
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace Vorn {

class KeyListener : public AgentObject<KeyListener> {
public:
    using Callback = Engine::Delegate<void(Engine::KeyCode)>;

    static SafeEventAccess<void(Engine::KeyCode)> OnKeyPressed() {
        return {on_key_pressed, &CheckAgent, &RefreshEnabled};
    }
    // Appends the key unless it is listed; subscribes the callback when one is given.
    static void AddKey(Engine::KeyCode key, Callback callback = {});
    static void RemoveKey(Engine::KeyCode key);
    static const std::vector<Engine::KeyCode>& Keys() { return keys_to_check; }

    // Set by the scene loader: true while a transition loads.
    static inline std::function<bool()> isLoadingLevel;

    void Update() override;

private:
    void OnAgentAwake() override;
    static void RefreshEnabled();

    static inline SafeEvent<void(Engine::KeyCode)> on_key_pressed;
    static inline std::vector<Engine::KeyCode> keys_to_check{Engine::KeyCode::Escape};
};

}  // namespace Vorn
