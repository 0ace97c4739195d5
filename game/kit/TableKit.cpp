/*
 * Runs two ways of picking instruments for a work, on a table and from a sliding panel, and the
 * flight of the picked one to its place. The parts talk through static events: a pick is recorded
 * in a static list, then announced, which sends the flying sprite off and moves the table or panel
 * on to its next type. The events pass the pick's position in that list and not the pick itself,
 * so the record must exist before they are raised. Once the work's types are used up, a delayed
 * call switches to the cabinet scene.
 */
#include "game/kit/TableKit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/PointerShape2D.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/scenes/SceneLoader.h"
#include "game/foundation/InputRelays.h"
#include "game/kit/SkinLock.h"
#include "game/scripting/FingerHints.h"

namespace Velmora {

namespace {
constexpr const char* kTaskPref = "Task";

// The work's type at `position`; false outside the authored lists.
bool TypeAt(const std::vector<ListTypeOfWork>& works, int work, int position, TypeObject& type) {
    // On false `type` is left untouched, so callers must test the result before reading it.
    if (work < 0 || work >= static_cast<int>(works.size())) return false;
    const auto& list = works[static_cast<size_t>(work)].listType;
    if (position < 0 || position >= static_cast<int>(list.size())) return false;
    type = list[static_cast<size_t>(position)];
    return true;
}
int WorkLength(const std::vector<ListTypeOfWork>& works, int work) {
    if (work < 0 || work >= static_cast<int>(works.size())) return 0;
    return static_cast<int>(works[static_cast<size_t>(work)].listType.size());
}
void SwitchToCabinet() { Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::NewDentistCabinet); }
}  // namespace

std::string TypeObjectName(TypeObject type) {
    // The names stand in the order of the enum's values, so a new type needs its name at the
    // matching place. A value out of range comes back as digits, such as "-1". SkinLock builds
    // preference keys from these names, so renaming one loses touch with values already saved.
    static const char* const names[] = {"Spray", "Drill", "Anesthesia", "Lighter", "Nippers",
                                        "Probe", "SalivaTube", "ToothBrush", "SealProbe", "Bracket"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTypeObjectCount ? names[i] : std::to_string(i);
}

// Keeps one entry per type at a fixed place. With {(0, Spray), (2, Drill)}, choosing 1 for Spray
// rewrites the first entry and returns 0; choosing 1 for Probe appends an entry and returns 2.
int RecordChoice(std::vector<SkinInstruments>& list, int index, TypeObject type) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].typeINstrument == type) {
            list[i].indexInstrument = index;
            return static_cast<int>(i);
        }
    }
    list.push_back({index, type});
    return static_cast<int>(list.size()) - 1;
}

const InstrumentSkinData* InstrumentSkinDatabase::Find(int index, TypeObject type) const {
    // The pointer returned leads into the list itself, so it holds until the list is changed; the
    // first match wins.
    for (const InstrumentSkinData& data : instrumentSkinList)
        if (data.index == index && data.type == type) return &data;
    return nullptr;
}

void ShowSprite(Engine::Component* target, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* image = dynamic_cast<Engine::Image*>(target)) image->SetSprite(sprite);
    else if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(target)) renderer->SetSprite(sprite);
}

// ---- the table ----

