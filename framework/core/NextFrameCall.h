#pragma once
// Calls queued for the next frame, and the only hand-over point from other threads to the
// main thread of the framework. Add, AddOneTimeCall and Contains may be called from any
// thread; the queue's lock is taken only to append and, once per frame, to move the queue
// aside, so callbacks never run under it and may queue further calls (which wait for the
// next frame). Callbacks run in the order they were queued; one that throws is logged as
// "NextFrameCall <type> - <message>" and the rest still run; one bound to an object that has
// been destroyed meanwhile is dropped.
//
// The runner is an agent on the service container, created by the first queued call. A call
// queued from a worker thread before the agent exists asks the main thread to create it at
// the start of the next frame, so it is never stranded.
//
// SavePrefs coalesces preference saves: any number of requests in one frame make one
// Engine::Prefs::Save() in the next frame.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/core/AgentObject.h"

namespace Vorn {

class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    using Callback = Engine::Delegate<void()>;

    // An unbound callback logs "NextFrameCall Please remove call to empty Action" and is dropped.
    static void Add(Callback callback);
    // A call without identity of its own; with an owner it is dropped if the owner dies first.
    static void Add(std::function<void()> callback, const Engine::Object* owner = nullptr);
    // Queues the callback unless an equal one (same target and method) is waiting.
    static void AddOneTimeCall(Callback callback);
    static bool Contains(const Callback& callback);
    // One preference save in the next frame's run, however often asked in this frame.
    static void SavePrefs();

    void Update() override;

    // Runs everything queued so far; the agent's per-frame step. Main thread only.
    static void RunQueued();

private:
    void OnAgentAwake() override;
    void OnAgentDestroy() override;
    // Main thread: creates the agent now; other threads: asks the main thread to.
    static void EnsureAgent();
    static void SavePrefsNow();

    static inline std::mutex queueLock;
    static inline std::vector<Callback> queue;
    static inline std::vector<Callback> buffer;
    static inline std::atomic<bool> pending{false};
    static inline std::atomic<bool> agentLives{false};
    static inline std::atomic<bool> agentRequested{false};
};

}  // namespace Vorn
