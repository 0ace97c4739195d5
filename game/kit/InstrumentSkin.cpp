/*
 * Dresses an instrument's base part in the chosen skin when it is picked up from the tray and can
 * turn it back into an icon when it returns. Press activates the part, reskins it and enables its
 * DragHelper; Release disables the helper again. The helper turns being enabled, updated and
 * disabled into a simulated press, drag and release, and for a FingerBasePart these flip the tray
 * flag. That flag's event comes back to IsOnTrayChange, which switches the renderers. Subclasses
 * change which renderers are dressed and from which sprite lists.
 */
#include "game/kit/InstrumentSkin.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace Velmora {

// ---- the base part ----

void BasePartSkinable::SetIsOnTray(bool onTray) {
    // Written before the event, so listeners read the new value from the part. The event is raised
    // even when the value stays the same.
    _isOnTray = onTray;
    IsOnTrayChange.Invoke(this);
}

// Looked up on first use and then kept. Null when the part has no helper, in which case the next
// call looks again.
DragHelper* BasePartSkinable::GetDragHelper() {
    if (!dragHelper) dragHelper = Engine::Ref<DragHelper>(GetEntity().GetComponent<DragHelper>());
    return dragHelper.Get();
}

void FingerBasePart::SetStartPos(const Engine::Vector3& localPosition) { GetEntity().GetTransform().SetLocalPosition(localPosition); }

// Picking the part up takes it off the tray; letting go in SimulateMouseUp puts it back, wherever
// it was dropped.
void FingerBasePart::SimulateMouseDown() { SetIsOnTray(false); }

void FingerBasePart::SimulateMouseUp() { SetIsOnTray(true); }

void FingerBasePart::SimulateMouseDrag() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform& transform = GetEntity().GetTransform();
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    const Engine::Vector3 at = transform.Position();
    // The third value is the part's depth in front of the camera, so the result lies in the part's
    // own plane: camera z -10 and part z 0 give 10. The part's z is then kept, and x and y follow
    // the pointer.
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, at.z - camera->GetTransform().Position().z});
    transform.SetPosition({world.x, world.y, at.z});
}

// ---- the drag helper ----

BasePartSkinable* DragHelper::baseInstrument() {
    if (!_baseInstrument) _baseInstrument = Engine::Ref<BasePartSkinable>(GetEntity().GetComponent<BasePartSkinable>());
    return _baseInstrument.Get();
}

void DragHelper::Awake() {
    baseInstrument();
    // Starts switched off, because enabling the helper is what begins a drag.
    SetEnabled(false);
}

void DragHelper::OnEnable() {
    _held = true;
    if (BasePartSkinable* part = baseInstrument()) part->SimulateMouseDown();
}

void DragHelper::Update() {
    if (BasePartSkinable* part = baseInstrument()) part->SimulateMouseDrag();
}

void DragHelper::OnDisable() {
    // Only a press that happened is released.
    if (!_held) return;
    // Cleared before the release: going back on the tray can deactivate the entity this helper
    // sits on, and a second OnDisable must find nothing left to release.
    _held = false;
    if (BasePartSkinable* part = baseInstrument()) part->SimulateMouseUp();
}

// ---- the instrument ----

Engine::Event<InstrumentSkin*>& InstrumentSkin::SkinChanged() {
    // One event for all instruments, created on first use, so it exists whenever the first
    // listener comes.
    static Engine::Event<InstrumentSkin*> event;
    return event;
}

void InstrumentSkin::Awake() {
    // An instrument hears the skin changes of all instruments, its own included, but the tray
    // changes of its own part alone.
    _events.Listen(SkinChanged(), this, [this](InstrumentSkin* skin) { OnSkinChanged(skin); });
    if (BasePartSkinable* part = basePart.Get())
        _events.Listen(part->IsOnTrayChange, this, [this](BasePartSkinable* changed) { IsOnTrayChange(changed); });
    // Collected once, through the subclass's override. Later code works on this list, so renderers
    // assigned afterwards are not picked up.
    skinables = GetSkinnables();
    skinPos = GetPosition();
    // Remembers the sprite shown at the start, which ChangeToIcon puts back after a skin has been
    // worn.
    if (isIconized)
        if (auto* own = GetEntity().GetComponent<Engine::SpriteRenderer>()) icon = own->GetSprite();
}