Engine::Event<TypeObject>& TableSpawnInstrument::OnCurrentType() {
    // Made on first use and shared by all instances, so a listener can subscribe whether or not a
    // table exists yet. The other event accessors here work the same way.
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<>& TableSpawnInstrument::OnMoveInstrument() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<>& TableSpawnInstrument::OnBackMoveInstrument() {
    static Engine::Event<> event;
    return event;
}

void TableSpawnInstrument::OnEnable() {
    _events.Listen(TableInstrument::OnNextInstruments(), this, [this] { NextStep(); });
}

void TableSpawnInstrument::OnDisable() {
    _events.Clear();
    // Without this a pending step could still change the type or switch the scene after the table
    // is disabled.
    Vorn::DelayedCallHandler::StopDelayedCall(_step);
    Vorn::DelayedCallHandler::StopDelayedCall(_back);
}

void TableSpawnInstrument::Start() {
    _num = Engine::Prefs::GetInt(kTaskPref, 0);
    ShowType();
}

void TableSpawnInstrument::ShowType() {
    TypeObject type;
    if (!TypeAt(_listTypeOfWork, _num, _curentNum, type)) {
        Engine::Log::Error("TableSpawnInstrument: work " + std::to_string(_num) + " has no type at " +
                           std::to_string(_curentNum));
        return;
    }
    _currentType = type;
    OnCurrentType().Invoke(type);
    if (_database) {
        for (const InstrumentSkinData& data : _database->GetItems()) {
            if (data.type != type) continue;
            // The database index is the piece's place in _instruments; rows for places that are
            // absent or empty are passed over.
            if (data.index < 0 || data.index >= static_cast<int>(_instruments.size()) || !_instruments[static_cast<size_t>(data.index)])
                continue;
            if (auto* renderer = _instruments[static_cast<size_t>(data.index)]->GetComponent<Engine::SpriteRenderer>())
                renderer->SetSprite(data.mainImage);
        }
    }
    // From here on _curentNum is the next place, not the one shown. With 3 types it is 3 once the
    // third is shown, which NextStep takes as the end of the work.
    ++_curentNum;
}

void TableSpawnInstrument::NextStep() {
    OnMoveInstrument().Invoke();
    if (_curentNum >= WorkLength(_listTypeOfWork, _num)) {
        _step = Vorn::DelayedCallHandler::DelayedCallScaled(SwitchToCabinet, kFinishDelay, false, this);
        return;
    }
    // The type changes after the pieces have been sent off, and their way back is timed from that
    // change, as it is scheduled inside the first call.
    _step = Vorn::DelayedCallHandler::DelayedCallScaled(
        [this] {
            ShowType();
            _back = Vorn::DelayedCallHandler::DelayedCallScaled([] { OnBackMoveInstrument().Invoke(); }, kBackDelay,
                                                                false, this);
        },
        kNextTypeDelay, false, this);
}

std::vector<SkinInstruments>& TableInstrument::skinList() {
    // Static, so the choices outlast the table's objects and remain for a later scene in the same
    // run.
    static std::vector<SkinInstruments> list;
    return list;
}
Engine::Event<>& TableInstrument::OnNextInstruments() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<Engine::Vector3, TypeObject, int>& TableInstrument::OnTableSkinSelect() {
    static Engine::Event<Engine::Vector3, TypeObject, int> event;
    return event;
}
Engine::Event<TypeObject>& TableInstrument::OnTableIconSelected() {
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<bool, int>& TableInstrument::OnChangeLockStateReward() {
    static Engine::Event<bool, int> event;
    return event;
}
Engine::Event<>& TableInstrument::OnChangeState() {
    static Engine::Event<> event;
    return event;
}

void TableInstrument::Awake() {
    auto* relay = GetEntity().GetComponent<MouseCallbackProvider>();
    if (!relay) relay = &GetEntity().AddComponent<MouseCallbackProvider>();
    relay->mouseClick.Add(Engine::Event<>::Handler::Lambda([this] { Select(); }, this));
}

void TableInstrument::OnEnable() {
    _events.Listen(TableSpawnInstrument::OnCurrentType(), this, [this](TypeObject type) { TakeType(type); });
    _events.Listen(TableSpawnInstrument::OnMoveInstrument(), this, [this] { MoveInstrument(); });
    _events.Listen(TableSpawnInstrument::OnBackMoveInstrument(), this, [this] { BackMoveInstrument(); });
    _events.Listen(SkinLock::OnSaveRewarded(), this, [this](int slot) { SetInstrumentsData(slot); });
}

void TableInstrument::OnDisable() {
    _events.Clear();
    _tween.Kill();
}

void TableInstrument::Select() {
    if (!_isActive) return;
    // Recorded first, because the landing looks the choice up by this position.
    const int position = RecordChoice(skinList(), _index, _typeInstrument);
    // Goes before OnTableSkinSelect: the matching instrument panel answers with its position,
    // which the landing needs as its target.
    OnTableIconSelected().Invoke(_typeInstrument);
    OnTableSkinSelect().Invoke(GetEntity().GetTransform().Position(), _typeInstrument, position);
    // Comes last: through the table it sends the listening pieces off and clears their _isActive,
    // so a second tap is ignored until they are back.
    OnNextInstruments().Invoke();
}

void TableInstrument::MoveInstrument() {
    _isActive = false;
    // Saved even when there is no end position, since the way back heads for it in either case.
    _currentPosition = GetEntity().GetTransform().Position();
    if (!_endPosition) return;
    _tween.Kill();
    _tween = Engine::Tweens::Move(GetEntity().GetTransform(), _endPosition->GetTransform().Position(), kMoveTime).SetTarget(this);
}

void TableInstrument::BackMoveInstrument() {
    OnChangeState().Invoke();
    // Pieces 1 and 2 are the ones with rewards. The match is by index and type, so piece 1 opened
    // for Drill is locked again when it returns as Probe, unless that pair was opened too.
    if (_index == 1 || _index == 2) {
        isRewarded = std::any_of(_instrumentsRewarded.begin(), _instrumentsRewarded.end(), [this](const SkinInstruments& r) {
            return r.indexInstrument == _index && r.typeINstrument == _typeInstrument;
        });
        if (_skinLock) _skinLock->SetState(isRewarded ? LockState::Free : LockState::Rewarded);
        // Raised after isRewarded is settled, because the locks that hear it reread that flag in
        // UpdateState.
        OnChangeLockStateReward().Invoke(isRewarded, _index);
    }
    _tween.Kill();
    // Taps count again once the piece has arrived, not while it is moving.
    _tween = Engine::Tweens::Move(GetEntity().GetTransform(), _currentPosition, kMoveTime)
                 .SetTarget(this)
                 .OnComplete([this] { _isActive = true; });
}

void TableInstrument::SetInstrumentsData(int slot) {
    // All listening pieces hear the slot, and the one with that index notes the reward under the
    // type it shows now; BackMoveInstrument searches these notes later.
    if (slot != _index) return;
    _instrumentsRewarded.push_back({_index, _typeInstrument});
    isRewarded = true;
}

// ---- the panel ----

Engine::Event<TypeObject>& PanelSkinManager::OnCurrentType() {
    static Engine::Event<TypeObject> event;
    return event;
}

void PanelSkinManager::OnEnable() {
    _events.Listen(Skin::OnNextSkin(), this, [this] { NextStep(); });
}

void PanelSkinManager::OnDisable() {
    _events.Clear();
    _tween.Kill();
    StopHint();
    Vorn::DelayedCallHandler::StopDelayedCall(_step);
}

void PanelSkinManager::OnDestroy() { StopHint(); }

void PanelSkinManager::Start() {
    _num = Engine::Prefs::GetInt(kTaskPref, 0);
    ShowType();
    // NextStep's slide by kSlide undoes this one and MoveBackPanel repeats it, so the panel swings
    // between two places.
    Slide(-kSlide);
    StartHint();
}

void PanelSkinManager::ShowType() {
    TypeObject type;
    if (!TypeAt(_listTypeOfWork, _num, _curentNum, type)) {
        Engine::Log::Error("PanelSkinManager: work " + std::to_string(_num) + " has no type at " + std::to_string(_curentNum));
        return;
    }
    _currentType = type;
    OnCurrentType().Invoke(type);
    // Buttons of a pack not shown yet have not woken to hear the event: they are told directly.
    for (auto& slot : _sprites)
        if (slot)
            if (auto* skin = slot->GetComponent<Skin>()) skin->typeOfSkin = type;
    if (_database) {
        for (const InstrumentSkinData& data : _database->GetItems()) {
            if (data.type != type || data.index < 0 || data.index >= static_cast<int>(_sprites.size())) continue;
            if (Engine::Entity* slot = _sprites[static_cast<size_t>(data.index)].Get())
                if (auto* image = slot->GetComponent<Engine::Image>()) image->SetSprite(data.mainImage);
        }
    }
    ++_curentNum;
}

void PanelSkinManager::Slide(float by, std::function<void()> then) {
    if (!_panel) return;
    _tween.Kill();
    Engine::Transform& panel = _panel->GetTransform();
    // Relative: the panel's place is read when the slide starts, once its canvas has laid it out.
    _tween = Engine::Tweens::MoveX(panel, by, kSlideTime).SetRelative(true).SetTarget(this);
    if (then) _tween.OnComplete(std::move(then));
}

void PanelSkinManager::StartHint() {
    // A new start replaces a hint still waiting, so two never queue up. The two end points are
    // tested when the delay ends, not here.
    Vorn::DelayedCallHandler::StopDelayedCall(_hint);
    _hint = Vorn::DelayedCallHandler::DelayedCallScaled(
        [this] {
            if (!from || !to) return;
            auto swipe = std::make_shared<Vorn_Tutorials::Swipe>(from->GetTransform(), to->GetTransform());
            _finger = std::make_unique<Vorn_Tutorials::FingerTutorial>(swipe);
            _finger->SetLoops(2);
            _finger->Play();
        },
        kHintDelay, false, this);
}

void PanelSkinManager::StopHint() {
    // Covers both stages, a hint still waiting and a finger already playing.
    Vorn::DelayedCallHandler::StopDelayedCall(_hint);
    if (_finger) _finger->Stop();
    _finger.reset();
}

void PanelSkinManager::NextStep() {
    StopHint();
    _tween.Kill();
    if (_curentNum >= WorkLength(_listTypeOfWork, _num)) {
        _step = Vorn::DelayedCallHandler::DelayedCallScaled(SwitchToCabinet, kFinishDelay, false, this);
        return;
    }
    // The slots change while the panel slides, and the way back starts after the same kSlideTime.
    // After the last type this is skipped and the panel stays put.
    Slide(kSlide);
    ShowType();
    _step = Vorn::DelayedCallHandler::DelayedCallScaled([this] { MoveBackPanel(); }, kSlideTime, false, this);
}

void PanelSkinManager::MoveBackPanel() {
    // The hint's delay starts when the slide ends, so the finger does not point at a moving panel.
    Slide(-kSlide, [this] { StartHint(); });
}

std::vector<SkinInstruments>& Skin::skinList() {
    // Separate from the table's list: a position means something just in the list it came from, so
    // the landing is handed the list that belongs to the event.
    static std::vector<SkinInstruments> list;
    return list;
}
Engine::Event<Engine::Vector3, TypeObject, int>& Skin::OnSkinSelect() {
    static Engine::Event<Engine::Vector3, TypeObject, int> event;
    return event;
}
Engine::Event<>& Skin::OnHideSkinPack() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<TypeObject>& Skin::OnIconSelected() {
    static Engine::Event<TypeObject> event;
    return event;
}
Engine::Event<>& Skin::OnNextButtonTutorial() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<>& Skin::OnPlayPulsation() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<>& Skin::OnNextSkin() {
    static Engine::Event<> event;
    return event;
}

// The pack is hidden while the kit moves on to the next type: its buttons follow the type from
// the time they wake, not only while shown.
void Skin::Awake() {
    _events.Listen(PanelSkinManager::OnCurrentType(), this, [this](TypeObject type) { typeOfSkin = type; });
}

// Subscribed in Awake, and so released here and not on disable.
void Skin::OnDestroy() { _events.Clear(); }

void Skin::SelectionSkin() {
    // Skins 0 and 1 need no unlocking; any other index needs a saved 1, and otherwise the tap does
    // nothing.
    const bool open = indexSkin == 0 || indexSkin == 1 || Engine::Prefs::GetInt(skinPrefCode + indexName, 0) == 1;
    if (!open) return;
    const int position = RecordChoice(skinList(), indexSkin, typeOfSkin);
    OnHideSkinPack().Invoke();
    OnIconSelected().Invoke(typeOfSkin);
    OnSkinSelect().Invoke(GetEntity().GetTransform().Position(), typeOfSkin, position);
    // The panel answers at once by moving on, and that rewrites typeOfSkin on the buttons, so the
    // events that carry the picked type must come before.
    OnNextSkin().Invoke();
    OnPlayPulsation().Invoke();
}

// ---- the landing ----

Engine::Event<std::shared_ptr<Engine::Sprite>, TypeObject>& InstrumentSkinManager::OnChangeSkin() {
    static Engine::Event<std::shared_ptr<Engine::Sprite>, TypeObject> event;
    return event;
}
Engine::Event<TypeObject>& InstrumentSkinManager::OnShowSilhouette() {
    static Engine::Event<TypeObject> event;
    return event;
}

// Not the class of the same name in SuitCaseCollect: this one flies a single sprite from the pick
// to its place.
void InstrumentSkinManager::Awake() { _spriteRend = GetEntity().GetComponent<Engine::SpriteRenderer>(); }

void InstrumentSkinManager::OnEnable() {
    _events.Listen(Skin::OnSkinSelect(), this, [this](Engine::Vector3 position, TypeObject type, int listPosition) {
        Land(Skin::skinList(), position, type, listPosition);
    });
    _events.Listen(TableInstrument::OnTableSkinSelect(), this, [this](Engine::Vector3 position, TypeObject type, int listPosition) {
        Land(TableInstrument::skinList(), position, type, listPosition);
    });
    _events.Listen(InstrumentPanel::OnGetEndPosition(), this, [this](Engine::Vector3 position) { _endPosition = position; });
}

void InstrumentSkinManager::OnDisable() {
    _events.Clear();
    _tween.Kill();
    Vorn::DelayedCallHandler::StopDelayedCall(_orderBack);
    Vorn::DelayedCallHandler::StopDelayedCall(_eventsCall);
}

void InstrumentSkinManager::Land(const std::vector<SkinInstruments>& list, Engine::Vector3 position, TypeObject type,
                                 int listPosition) {
    Engine::Transform& transform = GetEntity().GetTransform();
    transform.SetPosition(position);
    // If the choice can't be found the sprite keeps its last picture, yet the flight and the
    // events still go ahead.
    if (listPosition >= 0 && listPosition < static_cast<int>(list.size()) && _database && _spriteRend) {
        const SkinInstruments& chosen = list[static_cast<size_t>(listPosition)];
        if (const InstrumentSkinData* data = _database->Find(chosen.indexInstrument, chosen.typeINstrument))
            _spriteRend->SetSprite(data->mainImage);
    }
    if (_spriteRend) _spriteRend->SetSortingOrder(kFlightOrder);
    _tween.Kill();
    _tween = Engine::Tweens::Move(transform, _endPosition, kFlightTime).SetTarget(this);
    // Left pending, the earlier pick's reset could put the new flight back to order 0 midway.
    Vorn::DelayedCallHandler::StopDelayedCall(_orderBack);
    _orderBack = Vorn::DelayedCallHandler::DelayedCall(
        [this] {
            if (_spriteRend) _spriteRend->SetSortingOrder(0);
        },
        kOrderBackAfter, false, this);
    Vorn::DelayedCallHandler::StopDelayedCall(_eventsCall);
    _eventsCall = Vorn::DelayedCallHandler::DelayedCallScaled(
        [this, type] {
            // The sprite is read when this call runs, while the type was copied at the pick.
            OnChangeSkin().Invoke(_spriteRend ? _spriteRend->GetSprite() : nullptr, type);
            OnShowSilhouette().Invoke(type);
        },
        kEventsAfter, false, this);
}

// ---- the instrument panel ----

Engine::Event<Engine::Vector3>& InstrumentPanel::OnGetEndPosition() {
    static Engine::Event<Engine::Vector3> event;
    return event;
}

void InstrumentPanel::OnEnable() {
    _events.Listen(TableInstrument::OnTableIconSelected(), this, [this](TypeObject type) { Selected(type); });
    _events.Listen(Skin::OnIconSelected(), this, [this](TypeObject type) { Selected(type); });
    _events.Listen(InstrumentSkinManager::OnChangeSkin(), this,
                   [this](std::shared_ptr<Engine::Sprite> sprite, TypeObject type) { ChangeSkin(std::move(sprite), type); });
}

void InstrumentPanel::OnDisable() { _events.Clear(); }

void InstrumentPanel::Selected(TypeObject type) {
    // Answered within the announcement of the pick, so the landing has its target before the
    // flight starts; panels of other types stay silent.
    if (type == _typeInstrument) OnGetEndPosition().Invoke(GetEntity().GetTransform().Position());
}

void InstrumentPanel::ChangeSkin(std::shared_ptr<Engine::Sprite> sprite, TypeObject type) {
    if (type != _typeInstrument) return;
    ShowSprite(image.Get(), sprite);
    // Brings up an icon that was transparent and keeps its tint: (1, 1, 1, 0) becomes (1, 1, 1,
    // 1).
    if (auto* graphic = dynamic_cast<Engine::Image*>(image.Get())) {
        Engine::Color color = graphic->GetColor();
        color.a = 1.0f;
        graphic->SetColor(color);
    } else if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(image.Get())) {
        Engine::Color color = renderer->GetColor();
        color.a = 1.0f;
        renderer->SetColor(color);
    }
    if (_particle) {
        _particle->GetEntity().GetTransform().SetPosition(GetEntity().GetTransform().Position());
        _particle->Play();
    }
}

void HideSilhouette::Awake() {
    _events.Listen(InstrumentSkinManager::OnShowSilhouette(), this, [this](TypeObject type) {
        // Having switched itself off, the silhouette stays subscribed, as the subscription ends in
        // OnDestroy and not on disable.
        if (type == _type) GetEntity().SetActive(false);
    });
}

void HideSilhouette::OnDestroy() { _events.Clear(); }

}  // namespace Velmora
