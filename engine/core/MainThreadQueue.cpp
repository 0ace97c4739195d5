/*
 * Collects actions under a mutex and runs them in batches on the thread that drains. The main
 * thread's id is kept apart from the queue, in an atomic that any thread may read without a lock.
 */
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Default() {
    static MainThreadQueue* queue = new MainThreadQueue();  // never destroyed: workers may push during exit
    return *queue;
}
namespace {

std::atomic<std::thread::id>& MainId() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void MainThreadQueue::Push(Action action) {
    if (!action) {
        Log::Error("MainThreadQueue: an empty action was pushed and is dropped");
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole batch in one step, so the actions run without the lock. An action can
        // therefore push again without a deadlock, and workers do not wait for slow ones.
        batch.swap(pending_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (...) {
            LogCurrentException("MainThreadQueue");
        }
    }
    // The batch, and whatever its actions captured, is released here on the main thread.
    return batch.size();
}

std::size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThread::SetCurrent() { MainId().store(std::this_thread::get_id()); }

std::thread::id MainThread::Id() { return MainId().load(); }

bool MainThread::IsCurrent() {
    std::thread::id id = MainId().load();
    // A default id stands for no thread, meaning none has been recorded yet.
    return id != std::thread::id{} && id == std::this_thread::get_id();
}

}  // namespace Engine
