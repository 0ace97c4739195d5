#pragma once
// Yellow teeth: the picked teeth turn yellow and are brushed clean with the toothbrush. A bar
// shows how much of the whole task is brushed, and the yellow teeth are highlighted when the
// child waits too long.
#include <map>
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Toothbrush.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/ProgressBar.h"

namespace Velmora::DentistCabinet {

class YellowTeethController : public TeethTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::YellowTeeth; }
    ToothState m_toothState() const override { return ToothState::Yellow; }

    // Picks the teeth, then puts the toothbrush (the suitcase's choice or the default) in its
    // holder, hidden.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Toothbrush* instrument() const { return m_instrument.Get(); }

    Engine::Ref<Engine::Entity> m_instrumentHolderSpace;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    std::string m_key;
    float m_helperDelay = 3.0f;
    Engine::Ref<UI::ProgressBar> m_bar;
    Engine::Ref<Doable::DoableNode> m_showBarNode;
    Engine::Ref<Doable::DoableNode> m_hideBarNode;
    std::vector<std::string> m_audioClips;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;
    void OnToothRemovedFromList(PatientTooth& tooth) override;

private:
    void ListenInstrument(bool listen);
    void ListenBrushing(bool listen);
    void OnInstrumentPicked();
    void OnInstrumentReleased();
    void OnToothBrushed(PatientTooth* tooth, float share);
    void ScheduleHighlight();
    void Highlight();
    void ClearHighlights();

    Vorn::Audio::PlayingSound m_phrase;
    std::map<int, int> m_focusIndicies;
    Engine::Ref<Toothbrush> m_instrument;
    int m_requiredTeethCount = 0;
    bool m_picked = false;
    Engine::RoutineHandle m_hideCall;
    Engine::RoutineHandle m_highlightCall;
};

}  // namespace Velmora::DentistCabinet
