#pragma once
// Black teeth: some front teeth turn black and are pulled with the nippers, then put on a
// tray. The patient is afraid when the nippers are first taken and hurts at each pull.
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Nippers.h"
#include "game/cabinet/PatientAnimator.h"
#include "game/cabinet/TrayPanel.h"

namespace Velmora::DentistCabinet {

class BlackTeethController : public TeethTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::BlackTeeth; }
    ToothState m_toothState() const override { return ToothState::Black; }

    // Picks the teeth, then puts the nippers (the suitcase's choice or the default) in their
    // holder, hidden.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Nippers* instrument() const { return m_instrument.Get(); }

    Engine::Ref<Engine::Entity> m_instrumentHolderSpace;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    std::string m_key;
    Engine::Ref<TrayPanel> m_trayPanel;
    Engine::Ref<PatientAnimator> m_patientAnimator;
    float m_spacing = 2.0f;
    float m_delayAfterFinish = 1.0f;
    float m_delayShowNippers = 0.0f;
    std::vector<std::string> m_audioClipsQ;
    std::vector<std::string> m_audioClipsD;
    std::vector<std::string> m_audioClips;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;
    void OnToothRemovedFromList(PatientTooth&) override {}
    // No more teeth than the tray has places.
    int MaxTeeth() const override;

private:
    void ListenInstrument(bool listen);
    void OnInstrumentPicked();
    void OnToothCaptured(PatientTooth* tooth);
    void OnToothRemoved(PatientTooth* tooth);
    void OnToothPutOnTray(Engine::SpriteRenderer* tooth);
    void SayNext(int stage);
    void SetFace(PatientAnimationState state);

    Vorn::Audio::PlayingSound m_phrase;
    Engine::Ref<Nippers> m_instrument;
    bool m_picked = false;
    bool m_painOnNextPick = false;
    Engine::RoutineHandle m_delayedCall;
    Engine::RoutineHandle m_showCall;
};

}  // namespace Velmora::DentistCabinet
