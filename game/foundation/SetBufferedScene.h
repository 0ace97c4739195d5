#pragma once
// Stores a next scene under "NextScene" from scene wiring (a button, a scripted node).
#include <string>

#include "engine/core/Component.h"

namespace Velmora {

class SetBufferedScene : public Engine::Behaviour {
public:
    // Nothing for an empty name; without override, a non-empty stored scene is kept.
    void Execute();

    std::string m_sceneName;
    bool m_override = true;
};

}  // namespace Velmora
