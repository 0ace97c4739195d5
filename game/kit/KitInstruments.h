/*
 * Declares components that talk through static events, each listening class keeping its
 * subscriptions in _events from OnEnable until OnDisable, so it hears nothing while disabled.
 * Public members are mostly what scene data fills in, while tweens, delayed calls and the finger
 * stay private to the class that has to stop them. Two numbers tie the classes together:
 * Instrument::index is a position in ShowInstrumet's list, and RequiredIcon::id is a step in the
 * hint chain.
 */
#pragma once
// The instrument side of the table kit: the row of instrument buttons with their skin packs,
// the icons of the instruments a work requires, the first-visit hints from one required
// instrument to the next, the pulsing of required instruments, the blocker behind an opened
// pack, the continue button, and the kit's first-visit state in "FirstCollectionSuit"
// (0 never opened, 1 opened, 2 completed through the continue button).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/KitEvents.h"
#include "game/kit/TableKit.h"
#include "game/scripting/FingerTutorial.h"

namespace Velmora {

// Saved progress lives under this string; with another key, a completed kit would read as never
// opened.
inline constexpr const char* kFirstCollectionSuit = "FirstCollectionSuit";

// The two classes above their definitions need only these names, as they hold the types through
// Ref.
class Instrument;
class RequiredIcon;

// Instance() returns the instance that woke last, and null before the first Awake or after that
// instance is destroyed, so callers have to test it.
class ChangeInstruments : public Engine::Behaviour {
public:
    static constexpr const char* kGreeting = "zu-10";
    static ChangeInstruments* Instance();

    void Awake() override;
    void OnDestroy() override;
    const std::vector<Engine::Ref<Instrument>>& GetListInstruments() const { return _instrumentsList; }

    std::vector<Engine::Ref<Instrument>> _instrumentsList;
    Engine::Ref<Engine::Entity> _shadowBracket;
};

// Broadcasts the lists assigned to it. It acts once, in Awake, and listens to nothing itself.
class ListInstruments : public Engine::Behaviour {
public:
    static Engine::Event<std::vector<Engine::Ref<Instrument>>>& OnGetCurrentList();
    static Engine::Event<std::vector<Engine::Ref<RequiredIcon>>>& OnGetCurrentListRequiredIcons();

    void Awake() override;

    std::vector<Engine::Ref<Instrument>> _currentListInstrument;
    std::vector<Engine::Ref<RequiredIcon>> _currentListRequiredIcon;
};

// An icon goes one way, from open to done: the first matching selection sets isDone and nothing in
// this class clears it. isActive is set by the controllers or by data.
class RequiredIcon : public Engine::Behaviour {
public:
    static constexpr float kTutorialDelay = 0.5f;

    static Engine::Event<TypeObject>& OnPulsation();
    static Engine::Event<>& OnEndOfWork();
    static Engine::Event<int>& OnNextTutorial();
    static Engine::Event<TypeObject>& OnPlayTutorial();
    static Engine::Event<TypeObject>& OnActiveRequiredIcon();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void StartTutorial();
    void SelectedIcon(TypeObject type);

    // Step in the hint chain, starting at 0. TableController adds its running number to the
    // authored value.
    int id = 0;
    bool isActive = false;
    bool isDone = false;
    TypeObject typeObject = TypeObject::Spray;

private:
    EventSubscriptions _events;
    Engine::RoutineHandle _tutorial;
};

// Counts the done icons of one presentation and walks the hint chain.
class TableController : public Engine::Behaviour {
public:
    // Serves as both the length of the random run and the number of done icons that brings the
    // continue button, which keeps the two equal.
    static constexpr int kActiveIcons = 4;

    static Engine::Event<TypeObject>& OnNextInstrumentT();
    static Engine::Event<>& OnNextButton();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Ref<RequiredIcon>> _requiredIcons;
    // The next step to hand out, counted up in Awake as icons are activated.
    int number = 0;

private:
    void NextTutorial(int id);
    void EndOfWork();
    EventSubscriptions _events;
};

// Counterpart of TableController without the random draw: the "Task" preference selects a work
// object, and the icons active in the hierarchy after that are the required ones.
class SpawnInstrument1 : public Engine::Behaviour {
public:
    static constexpr int kDoneToFinish = 5;

