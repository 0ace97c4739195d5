#pragma once
// The patient's teeth. Each tooth shows one tooth state and one gum state and reports every
// change; the treatment tasks put teeth into a sick state and wait for them to turn Normal.
// A tooth's number is its place in the TeethLoader's list; only numbers 0-5 may turn black.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/UnorderedList.h"
#include "game/foundation/ReceiveZone2D.h"

namespace Velmora {

enum class ToothState : int32_t { Unset = -1, Empty = 0, Normal = 1, Broken_Root = 2, Broken_End = 3, Black = 4, Yellow = 5, Caries = 6 };
enum class GumState : int32_t { Unset = -1, Normal = 0, Injected = 1, Swollen = 2 };

struct ToothStatePair {
    ToothState state = ToothState::Normal;
    std::shared_ptr<Engine::Sprite> sprite;
};
struct GumStatePair {
    GumState state = GumState::Normal;
    std::shared_ptr<Engine::Sprite> sprite;
};

// One tooth shape: its sprites per state and the points where instruments meet it.
class ToothData : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    // None (with a warning, except for Empty, which draws nothing) when no pair has `state`.
    std::shared_ptr<Engine::Sprite> GetToothSprite(ToothState state) const;
    // None with a warning for any missing gum state.
    std::shared_ptr<Engine::Sprite> GetGumSprite(GumState state) const;

    Engine::Vector3 placeholderOffset() const { return m_placeholderOffset; }
    Engine::Vector3 nippersOffset() const { return m_nippersOffset; }
    Engine::Vector3 gumOffset() const { return m_gumOffset; }
    float nippersCaptureAngle() const { return m_nippersCaptureAngle; }

    std::vector<ToothStatePair> m_pairs;
    std::vector<GumStatePair> m_gumPairs;
    Engine::Vector3 m_placeholderOffset;
    Engine::Vector3 m_nippersOffset;
    Engine::Vector3 m_gumOffset;
    float m_nippersCaptureAngle = 5.0f;
};

class PatientTooth : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    // Listeners see the new state before the sprite changes. The tooth collider is on in every
    // state but Normal, so healthy teeth do not react to instruments.
    void SetToothState(ToothState state);
    void SetGumState(GumState state);

    // Where items sit (x mirrored for a left tooth), where nippers grip, where the needle goes;
    // the origin without tooth data.
    Engine::Vector3 GetPlaceholderPosition() const;
    Engine::Vector3 GetNippersPosition() const;
    Engine::Vector3 GetGumPosition() const;

    ToothState toothState() const { return m_toothState; }
    GumState gumState() const { return m_gumState; }
    bool isLeft() const;
    ToothData* data() const { return m_data.Get(); }
    Engine::Collider2D* toothCollider() const { return m_toothCollider.Get(); }
    Engine::Collider2D* gumCollider() const { return m_gumCollider.Get(); }
    Engine::SpriteRenderer* toothRenderer() const { return m_toothRenderer.Get(); }
    Engine::SpriteRenderer* gumRenderer() const { return m_gumRenderer.Get(); }
    ReceiveZone2D* toothZone() const { return m_toothZone.Get(); }
    ReceiveZone2D* gumZone() const { return m_gumZone.Get(); }

    // (previous, new)
    Engine::Event<ToothState, ToothState> toothStateChanged;
    Engine::Event<GumState, GumState> gumStateChanged;

    Engine::Ref<ToothData> m_data;
    Engine::Ref<Engine::SpriteRenderer> m_toothRenderer;
    Engine::Ref<Engine::SpriteRenderer> m_gumRenderer;
    Engine::Ref<Engine::Entity> m_additionalGumRenderer;
    Engine::Ref<Engine::Collider2D> m_toothCollider;
    Engine::Ref<Engine::Collider2D> m_gumCollider;
    Engine::Ref<ReceiveZone2D> m_toothZone;
    Engine::Ref<ReceiveZone2D> m_gumZone;

private:
    void OnToothItemReceived(ReceivableItem* item);
    void OnGumItemReceived(ReceivableItem* item);

    ToothState m_toothState = ToothState::Unset;
    GumState m_gumState = GumState::Unset;
};

// The patient's row of teeth, by number.
class TeethLoader : public Engine::Behaviour {
public:
    // Every present tooth still unset takes the default states.
    void OnEnable() override;

    int length() const { return static_cast<int>(m_teeth.size()); }
    PatientTooth* operator[](int index) const;
    int IndexOf(const PatientTooth* tooth) const;
    // Numbers of the present teeth a task may take: Normal, Empty or unset, ascending.
    Zarn::UnorderedList<int> GetFreeIds() const;
    std::vector<int> GetIds(ToothState state) const;
    int GetCount(ToothState state) const;

    ToothState m_defaultToothState = ToothState::Normal;
    GumState m_defaultGumState = GumState::Normal;
    std::vector<Engine::Ref<PatientTooth>> m_teeth;
};

}  // namespace Velmora
