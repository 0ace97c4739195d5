/*
 * Plays a greeting on two hosts and shares one completion handler between them. Awake builds the
 * handler, Init attaches it through Greet, and Release detaches it.
 */
#include "game/scripting/DentistPanelCharacter.h"

namespace Velmora {

void DentistPanelCharacter::Awake() {
    // This must come before Init, because Greet adds the handler to each new entry.
    idleAfterwards_ = Engine::Event<Engine::TrackEntry&>::Handler::Lambda(
        [this](Engine::TrackEntry& finished) {
            for (auto* host : {_dravo.Get(), _quibb.Get()}) {
                Engine::AnimationState* state = host ? host->GetAnimationState() : nullptr;
                // The address test tells whose greeting ended, and it leaves a host alone if
                // something else has since taken track 0.
                if (state && state->GetCurrent(0) == &finished) state->SetAnimation(0, _idleAnimation, true);
            }
        },
        this);
    if (_startOnAwake) Init();
}

void DentistPanelCharacter::Start() {
    if (_startOnStart) Init();
}

void DentistPanelCharacter::Init() {
    // Letting go of the old entries first keeps a repeated Init from leaving the handler on them.
    Release(_trackEntryDravo);
    Release(_trackEntryQuibb);
    _trackEntryDravo = Greet(_dravo.Get());
    _trackEntryQuibb = Greet(_quibb.Get());
}

Engine::Ref<Engine::TrackEntry> DentistPanelCharacter::Greet(Engine::SkeletonGraphic* host) {
    Engine::AnimationState* state = host ? host->GetAnimationState() : nullptr;
    if (!state) return nullptr;
    Engine::TrackEntry* entry = state->SetAnimation(0, _firstAnimation, false);
    if (entry) entry->Completed().Add(idleAfterwards_);
    return entry;
}

void DentistPanelCharacter::Release(Engine::Ref<Engine::TrackEntry>& entry) {
    if (Engine::TrackEntry* kept = entry.Get()) kept->Completed().Remove(idleAfterwards_);
    entry = nullptr;
}

void DentistPanelCharacter::OnDisable() {
    Release(_trackEntryDravo);
    Release(_trackEntryQuibb);
}

}  // namespace Velmora
