/*
 * Moves callbacks from a locked queue into a buffer that only RunQueued touches, then calls them
 * without the lock. Each successful add sets pending, which lets an idle frame skip the lock, and
 * then calls EnsureAgent so that something will run the queue. The flags agentLives and
 * agentRequested keep agent creation from being asked for repeatedly.
 */
#include "framework/core/NextFrameCall.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefs.h"
#include "framework/core/CatchedException.h"

namespace Vorn {

void NextFrameCall::Add(Callback callback) {
    if (!callback.IsBound()) {
        Engine::Log::Error("NextFrameCall Please remove call to empty Action");
        return;
    }
    {
        std::lock_guard lock(queueLock);
        // RunQueued swaps the two vectors, so this can apply once to each; clear() keeps their
        // capacity afterwards.
        if (queue.capacity() == 0) queue.reserve(8);
        queue.push_back(std::move(callback));
        pending.store(true, std::memory_order_release);
    }
    // Called after the lock is released: creating an agent runs further code, and queueLock is not
    // recursive, so a call queued from there must not find it held.
    EnsureAgent();
}

void NextFrameCall::Add(std::function<void()> callback, const Engine::Object* owner) {
    if (!callback) {
        Add(Callback{});
        return;
    }
    Add(Callback::Lambda(std::move(callback), owner));
}

void NextFrameCall::AddOneTimeCall(Callback callback) {
    if (!callback.IsBound()) {
        Engine::Log::Error("NextFrameCall Please remove call to empty Action");
        return;
    }
    {
        std::lock_guard lock(queueLock);
        for (const auto& waiting : queue)
            if (waiting == callback) return;
        queue.push_back(std::move(callback));
        pending.store(true, std::memory_order_release);
    }
    EnsureAgent();
}

bool NextFrameCall::Contains(const Callback& callback) {
    std::lock_guard lock(queueLock);
    for (const auto& waiting : queue)
        if (waiting == callback) return true;
    return false;
}

// Each request binds the same static function, so the equality test in AddOneTimeCall finds the
// one already waiting.
void NextFrameCall::SavePrefs() { AddOneTimeCall(Callback::Static(&NextFrameCall::SavePrefsNow)); }

void NextFrameCall::SavePrefsNow() { Engine::Prefs::Save(); }

void NextFrameCall::Update() { RunQueued(); }

void NextFrameCall::RunQueued() {
    if (!pending.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(queueLock);
        if (queue.empty()) return;
        buffer.swap(queue);
        pending.store(false, std::memory_order_release);
    }
    for (const auto& callback : buffer) {
        // Tested just before each call, since an earlier callback in this run may have destroyed
        // the target.
        if (!callback.IsAlive()) continue;
        try {
            callback();
        } catch (...) {
            CatchedException::LogCurrent("NextFrameCall");
        }
    }
    buffer.clear();
}

void NextFrameCall::OnAgentAwake() {
    agentLives = true;
}

void NextFrameCall::OnAgentDestroy() { agentLives = false; }

void NextFrameCall::EnsureAgent() {
    if (agentLives.load()) return;
    if (Engine::MainThread::IsCurrent()) {
        try {
            CheckAgent();
        } catch (...) {
            CatchedException::LogCurrent("NextFrameCall");
        }
        return;
    }
    // Creating the agent is main-thread work: hand it over once, the call stays queued.
    if (!agentRequested.exchange(true)) {
        Engine::MainThreadQueue::Default().Push([] {
            // Cleared before the attempt, so if creation fails a later call from a worker thread
            // can ask again.
            agentRequested = false;
            EnsureAgent();
        });
    }
}

}  // namespace Vorn
