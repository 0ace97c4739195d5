#pragma once
// Instruments dressed in the skins the child chose with the instrument-table kit. An
// InstrumentSkin lies on a tray, as an icon when it is iconized; pressing it switches its
// movable base part on, dresses it with the chosen skin's sprite (TableInstrument::skinList by
// default), places it at the instrument's spot and drags it with the finger through the base
// part's DragHelper. Derived skins dress more parts: the injector and the nippers
// (AnasthesiaSkin: 5 or 3 sprites per skin index), the saliva tube and the seal material.
//
// The base part's tray flag drives the tray: off the tray its renderers show, back on the
// tray an iconized instrument hides them, shows its icon and switches the base part off.
// BasePartSkinable does nothing when pressed, dragged or placed; FingerBasePart follows the
// finger and goes back on the tray when let go.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/TableKit.h"

namespace Velmora {

class DragHelper;

// A clothing attachment record; no code reads it.
struct ElementOfClothes {
    std::string slot;
    std::shared_ptr<Engine::Sprite> sprite;
    float scale = 1.0f;
    float regionOffsetX = 0.0f;
    float regionOffsetY = 0.0f;
    float rotationZ = 0.0f;
};

// The movable part of a skinnable instrument.
class BasePartSkinable : public Engine::Behaviour {
public:
    Engine::Event<BasePartSkinable*> IsOnTrayChange;

    virtual bool IsOnTray() const { return _isOnTray; }
    // Stores the flag, then tells the instrument.
    virtual void SetIsOnTray(bool onTray);
    // The field, else the DragHelper of the part's own object (found once and kept).
    virtual DragHelper* GetDragHelper();
    virtual void SetStartPos(const Engine::Vector3& /*localPosition*/) {}
    virtual void SimulateMouseDown() {}
    virtual void SimulateMouseUp() {}
    virtual void SimulateMouseDrag() {}

    bool _isOnTray = false;
    std::string skinName;  // the pose set last copied onto the part's children
    Engine::Ref<DragHelper> dragHelper;
};

// A base part that stands where it is placed, follows the finger while dragged (keeping its
// depth) and goes back on the tray when let go.
class FingerBasePart : public BasePartSkinable {
public:
    void SetStartPos(const Engine::Vector3& localPosition) override;
    void SimulateMouseDown() override;
    void SimulateMouseUp() override;
    void SimulateMouseDrag() override;
};

// Next to a base part: switched off when created; switching it on presses the part, every
// frame while on drags it, switching it off releases it.
class DragHelper : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    BasePartSkinable* baseInstrument();

private:
    Engine::Ref<BasePartSkinable> _baseInstrument;
    bool _held = false;
};

// On the instrument's tray object (with a shape or collider to be pressed).
class InstrumentSkin : public Engine::Behaviour, public Engine::MouseMessages {
public:
    // Results of ChangeSprite and ChangeColor.
    static constexpr int kChanged = 0;
    static constexpr int kFailed = 1;
    static constexpr int kAlreadyShown = 2;

    static Engine::Event<InstrumentSkin*>& SkinChanged();

    void Awake() override;
    void OnDestroy() override;
    void OnMouseDown() override { Press(); }
    void OnMouseUp() override { Release(); }

    virtual void IsOnTrayChange(BasePartSkinable* part);
    virtual void Press();
    virtual void Release();
    virtual Engine::Vector3 GetPosition();
    virtual std::vector<Engine::SpriteRenderer*> GetSkinnables();
    virtual void BeforeReskin(const Engine::Vector3& /*position*/, const std::vector<Engine::SpriteRenderer*>& /*renderers*/) {}
    virtual void Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers);
    virtual void AfterReskin(const Engine::Vector3& /*position*/, const std::vector<Engine::SpriteRenderer*>& /*renderers*/) {}
    virtual bool IsReskinAllowed();
    virtual void OnSkinChanged(InstrumentSkin* /*skin*/) {}
    virtual void Show(bool show);

    void ReskinActions();
    void ChangeToIcon();
    static int ChangeSprite(Engine::SpriteRenderer* renderer, const std::shared_ptr<Engine::Sprite>& sprite);
    static int ChangeColor(Engine::SpriteRenderer* renderer, const Engine::SpriteRenderer* source);

    // The base part's sprite: the set one, else (with takeThisSprite) the chosen skin's, kept.
    std::shared_ptr<Engine::Sprite> BasePartSkin();
    void SetBasePartSkin(std::shared_ptr<Engine::Sprite> sprite) { basePartSkin = std::move(sprite); }

    std::vector<SkinInstruments>* _skinList = &TableInstrument::skinList();
    std::vector<Engine::SpriteRenderer*> skinables;
    Engine::Vector3 skinPos;
    Engine::Ref<BasePartSkinable> basePart;
    bool takeThisSprite = true;
    std::shared_ptr<Engine::Sprite> basePartSkin;
    bool isIconized = false;
    std::shared_ptr<Engine::Sprite> icon;
    bool isReskined = false;
    bool useDrag = true;
    std::vector<std::shared_ptr<Engine::Sprite>> _skinsInstruments;
    TypeObject _typeInstrument = TypeObject::Spray;

protected:
    // The sprite of `list` at the skin index of each chosen record of this type, in list order;
    // an index outside `list` is logged and skipped.
    template <class F>
    void ForChosen(const std::vector<std::shared_ptr<Engine::Sprite>>& list, int perSkin, int offset, F&& show) const;
    void EnableBasePartCollider();
    // The base part's renderers and a second one.
    std::vector<Engine::SpriteRenderer*> SkinnablesWith(Engine::SpriteRenderer* second);

private:
    EventSubscriptions _events;
};

// The injector and the nippers: several parts dressed from a block of sprites per skin index,
// and the poses of the base part's first six children copied from a pose set.
class AnasthesiaSkin : public InstrumentSkin {
public:
    static constexpr int kInjectorParts = 5;
    static constexpr int kNippersParts = 3;
    static constexpr int kPosedChildren = 6;

    std::vector<Engine::SpriteRenderer*> GetSkinnables() override;
    void Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) override;
    // The set list, else (with takeThisSprite) the sprites of the renderers among the children.
    const std::vector<std::shared_ptr<Engine::Sprite>>& SecondarySkins();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> secondaryParts;
    std::vector<std::shared_ptr<Engine::Sprite>> secondarySkins;
    std::vector<std::shared_ptr<Engine::Sprite>> _skinsSecondaryInstruments;
    Engine::Ref<Engine::Entity> skinStruct;
};

// The saliva tube: a second renderer dressed from its own sprite per skin index.
class SalivaTubeSkin : public InstrumentSkin {
public:
    std::vector<Engine::SpriteRenderer*> GetSkinnables() override;
    void Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) override;
    std::shared_ptr<Engine::Sprite> SecondaryPartSkin();

    Engine::Ref<Engine::SpriteRenderer> SecondaryPartRenderer;
    std::shared_ptr<Engine::Sprite> secondaryPartSkin;
    std::vector<std::shared_ptr<Engine::Sprite>> _skinsSecondaryInstruments;
};

// The seal material: pressed by the sealing probe's head entering it, never dragged.
class SealMaterialSkin : public InstrumentSkin, public Engine::ITriggerHandler2D {
public:
    static constexpr const char* kProbeHead = "seal_proobe_head";

    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    std::vector<Engine::SpriteRenderer*> GetSkinnables() override;
    void Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) override;

    Engine::Ref<Engine::SpriteRenderer> SecondaryPartRenderer;
};

}  // namespace Velmora
