#pragma once
// The laser search's hint: a finger taps just below the hint object until the first microbe
// dies.
#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Vorn_Tutorials {
class FingerTutorial;
}

namespace Velmora {

class SearchMicrobe;

class MicrobeTutorial : public Engine::Behaviour {
public:
    MicrobeTutorial();
    ~MicrobeTutorial() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StopFinger(SearchMicrobe* microbe);
    bool IsFingerPlaying() const;

    static void Register(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<Vorn_Tutorials::FingerTutorial> _finger;
};

}  // namespace Velmora
