#pragma once
// The older instrument-table kit: a work list of instrument types (chosen by the preference
// "Task", which nothing writes) is dressed type by type. Two presentations: a table of sprite
// slots (TableSpawnInstrument, TableInstrument) and a sliding panel of skin buttons
// (PanelSkinManager, Skin). Each keeps its own chosen-skin list for the whole run; a copy of
// the chosen skin flies onto the instrument panel (the landing InstrumentSkinManager), and
// after the last type the kit opens the cabinet. Everything talks through static events.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/KitEvents.h"
#include "game/scripting/FingerTutorial.h"

namespace Velmora {

class SkinLock;

enum class TypeObject : int32_t {
    Spray = 0,
    Drill = 1,
    Anesthesia = 2,
    Lighter = 3,
    Nippers = 4,
    Probe = 5,
    SalivaTube = 6,
    ToothBrush = 7,
    SealProbe = 8,
    Bracket = 9,
};
inline constexpr int kTypeObjectCount = 10;
// "Spray", "Drill", ...; the "rewarded_" preferences use these names.
std::string TypeObjectName(TypeObject type);

struct SkinInstruments {
    int indexInstrument = 0;  // 0 is the default skin
    TypeObject typeINstrument = TypeObject::Spray;
    friend bool operator==(const SkinInstruments&, const SkinInstruments&) = default;
};

// A chosen-skin list: one record per type, never emptied. Recording replaces the skin index
// of the type's record or appends one; the result is the record's position.
int RecordChoice(std::vector<SkinInstruments>& list, int index, TypeObject type);

struct ListTypeOfWork {
    std::vector<TypeObject> listType;
};

struct InstrumentSkinData {
    InstrumentSkinData() = default;
    explicit InstrumentSkinData(int index) : index(index) {}
    int index = 0;
    TypeObject type = TypeObject::Spray;
    std::shared_ptr<Engine::Sprite> mainImage;
};

class InstrumentSkinDatabase : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    const std::vector<InstrumentSkinData>& GetItems() const { return instrumentSkinList; }
    // The entry of that skin index and type; null when the table has none.
    const InstrumentSkinData* Find(int index, TypeObject type) const;

    std::vector<InstrumentSkinData> instrumentSkinList;
    int currentInstrumentSkin = 0;
};

// ---- the table presentation ----

class TableSpawnInstrument : public Engine::Behaviour {
public:
    static constexpr float kNextTypeDelay = 1.0f;
    static constexpr float kBackDelay = 1.0f;
    static constexpr float kFinishDelay = 3.0f;

    static Engine::Event<TypeObject>& OnCurrentType();
    static Engine::Event<>& OnMoveInstrument();
    static Engine::Event<>& OnBackMoveInstrument();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    TypeObject currentType() const { return _currentType; }

    std::vector<Engine::Ref<Engine::Entity>> _instruments;
    std::vector<ListTypeOfWork> _listTypeOfWork;
    Engine::Ref<InstrumentSkinDatabase> _database;

private:
    void ShowType();
    void NextStep();

    int _num = 0;
    TypeObject _currentType = TypeObject::Spray;
    int _curentNum = 0;
    Engine::RoutineHandle _step;
    Engine::RoutineHandle _back;
    EventSubscriptions _events;
};

class TableInstrument : public Engine::Behaviour {
public:
    static constexpr float kMoveTime = 1.0f;

    static std::vector<SkinInstruments>& skinList();
    static Engine::Event<>& OnNextInstruments();
    static Engine::Event<Engine::Vector3, TypeObject, int>& OnTableSkinSelect();
    static Engine::Event<TypeObject>& OnTableIconSelected();
    static Engine::Event<bool, int>& OnChangeLockStateReward();
    static Engine::Event<>& OnChangeState();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A tap on the slot (only while it is active).
    void Select();
    TypeObject TypeInstrument() const { return _typeInstrument; }
    int Index() const { return _index; }
    bool isActive() const { return _isActive; }

    TypeObject _typeInstrument = TypeObject::Spray;
    int _index = 0;
    Engine::Ref<Engine::Entity> _endPosition;
    Engine::Ref<SkinLock> _skinLock;
    bool isRewarded = false;

private:
    void TakeType(TypeObject type) { _typeInstrument = type; }
    void MoveInstrument();
    void BackMoveInstrument();
    void SetInstrumentsData(int slot);