    // These events are separate from those of the same name in TableController; Instrument and
    // NextButton listen to both pairs.
    static Engine::Event<TypeObject>& OnNextInstrumentT();
    static Engine::Event<>& OnNextButton();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::vector<Engine::Ref<RequiredIcon>> _requiredIcons;
    std::vector<Engine::Ref<Engine::Entity>> _typeOfWork;

private:
    void NextTutorial(int id);
    void EndOfWork();
    EventSubscriptions _events;
};

// All flags start false, so a task asks only for what its data turns on.
struct InstrumentsSpawnTask {
    bool _spray = false, _drill = false, _anesthesia = false, _dandruf = false, _lighter = false, _nippers = false,
         _probe = false, _salivaTube = false, _toothBrush = false, _sealProbe = false, _bracket = false;
};

// The task number is the position in _spawnInstrumets: entry 2 answers for task 2, so reordering
// the entries changes what each task needs.
class SpawnInstrumentsController : public Engine::Behaviour {
public:
    bool NeedSpray(int task) const { return Flag(task, &InstrumentsSpawnTask::_spray); }
    bool NeedDrill(int task) const { return Flag(task, &InstrumentsSpawnTask::_drill); }
    bool NeedAnesthesia(int task) const { return Flag(task, &InstrumentsSpawnTask::_anesthesia); }
    bool NeedDandruf(int task) const { return Flag(task, &InstrumentsSpawnTask::_dandruf); }
    bool NeedLighter(int task) const { return Flag(task, &InstrumentsSpawnTask::_lighter); }
    bool NeedNippers(int task) const { return Flag(task, &InstrumentsSpawnTask::_nippers); }
    bool NeedProbe(int task) const { return Flag(task, &InstrumentsSpawnTask::_probe); }
    bool NeedSalivaTube(int task) const { return Flag(task, &InstrumentsSpawnTask::_salivaTube); }
    bool NeedToothBrush(int task) const { return Flag(task, &InstrumentsSpawnTask::_toothBrush); }
    bool NeedSealProbe(int task) const { return Flag(task, &InstrumentsSpawnTask::_sealProbe); }
    bool NeedBraket(int task) const { return Flag(task, &InstrumentsSpawnTask::_bracket); }

    std::vector<InstrumentsSpawnTask> _spawnInstrumets;

private:
    bool Flag(int task, bool InstrumentsSpawnTask::*flag) const;
};

// One instrument button of the row.
class Instrument : public Engine::Behaviour {
public:
    static constexpr float kEndMoveTime = 1.0f;
    static constexpr float kFingerBelow = 0.3f;

    static bool& isActive();
    static Engine::Event<int>& OnInstrumentSelect();
    static Engine::Event<TypeObject>& OnStopPulsation();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    // The instrument button's tap: opens its skin pack.
    void SelectionInstrument();
    void HideIconPack();
    void EndMoveInstrument();

    Engine::Ref<Engine::Entity> _outLine;
    Engine::Ref<Engine::Entity> _iconPlus;
    Engine::Ref<Engine::Entity> _skinsInstrument;
    Engine::Ref<Engine::Entity> _endPosInstruments;
    Engine::Ref<Engine::ParticleSystem> _particle;
    int index = 0;
    TypeObject typeInstrument = TypeObject::Spray;
    bool activeOutLine = false;
    // Set when a required icon announces this type and cleared by the first tap;
    // PulsationInstrument reads it at each check.
    bool pulsation = false;

private:
    void RequairedInstrument(TypeObject type);
    void PlayTutorial(TypeObject type);
    void ChangeSkinInstrument(std::shared_ptr<Engine::Sprite> sprite, TypeObject type);
    void StopHint();

    Engine::Tween _tween;
    // Owned by the button and null while no hint is shown.
    std::unique_ptr<Vorn_Tutorials::FingerTutorial> _finger;
    EventSubscriptions _events;
};

// Orders the siblings so that the chosen instrument comes after the blocker. The index arithmetic
// counts on the row and the blocker sharing one parent.
class ShowInstrumet : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SelectionInstrument(int index);
    void BlockerHide();

    Engine::Ref<Engine::Entity> bloker;
    // The last valid selection; a bad index or closing the blocker leaves it unchanged.
    Engine::Ref<Instrument> currentInstrument;
    std::vector<Engine::Ref<Instrument>> _activeInstruments;

private:
    EventSubscriptions _events;
};

// Only raises the event. ShowInstrumet hides the blocker, the instruments close their packs, and
// pulses resume in answer to it.
class HideBlocker : public Engine::Behaviour {
public:
    static Engine::Event<>& OnHideBlocker();
    // The blocker's tap: closes the pack once the kit was completed before.
    void ClickBlocker();
};

// instrument supplies the flag and the base scale, while _pulsingObject is what gets scaled. If
// either is missing there is no pulse.
class PulsationInstrument : public Engine::Behaviour {
public:
    static constexpr float PulsationDuration = 0.8f;
    static constexpr float kFirstCheck = 1.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    float Delay() const;
    bool IsPulsing() const { return _pulsationSequence.IsActive(); }

    Engine::Ref<Instrument> instrument;
    Engine::Ref<Engine::Entity> _pulsingObject;
    float delayRangeMin = 0.0f;
    float delayRangeMax = 0.0f;
    int pulsationLoops = 0;
    // Swing per axis, subtracted and then added: a base of 0.5 moves between 0.44 and 0.56.
    Engine::Vector3 _pulsationValue{0.06f, 0.06f, 0.0f};

private:
    void Check();
    void Stop();

    Engine::Sequence _pulsationSequence;
    Engine::Vector3 _startScale;
    Engine::RoutineHandle _first;
    EventSubscriptions _events;
};

// The button is brought in by moving it to posNextButton, not by activating it; without that
// target it stays where it is.
class NextButton : public Engine::Behaviour {
public:
    static constexpr float kMoveTime = 1.0f;
    static constexpr float kLeaveDelay = 1.5f;

    static Engine::Event<>& OnMoveInstruments();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ShowButton();
    // The continue button's tap.
    void ClickButton();

    Engine::Ref<Engine::Entity> posNextButton;

private:
    Engine::Tween tween;
    // Kept so that another tap can cancel the pending scene switch.
    Engine::RoutineHandle _leave;
    EventSubscriptions _events;
};

}  // namespace Velmora
