/*
 * Turns a tap on a locked skin into a rewarded advert, and the advert's completion into an opened
 * skin. A tap records the lock's instance id in one static shared by all locks, and the completion
 * handler compares against it, because the callback carries no word of which lock asked. State
 * changes, whether from the preferences, the table's events or an advert, end in one method that
 * redraws the icon, switches the tap targets and settles the advert subscription. Changing
 * lockState without passing through it leaves those three out of step.
 */
#include "game/kit/SkinLock.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/PointerShape2D.h"
#include "game/foundation/InputRelays.h"
#include "services/AdsManager.h"

namespace Velmora {

namespace {
int& ActiveId() {
    static int id = 0;
    return id;
}
const char* StateName(LockState state) { return state == LockState::Rewarded ? "Rewarded" : "Free"; }
LockState Effective(LockState state) { return state == LockState::Rewarded ? LockState::Rewarded : LockState::Free; }
}  // namespace

Engine::Event<int>& SkinLock::OnSaveRewarded() {
    static Engine::Event<int> event;
    return event;
}

int SkinLock::activeInstanceID() { return ActiveId(); }

void SkinLock::Awake() {
    if (lockType == LockType::UI) {
        if (!button) button = GetEntity().GetComponent<Engine::Button>();
        auto listen = [this](Engine::Button* target) {
            if (target) target->OnClick().AddListener([this] { SelectionSkins(); }, this);
        };
        if (Engine::Entity* parent = GetEntity().GetParent()) listen(parent->GetComponent<Engine::Button>());
        listen(button.Get());
    } else {
        auto* relay = GetEntity().GetComponent<MouseCallbackProvider>();
        if (!relay) relay = &GetEntity().AddComponent<MouseCallbackProvider>();
        relay->mouseClick.Add(Engine::Event<>::Handler::Lambda([this] { SelectionSkins(); }, this));
    }
    if (!_lockSpriteSP) _lockSpriteSP = GetEntity().GetComponent<Engine::SpriteRenderer>();
}

void SkinLock::OnEnable() {
    _events.Listen(TableInstrument::OnChangeLockStateReward(), this,
                   [this](bool opened, int slot) { ChangeLockStateReward(opened, slot); });
    _events.Listen(TableInstrument::OnChangeState(), this, [this] { UpdateState(); });
    ListenAdverts(Effective(lockState) == LockState::Rewarded);
}

void SkinLock::OnDisable() {
    _events.Clear();
    ListenAdverts(false);
}

void SkinLock::Start() { UpdateState(); }

void SkinLock::ListenAdverts(bool listen) {
    // ChangeBlockerState calls this on each refresh, so without this test a lock that stays locked
    // would add its handler again and answer one advert twice.
    if (listen == _listening) return;
    _listening = listen;
    const auto handler = Vorn::AdsManager::Callback::Bind(this, &SkinLock::OnRewardedComplete);
    if (listen)
        Vorn::AdsManager::OnRewardedComplete() += handler;
    else
        Vorn::AdsManager::OnRewardedComplete() -= handler;
}

void SkinLock::SetState(LockState state) {
    lockState = state;
    ChangeBlockerState();
}

void SkinLock::UpdateState() {
    // A saved 1 opens a lock that has no table piece. With a piece, its isRewarded decides, since
    // the piece changes type and its reward is held per type: a saved 1 with isRewarded false
    // locks it again. Without a saved 1, lockState stays as it was.
    if (Engine::Prefs::GetInt(skinPrefCode + indexName, 0) == 1) {
        lockState = _tableInstrument && !_tableInstrument->isRewarded ? LockState::Rewarded : LockState::Free;
    }
    Engine::Log::Info("SkinLock " + indexName + ": " + StateName(Effective(lockState)));
    ChangeBlockerState();
}

void SkinLock::ChangeBlockerState() {
    const bool locked = Effective(lockState) == LockState::Rewarded;
    const Engine::Color color(1.0f, 1.0f, 1.0f, locked ? 1.0f : 0.0f);
    if (_lockSpriteSP) _lockSpriteSP->SetColor(color);
    if (_lockSpriteImage) _lockSpriteImage->SetColor(color);
    // For a sprite lock, this shape and the parent's are switched in opposite senses, so a tap
    // reaches either the lock or the slot.
    if (auto* shape = GetEntity().GetComponent<Engine::PointerShape2D>()) shape->SetEnabled(locked);
    if (locked) {
        // Without data this runs over an empty list and the present icon stays; with several
        // Rewarded pairs the first one wins.
        for (const LockBlockerPair& pair : data ? data->LockersPairs() : std::vector<LockBlockerPair>{})
            if (pair.lockState == LockState::Rewarded) {
                SetLockSprite(pair.iconBlocker);
                break;
            }
        SetClickable(false);
    } else {
        SetClickable(true);
        if (lockType == LockType::UI) GetEntity().SetActive(false);
    }
    // Completed adverts are heard while the lock is locked (and enabled).
    ListenAdverts(locked && IsEnabled() && GetEntity().IsActiveInHierarchy());
}

void SkinLock::SetClickable(bool clickable) {
    switch (lockType) {
    case LockType::UI:
        return;
    case LockType::Sprite:
        if (Engine::Entity* parent = GetEntity().GetParent())
            if (auto* shape = parent->GetComponent<Engine::PointerShape2D>()) shape->SetEnabled(clickable);
        return;
    }
    Engine::Log::Error("SkinLock " + GetEntity().GetName() + ": lock type " + std::to_string(static_cast<int>(lockType)) +
                       " has neither a 2D collider nor a button to switch");
}

void SkinLock::SetLockSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    switch (lockType) {
    case LockType::UI:
        if (_lockSpriteImage) _lockSpriteImage->SetSprite(sprite);
        return;
    case LockType::Sprite:
        if (_lockSpriteSP && _lockSpriteSP->GetSprite()) _lockSpriteSP->SetSprite(sprite);
        return;
    }
    Engine::Log::Error("SkinLock " + GetEntity().GetName() + ": lock type " + std::to_string(static_cast<int>(lockType)) +
                       " has neither an image nor a sprite renderer");
}

