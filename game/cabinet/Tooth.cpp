/*
 * Keeps a tooth state and a gum state for each tooth and turns a change into an event, a new
 * sprite and a collider switched on or off. Changes arrive through the setters, called directly or
 * by items received in the tooth and gum zones. ToothData supplies sprites and offsets,
 * PatientTooth turns the offsets into world points, and TeethLoader gives unset teeth their first
 * states and finds teeth by number or state.
 */
#include "game/cabinet/Tooth.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

namespace {

template <class Pairs, class State>
std::shared_ptr<Engine::Sprite> FindSprite(const Pairs& pairs, State state, bool warn, const std::string& asset) {
    // The first matching pair wins. A pair that has the state but no sprite returns none without
    // the warning.
    for (const auto& pair : pairs)
        if (pair.state == state) return pair.sprite;
    if (warn)
        Engine::Log::Warning("Probably missed adding tooth state pair for state " + Engine::EnumName(state) + " on " +
                             asset + "?");
    return nullptr;
}

}  // namespace

std::shared_ptr<Engine::Sprite> ToothData::GetToothSprite(ToothState state) const {
    return FindSprite(m_pairs, state, state != ToothState::Empty, GetName());
}

std::shared_ptr<Engine::Sprite> ToothData::GetGumSprite(GumState state) const {
    return FindSprite(m_gumPairs, state, true, GetName());
}

// ---- PatientTooth ----

void PatientTooth::Start() {
    if (ReceiveZone2D* zone = m_toothZone.Get())
        zone->itemReceived().Add(Engine::Delegate<void(ReceivableItem*)>::Bind(this, &PatientTooth::OnToothItemReceived));
    if (ReceiveZone2D* zone = m_gumZone.Get())
        zone->itemReceived().Add(Engine::Delegate<void(ReceivableItem*)>::Bind(this, &PatientTooth::OnGumItemReceived));
}

void PatientTooth::OnDestroy() {
    if (ReceiveZone2D* zone = m_toothZone.Get())
        zone->itemReceived().Remove(Engine::Delegate<void(ReceivableItem*)>::Bind(this, &PatientTooth::OnToothItemReceived));
    if (ReceiveZone2D* zone = m_gumZone.Get())
        zone->itemReceived().Remove(Engine::Delegate<void(ReceivableItem*)>::Bind(this, &PatientTooth::OnGumItemReceived));
}

void PatientTooth::OnToothItemReceived(ReceivableItem*) { SetToothState(ToothState::Normal); }
void PatientTooth::OnGumItemReceived(ReceivableItem*) { SetGumState(GumState::Injected); }

void PatientTooth::SetToothState(ToothState state) {
    // Setting the present state again does nothing: no event, no sprite and no collider update.
    if (state == m_toothState) return;
    const ToothState previous = m_toothState;
    m_toothState = state;
    toothStateChanged.Invoke(previous, state);
    if (Engine::SpriteRenderer* renderer = m_toothRenderer.Get())
        renderer->SetSprite(m_data ? m_data->GetToothSprite(state) : nullptr);
    if (Engine::Collider2D* collider = m_toothCollider.Get()) collider->SetEnabled(state != ToothState::Normal);
}

void PatientTooth::SetGumState(GumState state) {
    if (state == m_gumState) return;
    const GumState previous = m_gumState;
    m_gumState = state;
    gumStateChanged.Invoke(previous, state);
    std::shared_ptr<Engine::Sprite> sprite = m_data ? m_data->GetGumSprite(state) : nullptr;
    if (Engine::SpriteRenderer* renderer = m_gumRenderer.Get()) renderer->SetSprite(sprite);
    if (sprite)
        if (Engine::Entity* extra = m_additionalGumRenderer.Get()) extra->SetActive(true);
    if (Engine::Collider2D* collider = m_gumCollider.Get()) collider->SetEnabled(state != GumState::Normal);
}

bool PatientTooth::isLeft() const {
    const Engine::SpriteRenderer* renderer = m_toothRenderer.Get();
    // The side is read from the sprite's mirroring, so a tooth without a renderer counts as right.
    return renderer && renderer->FlipX();
}

Engine::Vector3 PatientTooth::GetPlaceholderPosition() const {
    if (!m_data) return {};
    Engine::Vector3 offset = m_data->placeholderOffset();
    // Mirrored in local space, before the transform applies the tooth's rotation and scale: an x
    // of 0.2 becomes -0.2 on a left tooth.
    if (isLeft()) offset.x = -offset.x;
    return GetEntity().GetTransform().TransformPoint(offset);
}

Engine::Vector3 PatientTooth::GetNippersPosition() const {
    if (!m_data) return {};
    return GetEntity().GetTransform().TransformPoint(m_data->nippersOffset());
}

Engine::Vector3 PatientTooth::GetGumPosition() const {
    if (!m_data) return {};
    const Engine::Vector3 gum = m_gumRenderer ? m_gumRenderer->GetEntity().GetTransform().Position()
                                              : GetEntity().GetTransform().Position();
    const Engine::Vector3 offset = m_data->gumOffset();
    // Unlike the other two points, this offset is added in world space, so the tooth's rotation
    // and scale do not change it, and its z is dropped. An offset of (0.3, 0.1) moves the point by
    // (-0.3, 0.1) on a right tooth and by (0.3, 0.1) on a left one.
    return gum + Engine::Vector3{offset.x * (isLeft() ? 1.0f : -1.0f), offset.y, 0.0f};
}

// ---- TeethLoader ----

void TeethLoader::OnEnable() {
    for (const auto& tooth : m_teeth) {
        // Only unset teeth are touched, so enabling the row again keeps the states set since. The
        // tooth state decides for the gum as well.
        if (!tooth || tooth->toothState() != ToothState::Unset) continue;
        tooth->SetToothState(m_defaultToothState);
        tooth->SetGumState(m_defaultGumState);
    }
}

// at() throws std::out_of_range for a bad index; -1 becomes a huge size_t and throws too. An empty
// slot gives null.
PatientTooth* TeethLoader::operator[](int index) const { return m_teeth.at(static_cast<size_t>(index)).Get(); }

int TeethLoader::IndexOf(const PatientTooth* tooth) const {
    // A null `tooth` gives -1 and does not match an empty slot.
    for (size_t i = 0; i < m_teeth.size(); ++i)
        if (tooth && m_teeth[i].Get() == tooth) return static_cast<int>(i);
    return -1;
}

Zarn::UnorderedList<int> TeethLoader::GetFreeIds() const {
    Zarn::UnorderedList<int> ids;
    // Missing teeth are skipped but keep their number: a row of Normal, Caries, missing, Empty
    // gives 0 and 3.
    for (size_t i = 0; i < m_teeth.size(); ++i) {
        const PatientTooth* tooth = m_teeth[i].Get();
        if (!tooth) continue;
        const ToothState state = tooth->toothState();
        if (state == ToothState::Normal || state == ToothState::Empty || state == ToothState::Unset)
            ids.Add(static_cast<int>(i));
    }
    return ids;
}

std::vector<int> TeethLoader::GetIds(ToothState state) const {
    std::vector<int> ids;
    for (size_t i = 0; i < m_teeth.size(); ++i)
        if (m_teeth[i] && m_teeth[i]->toothState() == state) ids.push_back(static_cast<int>(i));
    return ids;
}

// Counts through GetIds, so missing teeth are left out and a list is built on each call.
int TeethLoader::GetCount(ToothState state) const { return static_cast<int>(GetIds(state).size()); }

}  // namespace Velmora
