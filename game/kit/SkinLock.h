#pragma once
// The table kit's rewarded locks: a lock icon over a skin slot that blocks the slot's tap,
// asks for a rewarded advert when tapped, and remembers opened slots in the preferences
// ("skin_" + slot name; "rewarded_" + instrument type, written only). A lock hears completed
// adverts while it is enabled and locked; only the lock tapped last acts on one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/KitEvents.h"
#include "game/kit/TableKit.h"

namespace Velmora {

// Every other stored value counts as Free.
enum class LockState : int32_t { Rewarded = 1, Free = 2 };
enum class LockType : int32_t { Sprite = 0, UI = 1 };

struct LockBlockerPair {
    LockState lockState = LockState::Rewarded;
    std::shared_ptr<Engine::Sprite> iconBlocker;
};

class SkinLockData : public Engine::Behaviour {
public:
    const std::vector<LockBlockerPair>& LockersPairs() const { return lockersPairs; }
    std::vector<LockBlockerPair> lockersPairs;
};

class SkinLock : public Engine::Behaviour {
public:
    static constexpr const char* skinPrefCode = "skin_";
    static constexpr const char* skinUnlockRewarded = "rewarded_";

    // The slot number (1 to 4 for "instrument1" to "instrument4", else 0) of an opened skin.
    static Engine::Event<int>& OnSaveRewarded();
    static int activeInstanceID();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The tap of a sprite lock's shape, and of a UI lock's buttons.
    void SelectionSkins();
    void UpdateState();
    void ChangeLockStateReward(bool opened, int slot);
    // The authoring check: every lock named, no name used twice.
    void CheckIndexNames();
    // A completed rewarded advert (only the lock tapped last acts on it).
    void OnRewardedComplete();

    LockState state() const { return lockState; }
    void SetState(LockState state);

    Engine::Ref<TableInstrument> _tableInstrument;
    Engine::Ref<Engine::SpriteRenderer> _lockSpriteSP;
    Engine::Ref<Engine::Image> _lockSpriteImage;
    Engine::Ref<Engine::Entity> _pauseDilogue;
    std::string indexName;
    LockState lockState = LockState::Rewarded;
    LockType lockType = LockType::Sprite;
    Engine::Ref<SkinLockData> data;
    Engine::Ref<Engine::Button> button;
    std::string _nameSkinInstrument;

private:
    void ChangeBlockerState();
    void SetClickable(bool clickable);
    void SetLockSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void ListenAdverts(bool listen);

    EventSubscriptions _events;
    bool _listening = false;
};

}  // namespace Velmora