void SkinLock::SelectionSkins() {
    if (Effective(lockState) == LockState::Rewarded && Vorn::AdsManager::IsRewardedReady() &&
        !(_pauseDilogue && _pauseDilogue->IsActiveInHierarchy()))
        Vorn::AdsManager::ShowRewardedVideoAd();
    // Recorded on each tap, even when no advert was shown, and not reset afterwards, so the id
    // stays until another lock is tapped.
    ActiveId() = GetInstanceID();
    Engine::Log::Info("UNLOCK! " + std::to_string(ActiveId()));
}

void SkinLock::OnRewardedComplete() {
    if (GetInstanceID() != ActiveId()) return;
    if (Effective(lockState) == LockState::Rewarded) {
        int slot = 0;
        for (int i = 1; i <= 4; ++i)
            if (indexName == "instrument" + std::to_string(i)) slot = i;
        // Raised before the preferences are written: the table piece with this index answers by
        // noting the reward for its current type and setting isRewarded, which UpdateState reads
        // later.
        OnSaveRewarded().Invoke(slot);
    }
    Engine::Prefs::SetInt(skinPrefCode + indexName, 1);
    if (_tableInstrument) _nameSkinInstrument = TypeObjectName(_tableInstrument->TypeInstrument());
    // With a table piece whose type has the value 1 the key is "rewarded_Drill"; without a piece,
    // the name already in the field is used.
    Engine::Prefs::SetInt(skinUnlockRewarded + _nameSkinInstrument, 1);
    SetState(LockState::Free);
}

void SkinLock::ChangeLockStateReward(bool opened, int slot) {
    // (true, 2) frees just the lock named "instrument2". The refresh below runs for every call,
    // matching or not, and may lock it again from the saved value and isRewarded.
    if (opened && slot >= 1 && slot <= 4 && indexName == "instrument" + std::to_string(slot)) lockState = LockState::Free;
    UpdateState();
}

void SkinLock::CheckIndexNames() {
    if (indexName.empty()) Engine::Log::Error("SkinLock IndexName not set for " + GetEntity().GetName());
    std::map<std::string, std::vector<SkinLock*>> byName;
    for (SkinLock* lock : Engine::FindObjectsOfType<SkinLock>(true)) byName[lock->indexName].push_back(lock);
    std::string duplicates;
    for (const auto& [name, locks] : byName) {
        if (locks.size() < 2) continue;
        // Entity names are listed, since the index names are equal: A and B sharing one give
        // "A,B". Unnamed locks share the empty key, so two of them count as duplicates.
        for (SkinLock* lock : locks) duplicates += (duplicates.empty() ? "" : ",") + lock->GetEntity().GetName();
    }
    if (duplicates.empty()) return;
    Engine::Log::Error("Skin indexName duplicates found! Beware!");
    Engine::Log::Error("Duplicates: " + duplicates);
}

}  // namespace Velmora