    Engine::Vector3 _currentPosition;
    Engine::Tween _tween;
    bool _isActive = true;
    std::vector<SkinInstruments> _instrumentsRewarded;
    EventSubscriptions _events;
};

// ---- the panel presentation ----

class PanelSkinManager : public Engine::Behaviour {
public:
    static constexpr float kSlide = 5.0f;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kFinishDelay = 2.5f;
    static constexpr float kHintDelay = 3.0f;

    static Engine::Event<TypeObject>& OnCurrentType();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void MoveBackPanel();

    Engine::Ref<Engine::Entity> _panel;
    std::vector<Engine::Ref<Engine::Entity>> _sprites;
    Engine::Ref<InstrumentSkinDatabase> _database;
    std::vector<ListTypeOfWork> _listTypeOfWork;
    Engine::Ref<Engine::Entity> from;
    Engine::Ref<Engine::Entity> to;

private:
    void ShowType();
    void NextStep();
    void StartHint();
    void StopHint();
    void Slide(float by, std::function<void()> then = {});

    std::unique_ptr<Vorn_Tutorials::FingerTutorial> _finger;
    int _num = 0;
    TypeObject _currentType = TypeObject::Spray;
    int _curentNum = 0;
    Engine::Tween _tween;
    Engine::RoutineHandle _hint;
    Engine::RoutineHandle _step;
    EventSubscriptions _events;
};

class Skin : public Engine::Behaviour {
public:
    static constexpr const char* skinPrefCode = "skin_";

    static std::vector<SkinInstruments>& skinList();
    static Engine::Event<Engine::Vector3, TypeObject, int>& OnSkinSelect();
    static Engine::Event<>& OnHideSkinPack();
    static Engine::Event<TypeObject>& OnIconSelected();
    static Engine::Event<>& OnNextButtonTutorial();
    static Engine::Event<>& OnPlayPulsation();
    static Engine::Event<>& OnNextSkin();

    void Awake() override;
    void OnDestroy() override;
    // The skin button's tap.
    void SelectionSkin();

    std::string indexName;
    int indexSkin = 0;
    TypeObject typeOfSkin = TypeObject::Spray;
    bool isActive = true;
    Engine::Ref<Engine::Button> button;

private:
    EventSubscriptions _events;
};

// ---- shared pieces ----

// The copy of a chosen skin that flies to the instrument panel.
class InstrumentSkinManager : public Engine::Behaviour {
public:
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kEventsAfter = 0.9f;
    static constexpr float kOrderBackAfter = 1.0f;  // real time
    static constexpr int kFlightOrder = 10;

    static Engine::Event<std::shared_ptr<Engine::Sprite>, TypeObject>& OnChangeSkin();
    static Engine::Event<TypeObject>& OnShowSilhouette();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Entity> bloker;
    int instrumentsCount = 0;
    Engine::Ref<InstrumentSkinDatabase> _database;

private:
    void Land(const std::vector<SkinInstruments>& list, Engine::Vector3 position, TypeObject type, int listPosition);

    Engine::Ref<Engine::SpriteRenderer> _spriteRend;
    Engine::Tween _tween;
    Engine::Vector3 _endPosition;
    Engine::RoutineHandle _orderBack;
    Engine::RoutineHandle _eventsCall;
    EventSubscriptions _events;
};

// One slot of the instrument panel.
class InstrumentPanel : public Engine::Behaviour {
public:
    static Engine::Event<Engine::Vector3>& OnGetEndPosition();

    void OnEnable() override;
    void OnDisable() override;

    TypeObject _typeInstrument = TypeObject::Spray;
    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Ref<Engine::Component> image;  // an Image or a SpriteRenderer

private:
    void Selected(TypeObject type);
    void ChangeSkin(std::shared_ptr<Engine::Sprite> sprite, TypeObject type);
    EventSubscriptions _events;
};

class HideSilhouette : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    TypeObject _type = TypeObject::Spray;

private:
    EventSubscriptions _events;
};

// Shows a sprite on an Image or a SpriteRenderer, whichever `target` is.
void ShowSprite(Engine::Component* target, const std::shared_ptr<Engine::Sprite>& sprite);

}  // namespace Velmora
