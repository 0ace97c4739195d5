#pragma once
// Base of every scene controller: it marks the start and the end of the scene's gameplay and,
// by default, leaves for the next scene a moment (the transition delay, scaled time) after the
// end. The next scene is the one a previous scene stored in the variable buffer under
// "NextScene" (the key is removed when read), or else this controller's own `m_nextScene`.
//
// A scene is finished once: while a switch is pending, FinishScene does nothing. A controller
// destroyed before its delay ends switches nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Routine.h"

namespace Velmora {

class BaseSceneController : public Engine::Behaviour {
public:
    void OnDestroy() override;

    // OnSceneStarted, then the gameplay-started event.
    void StartScene();
    // OnSceneFinished, then the gameplay-finished event; nothing while a switch is pending.
    void FinishScene();
    // Switches to the buffered "NextScene" (removing it) or else to `m_nextScene`.
    void LoadNextScene();

    Engine::EventList<>& gameplayStarted() { return m_gameplayStarted; }
    Engine::EventList<>& gameplayFinished() { return m_gameplayFinished; }
    float m_TransitionDelay() const { return m_transitionDelay; }
    void m_NextScene(std::string scene) { m_nextScene = std::move(scene); }
    bool IsSwitchPending() const { return m_switchPending; }

    std::string m_nextScene;
    float m_transitionDelay = 1.0f;
    Engine::EventList<> m_gameplayStarted;
    Engine::EventList<> m_gameplayFinished;

protected:
    virtual void OnSceneStarted() {}
    // Default: schedule LoadNextScene after the transition delay.
    virtual void OnSceneFinished();

    Engine::RoutineHandle m_DelayRoutine;

private:
    bool m_switchPending = false;
};

}  // namespace Velmora