// SkinChanged is static and outlives this instrument, so its listener, which holds this, has to
// go.
void InstrumentSkin::OnDestroy() { _events.Clear(); }

void InstrumentSkin::IsOnTrayChange(BasePartSkinable* part) {
    if (!part) return;
    // Off the tray the renderers come on whether or not the instrument is iconized; hiding them on
    // return is for iconized ones.
    if (!part->IsOnTray()) {
        for (auto* renderer : skinables)
            if (renderer) renderer->SetEnabled(true);
        return;
    }
    if (!isIconized) return;
    for (auto* renderer : skinables)
        if (renderer) renderer->SetEnabled(false);
    ChangeToIcon();
    // The part goes inactive here, and Press has to activate it before it can be used again.
    part->GetEntity().SetActive(false);
}

void InstrumentSkin::ChangeToIcon() {
    isReskined = false;
    // InstrumentSkin::Reskin switches this collider on again.
    if (BasePartSkinable* part = basePart.Get())
        if (auto* collider = part->GetEntity().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* own = GetEntity().GetComponent<Engine::SpriteRenderer>()) own->SetSprite(icon);
}

void InstrumentSkin::Press() {
    BasePartSkinable* part = basePart.Get();
    if (!part) return;
    part->GetEntity().SetActive(true);
    // A part already off the tray is neither dressed again nor given a new drag.
    if (!IsReskinAllowed()) return;
    // Must come before the drag starts: enabling the helper takes a FingerBasePart off the tray,
    // and the reskin is meant for a part still on it.
    ReskinActions();
    if (DragHelper* drag = part->GetDragHelper()) drag->SetEnabled(useDrag);
}

// Disabling the helper ends the drag through its OnDisable, which simulates the release. Without a
// drag in progress nothing is released.
void InstrumentSkin::Release() {
    if (BasePartSkinable* part = basePart.Get())
        if (DragHelper* drag = part->GetDragHelper()) drag->SetEnabled(false);
}

Engine::Vector3 InstrumentSkin::GetPosition() { return GetEntity().GetTransform().LocalPosition(); }

std::vector<Engine::SpriteRenderer*> InstrumentSkin::GetSkinnables() {
    std::vector<Engine::SpriteRenderer*> list;
    if (BasePartSkinable* part = basePart.Get())
        if (auto* renderer = part->GetEntity().GetComponent<Engine::SpriteRenderer>()) list.push_back(renderer);
    return list;
}

std::vector<Engine::SpriteRenderer*> InstrumentSkin::SkinnablesWith(Engine::SpriteRenderer* second) {
    // The class name is needed: subclasses override GetSkinnables by calling SkinnablesWith, so a
    // plain virtual call here would recurse without end.
    std::vector<Engine::SpriteRenderer*> list = InstrumentSkin::GetSkinnables();
    if (second) list.push_back(second);
    return list;
}

bool InstrumentSkin::IsReskinAllowed() {
    BasePartSkinable* part = basePart.Get();
    return part && part->IsOnTray();
}

void InstrumentSkin::ReskinActions() {
    // isReskined turns true between Reskin and AfterReskin, so the last hook sees it set.
    // SkinChanged comes at the end, when listeners find the new skin in place.
    BeforeReskin(skinPos, skinables);
    Reskin(skinPos, skinables);
    isReskined = true;
    AfterReskin(skinPos, skinables);
    SkinChanged().Invoke(this);
}

template <class F>
void InstrumentSkin::ForChosen(const std::vector<std::shared_ptr<Engine::Sprite>>& list, int perSkin, int offset, F&& show) const {
    // Without a skin list nothing is shown and the current sprites stay.
    if (!_skinList) return;
    for (const SkinInstruments& chosen : *_skinList) {
        if (chosen.typeINstrument != _typeInstrument) continue;
        // Sprites lie skin after skin, perSkin to each, and offset picks the part: with 3 per
        // skin, skin 2 and offset 1 give 7. An index outside the list is logged and skipped. If
        // several entries have this type, show runs for each and the last one stays.
        const int at = offset + perSkin * chosen.indexInstrument;
        if (at < 0 || at >= static_cast<int>(list.size())) {
            Engine::Log::Error(GetEntity().GetName() + ": no skin sprite " + std::to_string(at) + " of " + TypeObjectName(_typeInstrument) +
                               " (the list holds " + std::to_string(list.size()) + ")");
            continue;
        }
        show(list[static_cast<size_t>(at)]);
    }
}

