/*
 * Provides the clock, the main-thread hand-off and the worker that the services build on. Work for
 * the main thread goes through the default queue, wrapped so that exceptions are logged. A
 * worker's state is guarded by its mutex, with wake_ signalling new tasks and idle_ signalling an
 * empty queue.
 */
#include "engine/services/ServiceThreads.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Services {

double RealSeconds() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        // A run with a fixed frame step (headless, scripted) keeps its own time: the services'
        // timers follow it, so a scripted run plays out alike on a fast or a slow machine.
        if (runtime->FixedFrameDelta() > 0.0f) return Time::RealtimeSinceStartup();
        return runtime->GetClock().Seconds();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PostToMainThread(std::string where, std::function<void()> action) {
    MainThreadQueue::Default().Push([where = std::move(where), action = std::move(action)] {
        try {
            action();
        } catch (...) {
            LogCurrentException(where);
        }
    });
}

namespace {

// Each run queues the next one, so the chain ends when the owner is gone or the tick returns
// false. A tick that throws also ends it, because again is still false.
void PushTick(std::weak_ptr<void> owner, std::function<bool()> tick) {
    MainThreadQueue::Default().Push([owner = std::move(owner), tick = std::move(tick)]() mutable {
        // Held until the end of the call, so the owner cannot die during its own tick.
        auto alive = owner.lock();
        if (!alive) return;
        bool again = false;
        try {
            again = tick();
        } catch (...) {
            LogCurrentException("Services frame timer");
        }
        if (again) PushTick(std::move(owner), std::move(tick));
    });
}

}  // namespace

void RepeatEachFrame(std::weak_ptr<void> owner, std::function<bool()> tick) { PushTick(std::move(owner), std::move(tick)); }

ServiceWorker::ServiceWorker(std::string name) : name_(std::move(name)) {}

ServiceWorker::~ServiceWorker() { Stop(); }

// Final: stopping_ is not reset, so later posts are dropped. Must not be called from a task, as
// the thread would then join itself.
void ServiceWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    // Joined without the lock, because Run has to take it again to see stopping_ and return.
    if (thread_.joinable()) thread_.join();
}

void ServiceWorker::Post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void ServiceWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // running_ covers the task that has left the queue but not finished. Stopping also ends the
    // wait, even while a task runs.
    idle_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !running_); });
}

bool ServiceWorker::IsWorkerThread() const {
    std::lock_guard lock(mutex_);
    // Before the first task thread_ has the empty id, which matches no running thread, so the
    // answer is false.
    return thread_.get_id() == std::this_thread::get_id();
}

void ServiceWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_) return;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (...) {
            LogCurrentException(name_);
        }
        task = nullptr;  // what the task captured dies outside the lock
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

}  // namespace Engine::Services
