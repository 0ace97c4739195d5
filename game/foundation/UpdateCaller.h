#pragma once
// The shared per-frame, late-frame and fixed-step loop. Components that need per-frame work
// only for a while (an item being dragged, a drag sound) subscribe here instead of running
// frame handlers of their own:
//
//   UpdateCaller::updateUnsafe.Add(Engine::Delegate<void()>::Bind(this, &Item::OnDraggedUpdate));
//   UpdateCaller::updateUnsafe.Remove(Engine::Delegate<void()>::Bind(this, &Item::OnDraggedUpdate));
//
// `update`, `lateUpdate` and `fixedUpdate` refuse a callback whose method and target are
// already subscribed to that loop; the `...Unsafe` forms add without that test. Adding creates
// the loop object in the active scene when there is none; removing never does. Both do
// nothing while the application quits.
//
// Each tick walks the callbacks as they were when it began: a subscriber may add or remove
// callbacks (its own too) without disturbing the running tick. A subscriber that throws is
// logged with "UpdateCaller" and the others still run. The loop object belongs to its scene:
// its subscriptions end with the scene, and it runs only while GameStateManager reports
// Gameplay. A callback whose target object was destroyed is skipped and dropped.
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/foundation/GameStateManager.h"
#include "game/foundation/Singleton.h"

namespace Velmora {

class UpdateCaller : public Singleton<UpdateCaller> {
public:
    using UpdateAction = Engine::Delegate<void()>;
    enum class Loop { Update, LateUpdate, FixedUpdate };

    // One of the static subscription points below.
    class Subscription {
    public:
        constexpr Subscription(Loop loop, bool refuseDuplicates) : m_loop(loop), m_refuseDuplicates(refuseDuplicates) {}
        void Add(const UpdateAction& action) const;
        void Remove(const UpdateAction& action) const;

    private:
        Loop m_loop;
        bool m_refuseDuplicates;
    };
    static const Subscription update, lateUpdate, fixedUpdate;
    static const Subscription updateUnsafe, lateUpdateUnsafe, fixedUpdateUnsafe;

    // The instance-level forms behind them.
    void AddCallback(Loop loop, const UpdateAction& action, bool refuseDuplicates);
    // Removes the last equal subscription; true when there was one.
    bool RemoveCallback(Loop loop, const UpdateAction& action);
    size_t CallbackCount(Loop loop) const;

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

protected:
    void OnInstanceCreated() override;
    void OnInstanceDestroyed() override;

private:
    using CallbackList = std::vector<UpdateAction>;
    // Copy on write: a running tick keeps its own reference to the list it walks, so a change
    // during the tick copies the list instead of altering the walked one.
    struct Callbacks {
        std::shared_ptr<CallbackList> list = std::make_shared<CallbackList>();
        CallbackList& Writable();
    };
    Callbacks& Of(Loop loop);
    const Callbacks& Of(Loop loop) const;
    void Tick(Callbacks& callbacks);
    void OnGameStateChanged(GameState state);

    Callbacks m_update, m_lateUpdate, m_fixedUpdate;
};

}  // namespace Velmora