void InstrumentSkin::EnableBasePartCollider() {
    if (BasePartSkinable* part = basePart.Get())
        if (auto* collider = part->GetEntity().GetComponent<Engine::Collider2D>()) collider->SetEnabled(true);
}

void InstrumentSkin::Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) {
    // With no renderers first is null; ChangeSprite then changes nothing, while the position and
    // collider are still set.
    Engine::SpriteRenderer* first = renderers.empty() ? nullptr : renderers.front();
    ForChosen(_skinsInstruments, 1, 0, [first](const std::shared_ptr<Engine::Sprite>& sprite) { ChangeSprite(first, sprite); });
    if (BasePartSkinable* part = basePart.Get()) part->SetStartPos(position);
    EnableBasePartCollider();
}

void InstrumentSkin::Show(bool show) {
    if (auto* own = GetEntity().GetComponent<Engine::SpriteRenderer>()) own->SetEnabled(show);
}

// A missing sprite counts as failed and leaves the old picture in place. Sprites are compared as
// pointers, so an equal picture in another object counts as a change.
int InstrumentSkin::ChangeSprite(Engine::SpriteRenderer* renderer, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!renderer || !sprite) return kFailed;
    if (renderer->GetSprite() == sprite) return kAlreadyShown;
    renderer->SetSprite(sprite);
    return kChanged;
}

int InstrumentSkin::ChangeColor(Engine::SpriteRenderer* renderer, const Engine::SpriteRenderer* source) {
    if (!renderer || !source) return kFailed;
    if (renderer->GetColor() == source->GetColor()) return kAlreadyShown;
    renderer->SetColor(source->GetColor());
    return kChanged;
}

// Fills basePartSkin on first use, and only when takeThisSprite is set; otherwise the held value
// is returned, which may be null. A lookup that finds nothing is tried again on the next call.
std::shared_ptr<Engine::Sprite> InstrumentSkin::BasePartSkin() {
    if (basePartSkin || !takeThisSprite) return basePartSkin;
    ForChosen(_skinsInstruments, 1, 0, [this](const std::shared_ptr<Engine::Sprite>& sprite) { basePartSkin = sprite; });
    return basePartSkin;
}

// ---- the injector and the nippers ----

std::vector<Engine::SpriteRenderer*> AnasthesiaSkin::GetSkinnables() {
    // Null parts are dropped, so the index used in Reskin counts the parts present, not the slots
    // of secondaryParts.
    std::vector<Engine::SpriteRenderer*> list;
    for (const auto& part : secondaryParts)
        if (part) list.push_back(part.Get());
    return list;
}

