/*
 * Runs a visit to the kit mostly through static events, so one component can react to another
 * without holding a reference to it. Active RequiredIcons announce their types, the matching
 * Instruments light up, and on the first visit a hint walks from icon id 0 upward as icons get
 * selected. Each selection marks an icon done, after which the presentation's controller recounts
 * and may call NextButton in. ShowInstrumet, HideBlocker and PulsationInstrument answer the
 * opening and closing of a pack. The first-visit behaviour hangs on one preference, raised to 1 by
 * ChangeInstruments and to 2 by NextButton. Listeners subscribe in OnEnable and must be in place
 * before the event they wait for is raised.
 */
#include "game/kit/KitInstruments.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioControllerBase.h"
#include "framework/scenes/SceneLoader.h"
#include "game/scripting/FingerHints.h"

namespace Velmora {

namespace {
// A missing key reads as 0, the never-opened state. The preference is read afresh on each call, so
// a write by Awake or ClickButton is seen at the next check.
int FirstVisitState() { return Engine::Prefs::GetInt(kFirstCollectionSuit, 0); }

}  // namespace

// ---- the kit's opening ----

namespace {
// A function-local static is built on first use, so it is ready however early a component asks for
// it. The event accessors below follow the same pattern: one object shared by all instances.
Engine::Ref<ChangeInstruments>& ChangeInstance() {
    static Engine::Ref<ChangeInstruments> instance;
    return instance;
}
}  // namespace

ChangeInstruments* ChangeInstruments::Instance() { return ChangeInstance().Get(); }

// Only 0 is raised to 1, so a completed kit stays at 2, and a visit broken off at 1 counts as a
// first visit again next time.
void ChangeInstruments::Awake() {
    ChangeInstance() = this;
    if (FirstVisitState() == 0) Engine::Prefs::SetInt(kFirstCollectionSuit, 1);
    Vorn::Audio::AudioControllerBase::PlayVoice(kGreeting);
}

// Clears the shared reference only while it still points here. If a second instance has already
// taken over in its Awake, the late destruction of the first must not wipe it.
void ChangeInstruments::OnDestroy() {
    if (ChangeInstance().Get() == this) ChangeInstance().Reset();
}

Engine::Event<std::vector<Engine::Ref<Instrument>>>& ListInstruments::OnGetCurrentList() {
    static Engine::Event<std::vector<Engine::Ref<Instrument>>> event;
    return event;
}
Engine::Event<std::vector<Engine::Ref<RequiredIcon>>>& ListInstruments::OnGetCurrentListRequiredIcons() {
    static Engine::Event<std::vector<Engine::Ref<RequiredIcon>>> event;
    return event;
}

// Hands both lists out once. ShowInstrumet and SpawnInstrument1 pick them up through listeners set
// in OnEnable, so one enabled after this point keeps the list it was configured with.
void ListInstruments::Awake() {
    OnGetCurrentList().Invoke(_currentListInstrument);
    OnGetCurrentListRequiredIcons().Invoke(_currentListRequiredIcon);
}

// ---- required icons ----

Engine::Event<TypeObject>& RequiredIcon::OnPulsation() {
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<>& RequiredIcon::OnEndOfWork() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<int>& RequiredIcon::OnNextTutorial() {
    static Engine::Event<int> event;
    return event;
}
Engine::Event<TypeObject>& RequiredIcon::OnPlayTutorial() {
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<TypeObject>& RequiredIcon::OnActiveRequiredIcon() {
    static Engine::Event<TypeObject> event;
    return event;
}

void RequiredIcon::OnEnable() {
    _events.Listen(Skin::OnIconSelected(), this, [this](TypeObject type) { SelectedIcon(type); });
    _events.Listen(TableInstrument::OnTableIconSelected(), this, [this](TypeObject type) { SelectedIcon(type); });
}

// The pending hint is dropped along with the subscriptions, so StartTutorial does not fire for an
// icon disabled within the half second.
void RequiredIcon::OnDisable() {
    _events.Clear();
    Vorn::DelayedCallHandler::StopDelayedCall(_tutorial);
}

// An icon that is not active at this moment is not announced; TableController sets isActive in
// Awake, ahead of this. The hint waits kTutorialDelay, and StartTutorial tests isActive again when
// it fires.
void RequiredIcon::Start() {
    if (isActive) OnActiveRequiredIcon().Invoke(typeObject);
    if (FirstVisitState() == 1)
        _tutorial = Vorn::DelayedCallHandler::DelayedCallScaled([this] { StartTutorial(); }, kTutorialDelay, false, this);
}

// Starts the hint chain. Since id defaults to 0, inactive icons can carry 0 as well, and the
// isActive test keeps them silent.
void RequiredIcon::StartTutorial() {
    if (id == 0 && isActive) OnPlayTutorial().Invoke(typeObject);
}

// An icon counts once: a repeated selection of its type stops at isDone. The flag is set before
// OnEndOfWork because the listeners count done icons. In state 1, icon 0 then asks for hint 1,
// icon 1 for hint 2, and so on.
void RequiredIcon::SelectedIcon(TypeObject type) {
    if (type != typeObject || isDone) return;
    isDone = true;
    OnPulsation().Invoke(type);
    if (FirstVisitState() == 1) {
        OnEndOfWork().Invoke();
        OnNextTutorial().Invoke(id + 1);
    }
}

// ---- the two presentations' icon lists ----

Engine::Event<TypeObject>& TableController::OnNextInstrumentT() {
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<>& TableController::OnNextButton() {
    static Engine::Event<> event;
    return event;
}

// Activates a run of neighbouring icons from a random start and numbers them for the hint chain.
// With start 2 and authored ids of 0, icons 2, 3, 4 and 5 get ids 0, 1, 2 and 3.
void TableController::Awake() {
    const int count = static_cast<int>(_requiredIcons.size());
    const int start = Engine::Random::Range(0, count - 5);
    for (int i = start; i < start + kActiveIcons && i < count; ++i) {
        RequiredIcon* icon = _requiredIcons[static_cast<size_t>(i)].Get();
        if (!icon) continue;
        icon->isActive = true;
        // Adds to the authored id instead of replacing it, so the chain begins at 0 only where the
        // authored id and number are both 0.
        icon->id += number;
        ++number;
        if (auto* image = icon->GetEntity().GetComponent<Engine::Image>()) image->SetColor(Engine::Color::White());
    }
}

void TableController::OnEnable() {
    _events.Listen(RequiredIcon::OnNextTutorial(), this, [this](int id) { NextTutorial(id); });
    _events.Listen(RequiredIcon::OnEndOfWork(), this, [this] { EndOfWork(); });
}

void TableController::OnDisable() { _events.Clear(); }

// The id is the one after the icon just done. With ids 0 to 3, finishing icon 3 asks for 4, no
// icon matches, and the chain ends.
void TableController::NextTutorial(int id) {
    for (auto& icon : _requiredIcons)
        if (icon && icon->id == id) OnNextInstrumentT().Invoke(icon->typeObject);
}

// Recounts on every event instead of keeping a tally, skipping empty slots. The fourth done icon
// brings the button.
void TableController::EndOfWork() {
    const auto done = std::count_if(_requiredIcons.begin(), _requiredIcons.end(), [](const auto& icon) { return icon && icon->isDone; });
    if (done >= kActiveIcons) OnNextButton().Invoke();
}

Engine::Event<TypeObject>& SpawnInstrument1::OnNextInstrumentT() {
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<>& SpawnInstrument1::OnNextButton() {
    static Engine::Event<> event;
    return event;
}

void SpawnInstrument1::OnEnable() {
    // The received list replaces the authored _requiredIcons; the hint search and the done count
    // both work on it.
    _events.Listen(ListInstruments::OnGetCurrentListRequiredIcons(), this,
                   [this](std::vector<Engine::Ref<RequiredIcon>> icons) { _requiredIcons = std::move(icons); });
    _events.Listen(RequiredIcon::OnNextTutorial(), this, [this](int id) { NextTutorial(id); });
    _events.Listen(RequiredIcon::OnEndOfWork(), this, [this] { EndOfWork(); });
}

void SpawnInstrument1::OnDisable() { _events.Clear(); }

// The work object is activated before the icons are examined, because an icon inside it is active
// in the hierarchy only once its parent is. An index outside _typeOfWork, or an empty entry, is
// logged and the icon pass still runs.
void SpawnInstrument1::Start() {
    const int work = Engine::Prefs::GetInt("Task", 0);
    if (work >= 0 && work < static_cast<int>(_typeOfWork.size()) && _typeOfWork[static_cast<size_t>(work)])
        _typeOfWork[static_cast<size_t>(work)]->SetActive(true);
    else
        Engine::Log::Error("SpawnInstrument1: no work object " + std::to_string(work));
    for (auto& icon : _requiredIcons)
        if (icon && icon->IsEnabled() && icon->GetEntity().IsActiveInHierarchy()) icon->isActive = true;
}

// Stops at the first icon with the id, so a request yields at most one hint, whereas
// TableController::NextTutorial raises its event for each match.
void SpawnInstrument1::NextTutorial(int id) {
    for (auto& icon : _requiredIcons) {
        if (icon && icon->id == id) {
            OnNextInstrumentT().Invoke(icon->typeObject);
            return;
        }
    }
}

// Same recount as in TableController, with a higher threshold: four done icons do nothing, the
// fifth brings the button.
void SpawnInstrument1::EndOfWork() {
    const auto done = std::count_if(_requiredIcons.begin(), _requiredIcons.end(), [](const auto& icon) { return icon && icon->isDone; });
    if (done >= kDoneToFinish) OnNextButton().Invoke();
}

// The Need methods pass in the member to read, which keeps the bounds check in one place. A task
// below 0 or past the end is logged and answers false, just like a flag that is off.
bool SpawnInstrumentsController::Flag(int task, bool InstrumentsSpawnTask::*flag) const {
    if (task < 0 || task >= static_cast<int>(_spawnInstrumets.size())) {
        Engine::Log::Error("SpawnInstrumentsController: no task " + std::to_string(task));
        return false;
    }
    return _spawnInstrumets[static_cast<size_t>(task)].*flag;
}

// ---- instrument buttons ----

bool& Instrument::isActive() {
    // One flag for all instruments, returned by reference so that callers can set it as well as
    // read it.
    static bool active = false;
    return active;
}
Engine::Event<int>& Instrument::OnInstrumentSelect() {
    static Engine::Event<int> event;
    return event;
}
Engine::Event<TypeObject>& Instrument::OnStopPulsation() {
    static Engine::Event<TypeObject> event;
    return event;
}

void Instrument::OnEnable() {
    _events.Listen(RequiredIcon::OnActiveRequiredIcon(), this, [this](TypeObject type) { RequairedInstrument(type); });
    // Three sources feed the same hint handler. Taking their addresses is fine because each
    // accessor returns a static object.
    for (auto* event : {&RequiredIcon::OnPlayTutorial(), &TableController::OnNextInstrumentT(), &SpawnInstrument1::OnNextInstrumentT()})
        _events.Listen(*event, this, [this](TypeObject type) { PlayTutorial(type); });
    _events.Listen(Skin::OnHideSkinPack(), this, [this] { HideIconPack(); });
    _events.Listen(HideBlocker::OnHideBlocker(), this, [this] { HideIconPack(); });
    _events.Listen(InstrumentSkinManager::OnChangeSkin(), this,
                   [this](std::shared_ptr<Engine::Sprite> sprite, TypeObject type) { ChangeSkinInstrument(std::move(sprite), type); });
    _events.Listen(NextButton::OnMoveInstruments(), this, [this] { EndMoveInstrument(); });
}

// The tween and the finger run independently of the subscriptions, so each is stopped on its own;
// clearing the events alone would leave them going.
void Instrument::OnDisable() {
    _events.Clear();
    _tween.Kill();
    StopHint();
}

void Instrument::OnDestroy() { StopHint(); }

void Instrument::Start() {
    // A pack of the instrument's own is placed on it; a pack the whole row shares keeps its place.
    if (_skinsInstrument && _skinsInstrument->GetTransform().IsChildOf(GetEntity().GetTransform()))
        _skinsInstrument->GetTransform().SetPosition(GetEntity().GetTransform().Position());
}

void Instrument::StopHint() {
    if (_finger) _finger->Stop();
    _finger.reset();
}

// Sets state only. The pulse starts when PulsationInstrument::Check next reads the flag, the first
// time 1.5 s after that component's Start.
void Instrument::RequairedInstrument(TypeObject type) {
    if (type != typeInstrument) return;
    activeOutLine = true;
    pulsation = true;
    if (_outLine) _outLine->SetActive(true);
}

// Moves the hint to one button and locks the others. Instruments of another type lose their tap
// and plus icon, and the match gets both back, so a button locked at one step works again at its
// own.
void Instrument::PlayTutorial(TypeObject type) {
    auto* button = GetEntity().GetComponent<Engine::Button>();
    if (type != typeInstrument) {
        if (button) button->SetInteractable(false);
        if (_iconPlus) _iconPlus->SetActive(false);
        return;
    }
    StopHint();
    if (button) button->SetInteractable(true);
    if (_iconPlus) _iconPlus->SetActive(true);
    Engine::Vector3 point = GetEntity().GetTransform().Position();
    // The finger points a little under the button: with y at 2.0 the tap lands at 1.7.
    point.y -= kFingerBelow;
    auto tap = std::make_shared<Vorn_Tutorials::Tap>(point, false);
    tap->SetLoops(-1);
    _finger = std::make_unique<Vorn_Tutorials::FingerTutorial>(tap);
    _finger->Play();
}

// index must equal this button's place in ShowInstrumet's list, which is looked up with it.
// pulsation is cleared before OnStopPulsation goes out, so a later Check does not set this button
// pulsing again.
void Instrument::SelectionInstrument() {
    if (_skinsInstrument) _skinsInstrument->SetActive(true);
    isActive() = true;
    StopHint();
    pulsation = false;
    OnInstrumentSelect().Invoke(index);
    OnStopPulsation().Invoke(typeInstrument);
}

void Instrument::HideIconPack() {
    if (_skinsInstrument) _skinsInstrument->SetActive(false);
}

void Instrument::ChangeSkinInstrument(std::shared_ptr<Engine::Sprite> sprite, TypeObject type) {
    if (type != typeInstrument) return;
    if (auto* image = GetEntity().GetComponent<Engine::Image>()) image->SetSprite(std::move(sprite));
    if (_particle) {
        // The particle system is brought to the button before it plays, so the burst appears there
        // wherever the system was placed.
        _particle->GetEntity().GetTransform().SetPosition(GetEntity().GetTransform().Position());
        _particle->Play();
    }
}

// Size and rotation jump at once while the position glides over kEndMoveTime. The size is copied
// only between two RectTransforms, since dynamic_cast gives null for any other transform. Without
// an end position the button stays as it is.
void Instrument::EndMoveInstrument() {
    if (!_endPosInstruments) return;
    auto* mine = dynamic_cast<Engine::RectTransform*>(&GetEntity().GetTransform());
    auto* end = dynamic_cast<Engine::RectTransform*>(&_endPosInstruments->GetTransform());
    if (mine && end) mine->SetSizeDelta(end->SizeDelta());
    GetEntity().GetTransform().SetRotation(_endPosInstruments->GetTransform().Rotation());
    if (_iconPlus) _iconPlus->SetActive(false);
    // A repeated call would otherwise leave two tweens pulling at the same transform.
    _tween.Kill();
    _tween = Engine::Tweens::Move(GetEntity().GetTransform(), _endPosInstruments->GetTransform().Position(), kEndMoveTime)
                 .SetTarget(this);
}

// ---- the blocker ----

void ShowInstrumet::OnEnable() {
    _events.Listen(ListInstruments::OnGetCurrentList(), this,
                   [this](std::vector<Engine::Ref<Instrument>> list) { _activeInstruments = std::move(list); });
    _events.Listen(Instrument::OnInstrumentSelect(), this, [this](int index) { SelectionInstrument(index); });
    _events.Listen(HideBlocker::OnHideBlocker(), this, [this] { BlockerHide(); });
}

void ShowInstrumet::OnDisable() { _events.Clear(); }

void ShowInstrumet::SelectionInstrument(int index) {
    if (bloker) bloker->SetActive(true);
    if (index < 0 || index >= static_cast<int>(_activeInstruments.size()) || !_activeInstruments[static_cast<size_t>(index)]) {
        Engine::Log::Error("ShowInstrumet: no instrument " + std::to_string(index));
        return;
    }
    currentInstrument = _activeInstruments[static_cast<size_t>(index)];
    // The order of these two moves matters. With four instruments and the blocker under one
    // parent, the chosen button goes to index 4 and the blocker to 3, which leaves the other three
    // at 0 to 2, before the blocker.
    currentInstrument->GetEntity().GetTransform().SetAsLastSibling();
    if (bloker) bloker->GetTransform().SetSiblingIndex(static_cast<int>(_activeInstruments.size()) - 1);
}

// Moves the blocker past the instruments before hiding it: with four of them it goes to index 4.
void ShowInstrumet::BlockerHide() {
    if (!bloker) return;
    bloker->GetTransform().SetSiblingIndex(static_cast<int>(_activeInstruments.size()));
    bloker->SetActive(false);
}

Engine::Event<>& HideBlocker::OnHideBlocker() {
    static Engine::Event<> event;
    return event;
}

// In state 1 a tap here does nothing, so an opened pack stays until Skin::OnHideSkinPack closes
// it.
void HideBlocker::ClickBlocker() {
    if (FirstVisitState() == 2) OnHideBlocker().Invoke();
}

// ---- pulsing ----

void PulsationInstrument::OnEnable() {
    _events.Listen(Skin::OnPlayPulsation(), this, [this] { Check(); });
    _events.Listen(HideBlocker::OnHideBlocker(), this, [this] { Check(); });
    // The type is ignored in both stop events, so one selection halts all pulsing buttons. Those
    // whose flag is still set start again at the next Check.
    _events.Listen(RequiredIcon::OnPulsation(), this, [this](TypeObject) { Stop(); });
    _events.Listen(Instrument::OnStopPulsation(), this, [this](TypeObject) { Stop(); });
}

// The first check is cancelled as well, or it could start a pulse on a disabled component.
void PulsationInstrument::OnDisable() {
    _events.Clear();
    Vorn::DelayedCallHandler::StopDelayedCall(_first);
    Stop();
}

void PulsationInstrument::Start() {
    _first = Vorn::DelayedCallHandler::DelayedCallScaled([this] { Check(); }, kFirstCheck, false, this);
}

float PulsationInstrument::Delay() const { return Engine::Random::Range(delayRangeMin, delayRangeMax); }

void PulsationInstrument::Check() {
    if (!instrument || !instrument->pulsation || !_pulsingObject) return;
    // A restart while pulsing would leave the old endless sequence running beside the new one.
    Stop();
    // The base comes from the instrument, not from the pulsing object, whose own scale may be
    // anywhere in its swing. From a base of 1 the target goes to 0.94 and then 1.06, 0.8 s for
    // each step; z stays put because its step is 0.
    _startScale = instrument->GetEntity().GetTransform().LocalScale();
    Engine::Transform& target = _pulsingObject->GetTransform();
    _pulsationSequence = Engine::Tweens::NewSequence()
                             .Append(Engine::Tweens::Scale(target, _startScale - _pulsationValue, PulsationDuration)
                                         .SetEase(Engine::Ease::Linear))
                             .Append(Engine::Tweens::Scale(target, _startScale + _pulsationValue, PulsationDuration)
                                         .SetEase(Engine::Ease::Linear))
                             .SetLoops(-1);
    _pulsationSequence.SetTarget(this);
}

void PulsationInstrument::Stop() { _pulsationSequence.Kill(); }

// ---- the continue button ----

Engine::Event<>& NextButton::OnMoveInstruments() {
    static Engine::Event<> event;
    return event;
}

void NextButton::OnEnable() {
    for (auto* event : {&TableController::OnNextButton(), &SpawnInstrument1::OnNextButton(), &Skin::OnNextButtonTutorial()})
        _events.Listen(*event, this, [this] { ShowButton(); });
}

void NextButton::OnDisable() {
    _events.Clear();
    tween.Kill();
}

void NextButton::Start() {
    if (FirstVisitState() == 2) ShowButton();
}

// Can be called again at any time: the running tween is killed and a new one starts from wherever
// the button is now.
void NextButton::ShowButton() {
    if (!posNextButton) return;
    tween.Kill();
    tween = Engine::Tweens::Move(GetEntity().GetTransform(), posNextButton->GetTransform().Position(), kMoveTime).SetTarget(this);
}

// Fills the skin list with index 0 for types that have no record, keeping the choices already
// made. If only Drill is recorded, with index 2, it keeps 2 and the other types are appended with
// 0. The loop ends once the list holds kTypeObjectCount records.
void NextButton::ClickButton() {
    auto& list = Skin::skinList();
    for (int t = 0; t < kTypeObjectCount && static_cast<int>(list.size()) < kTypeObjectCount; ++t) {
        const auto type = static_cast<TypeObject>(t);
        if (std::none_of(list.begin(), list.end(), [type](const SkinInstruments& r) { return r.typeINstrument == type; }))
            list.push_back({0, type});
    }
    // A second tap restarts the wait, so a single scene switch is pending.
    Vorn::DelayedCallHandler::StopDelayedCall(_leave);
    _leave = Vorn::DelayedCallHandler::DelayedCallScaled(
        [] {
            // Tested again after the delay because the static list can change meanwhile. A short
            // list cancels the switch and leaves the visit state as it was.
            if (static_cast<int>(Skin::skinList().size()) < kTypeObjectCount) return;
            Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::NewDentistCabinet);
            Engine::Prefs::SetInt(kFirstCollectionSuit, 2);
        },
        kLeaveDelay, false, this);
}

}  // namespace Velmora
