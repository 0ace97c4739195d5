#pragma once
// How the service stand-ins move work between threads. Services answer on the main thread
// through MainThreadQueue::Default(), run their slow parts (file reads standing in for network
// fetches, plugin listener calls) on a worker of their own, and drive simulated timers from
// the frame loop's drain of the queue.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine::Services {

// Seconds on the running engine's clock (the virtual clock in tests), or the steady clock
// when no runtime exists. Unscaled: simulated SDK delays run in real time.
double RealSeconds();

// Runs the action on the main thread at the next drain of MainThreadQueue::Default().
// A throwing action is logged with `where` and never reaches the frame loop.
void PostToMainThread(std::string where, std::function<void()> action);

// Calls `tick` once per drain (once per frame) for as long as it returns true and `owner`
// lives. The first call happens at the next drain, never inside this call.
void RepeatEachFrame(std::weak_ptr<void> owner, std::function<bool()> tick);

// One worker thread running posted tasks in order. Destroying it drops the tasks not yet
// started and waits for the running one.
class ServiceWorker {
public:
    explicit ServiceWorker(std::string name);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Any thread. The thread starts with the first task. A throwing task is logged.
    void Post(std::function<void()> task);
    // Blocks until every task posted so far has run. Never call it from a task.
    void WaitIdle();
    bool IsWorkerThread() const;
    // What the destructor does, for owners whose tasks use members that die before it.
    void Stop();

private:
    void Run();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;  // a task is being run
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Engine::Services