void AnasthesiaSkin::Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) {
    BasePartSkinable* part = basePart.Get();
    if (part) part->SetStartPos(position);
    Engine::Entity* poses = skinStruct.Get();
    // Poses are copied when skinStruct's name differs from the one last applied to this part, so
    // dressing it in the same skin again skips the copy.
    if (part && poses && poses->GetName() != part->skinName) {
        Engine::Transform& from = poses->GetTransform();
        Engine::Transform& to = part->GetEntity().GetTransform();
        // The poses of those children both sides have, up to six.
        const size_t count = std::min({from.ChildCount(), to.ChildCount(), static_cast<size_t>(kPosedChildren)});
        // Children are paired by position, not by name, so both sides must list them in the same
        // order.
        for (size_t i = 0; i < count; ++i) {
            Engine::Transform* source = from.GetChild(i);
            Engine::Transform* target = to.GetChild(i);
            auto* sourceRenderer = source->GetEntity().GetComponent<Engine::SpriteRenderer>();
            auto* targetRenderer = target->GetEntity().GetComponent<Engine::SpriteRenderer>();
            if (sourceRenderer && targetRenderer) targetRenderer->SetSortingOrder(sourceRenderer->SortingOrder());
            target->SetLocalPosition(source->LocalPosition());
            target->SetLocalRotation(source->LocalRotation());
            target->SetLocalScale(source->LocalScale());
        }
        part->skinName = poses->GetName();
    }
    // For any other type this stays 0: no sprites are exchanged, but the renderers are still
    // switched on.
    int perSkin = 0;
    if (_typeInstrument == TypeObject::Anesthesia) perSkin = kInjectorParts;
    else if (_typeInstrument == TypeObject::Nippers) perSkin = kNippersParts;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Engine::SpriteRenderer* renderer = renderers[i];
        if (!renderer) continue;
        if (perSkin > 0)
            ForChosen(_skinsSecondaryInstruments, perSkin, static_cast<int>(i),
                      [renderer](const std::shared_ptr<Engine::Sprite>& sprite) { ChangeSprite(renderer, sprite); });
        // Needed because an iconized instrument has its renderers switched off while the part lies
        // on the tray.
        renderer->SetEnabled(true);
    }
}

// Gathers the sprites of the direct children once and keeps them. Children without a renderer are
// left out, so positions in the list need not match child indexes.
const std::vector<std::shared_ptr<Engine::Sprite>>& AnasthesiaSkin::SecondarySkins() {
    if (!secondarySkins.empty() || !takeThisSprite) return secondarySkins;
    Engine::Transform& own = GetEntity().GetTransform();
    for (size_t i = 0; i < own.ChildCount(); ++i)
        if (auto* renderer = own.GetChild(i)->GetEntity().GetComponent<Engine::SpriteRenderer>())
            secondarySkins.push_back(renderer->GetSprite());
    return secondarySkins;
}

// ---- the saliva tube ----

std::vector<Engine::SpriteRenderer*> SalivaTubeSkin::GetSkinnables() { return SkinnablesWith(SecondaryPartRenderer.Get()); }

void SalivaTubeSkin::Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) {
    InstrumentSkin::Reskin(position, renderers);
    Engine::SpriteRenderer* second = SecondaryPartRenderer.Get();
    // The same skin index picks from both lists, so the second part matches the first as long as
    // the lists are in the same order.
    ForChosen(_skinsSecondaryInstruments, 1, 0, [second](const std::shared_ptr<Engine::Sprite>& sprite) { ChangeSprite(second, sprite); });
    if (BasePartSkinable* part = basePart.Get()) part->SetStartPos(position);
}

std::shared_ptr<Engine::Sprite> SalivaTubeSkin::SecondaryPartSkin() {
    if (secondaryPartSkin || !takeThisSprite) return secondaryPartSkin;
    ForChosen(_skinsSecondaryInstruments, 1, 0, [this](const std::shared_ptr<Engine::Sprite>& sprite) { secondaryPartSkin = sprite; });
    return secondaryPartSkin;
}

// ---- the seal material ----

void SealMaterialSkin::Awake() {
    InstrumentSkin::Awake();
    // Set after the base Awake and read in Press: this instrument is dressed but its drag helper
    // is left off.
    useDrag = false;
}

void SealMaterialSkin::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Touching it with something whose name contains kProbeHead counts as a press; the tray check
    // in Press keeps repeated touches from dressing a part that is off the tray.
    if (other.GetEntity().GetName().find(kProbeHead) != std::string::npos) Press();
}

std::vector<Engine::SpriteRenderer*> SealMaterialSkin::GetSkinnables() { return SkinnablesWith(SecondaryPartRenderer.Get()); }

void SealMaterialSkin::Reskin(const Engine::Vector3& position, const std::vector<Engine::SpriteRenderer*>& renderers) {
    InstrumentSkin::Reskin(position, renderers);
    // The second part takes the sprite this instrument itself shows at the moment, not one from a
    // skin list.
    if (auto* own = GetEntity().GetComponent<Engine::SpriteRenderer>()) ChangeSprite(SecondaryPartRenderer.Get(), own->GetSprite());
    if (BasePartSkinable* part = basePart.Get()) part->SetStartPos(position);
}

}  // namespace Velmora
