#pragma once
// A microbe of the cabinet: what the bacteria task counts. Every cabinet microbe that dies
// raises the one static Killed event.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Velmora {

class Microbe : public Engine::Behaviour {
public:
    static Engine::Event<Microbe*>& Killed() {
        static Engine::Event<Microbe*> event;
        return event;
    }
};

}  // namespace Velmora
