#pragma once
// What scene components need of the runner that plays a visit's tasks one after the other
// (the dentist cabinet's): the notice that every task is done. The runner lives in a higher
// target and implements this on its component.
#include "engine/core/Event.h"

namespace Velmora {

class IVisitTaskRunner {
public:
    virtual ~IVisitTaskRunner() = default;
    virtual Engine::Event<>& allTasksFinished() = 0;
};

}  // namespace Velmora
