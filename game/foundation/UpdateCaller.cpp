/*
 * Keeps one callback list per loop and runs it from the matching engine handler. The static
 * subscription points forward to the single loop object, where adding and removing go through
 * Writable and Tick walks a shared reference to the list. That sharing is what lets callbacks
 * change the lists while they run. The game state switches the whole entity on and off, so
 * subscriptions survive a pause without being called.
 */
#include "game/foundation/UpdateCaller.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "framework/core/CatchedException.h"

namespace Velmora {

const UpdateCaller::Subscription UpdateCaller::update{Loop::Update, true};
const UpdateCaller::Subscription UpdateCaller::lateUpdate{Loop::LateUpdate, true};
const UpdateCaller::Subscription UpdateCaller::fixedUpdate{Loop::FixedUpdate, true};
const UpdateCaller::Subscription UpdateCaller::updateUnsafe{Loop::Update, false};
const UpdateCaller::Subscription UpdateCaller::lateUpdateUnsafe{Loop::LateUpdate, false};
const UpdateCaller::Subscription UpdateCaller::fixedUpdateUnsafe{Loop::FixedUpdate, false};

void UpdateCaller::Subscription::Add(const UpdateAction& action) const {
    if (IsQuitting()) return;
    if (UpdateCaller* caller = Instance()) caller->AddCallback(m_loop, action, m_refuseDuplicates);
}

void UpdateCaller::Subscription::Remove(const UpdateAction& action) const {
    if (IsQuitting()) return;
    if (UpdateCaller* caller = UnsafeInstance()) caller->RemoveCallback(m_loop, action);
}

UpdateCaller::CallbackList& UpdateCaller::Callbacks::Writable() {
    // A count above one means a tick still holds this list, so the change goes to a fresh copy.
    // Take the reference just before changing the list, because a later tick may share it again.
    if (list.use_count() > 1) list = std::make_shared<CallbackList>(*list);
    return *list;
}

UpdateCaller::Callbacks& UpdateCaller::Of(Loop loop) {
    switch (loop) {
        case Loop::LateUpdate: return m_lateUpdate;
        case Loop::FixedUpdate: return m_fixedUpdate;
        default: return m_update;
    }
}
const UpdateCaller::Callbacks& UpdateCaller::Of(Loop loop) const { return const_cast<UpdateCaller*>(this)->Of(loop); }

void UpdateCaller::AddCallback(Loop loop, const UpdateAction& action, bool refuseDuplicates) {
    if (!action.IsBound()) return;
    Callbacks& callbacks = Of(loop);
    if (refuseDuplicates) {
        const CallbackList& list = *callbacks.list;
        if (std::find(list.begin(), list.end(), action) != list.end()) return;
    }
    // Without the duplicate test, an action added twice runs twice per tick and needs two
    // removals.
    callbacks.Writable().push_back(action);
}

bool UpdateCaller::RemoveCallback(Loop loop, const UpdateAction& action) {
    Callbacks& callbacks = Of(loop);
    const CallbackList& list = *callbacks.list;
    auto found = std::find(list.rbegin(), list.rend(), action);
    if (found == list.rend()) return false;
    // A reverse iterator's base is one past its element: removing A from [A, B, A] gives base 3,
    // so index 2. An index is kept because Writable may switch to a copy, where iterators into the
    // old list are no use.
    const auto index = static_cast<size_t>(std::distance(list.begin(), found.base()) - 1);
    CallbackList& writable = callbacks.Writable();
    writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

size_t UpdateCaller::CallbackCount(Loop loop) const { return Of(loop).list->size(); }

void UpdateCaller::Tick(Callbacks& callbacks) {
    // Because of this reference, a callback added during the tick first runs in the next one, and
    // one removed during it can still run once more.
    const std::shared_ptr<CallbackList> snapshot = callbacks.list;
    bool sawDead = false;
    for (const UpdateAction& action : *snapshot) {
        if (!action.IsAlive()) {
            sawDead = true;
            continue;
        }
        try {
            action();
        } catch (...) {
            Vorn::CatchedException::LogCurrent("UpdateCaller");
        }
        // Leaves before the cleanup below, which would touch the lists of a destroyed object.
        if (!IsAlive()) return;  // a subscriber destroyed the loop object itself
    }
    // Dead entries are dropped after the walk. The snapshot is still held here, so the erase never
    // alters the list it refers to.
    if (sawDead) std::erase_if(callbacks.Writable(), [](const UpdateAction& a) { return !a.IsAlive(); });
}

void UpdateCaller::Update() { Tick(m_update); }
void UpdateCaller::LateUpdate() { Tick(m_lateUpdate); }
void UpdateCaller::FixedUpdate() { Tick(m_fixedUpdate); }

void UpdateCaller::OnInstanceCreated() {
    GameStateManager* manager = GameStateManager::Instance();
    if (!manager) return;
    manager->AddGameStateChanged(GameStateManager::GameStateChangedAction::Bind(this, &UpdateCaller::OnGameStateChanged));
    // A loop made while the game is paused waits for Gameplay like the others.
    OnGameStateChanged(manager->currentGameState());
}

void UpdateCaller::OnInstanceDestroyed() {
    if (GameStateManager* manager = GameStateManager::UnsafeInstance())
        manager->RemoveGameStateChanged(
            GameStateManager::GameStateChangedAction::Bind(this, &UpdateCaller::OnGameStateChanged));
}

void UpdateCaller::OnGameStateChanged(GameState state) { GetEntity().SetActive(state == GameState::Gameplay); }

}  // namespace Velmora
