/*
 * Shows a looping finger hint and ends it through the static death event of SearchMicrobe, so the
 * death of any microbe counts, not that of a particular one. The subscription lasts from OnEnable
 * to OnDisable, while the finger itself is created and played only in Start.
 */
#include "game/minigames/lasersearch/MicrobeTutorial.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/scripting/FingerHints.h"
#include "game/scripting/FingerTutorial.h"

namespace Velmora {

namespace {
constexpr float kFingerBelow = 0.5f;
using DeathCallback = Vorn::SafeEvent<void(SearchMicrobe*)>::Callback;
}  // namespace

// Defined here, where FingerTutorial is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
MicrobeTutorial::MicrobeTutorial() = default;
MicrobeTutorial::~MicrobeTutorial() = default;

void MicrobeTutorial::Start() {
    // The position is read once, so the finger does not follow a hint object that moves later.
    Engine::Vector3 at = GetTransform().Position();
    at.y -= kFingerBelow;
    auto tap = std::make_shared<Vorn_Tutorials::Tap>(at, false);
    tap->SetLoops(-1);
    _finger = std::make_unique<Vorn_Tutorials::FingerTutorial>(tap);
    _finger->Play();
}

void MicrobeTutorial::OnEnable() { SearchMicrobe::OnDeathMicrobe += DeathCallback::Bind(this, &MicrobeTutorial::StopFinger); }

void MicrobeTutorial::OnDisable() {
    // The event is static and outlives this component, so the same binding has to be taken off
    // again.
    SearchMicrobe::OnDeathMicrobe -= DeathCallback::Bind(this, &MicrobeTutorial::StopFinger);
    if (_finger) _finger->Stop();
}

void MicrobeTutorial::StopFinger(SearchMicrobe*) {
    // The finger is still null if a microbe dies before Start has run.
    if (_finger && _finger->IsPlaying()) _finger->Stop();
}

bool MicrobeTutorial::IsFingerPlaying() const { return _finger && _finger->IsPlaying(); }

void MicrobeTutorial::Register(Engine::TypeRegistry& registry) {
    registry.Component<MicrobeTutorial>("MicrobeTutorial").Base("Behaviour");
}

}  // namespace Velmora
