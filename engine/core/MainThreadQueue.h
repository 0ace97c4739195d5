#pragma once
// The one road from worker threads (HTTP, remote config, plugin callbacks) to the main thread:
// any thread pushes an action, the frame loop drains the queue on the main thread.
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // The process's queue, drained by the runtime at the start of every frame.
    static MainThreadQueue& Default();

    // Any thread. An empty action is refused with a logged error.
    void Push(Action action);

    // Main thread. Runs, in push order, everything pushed before the call; what those actions
    // push runs at the next Drain, so an action that re-queues itself cannot stall a frame.
    // A throwing action is logged ("MainThreadQueue") and the rest still run. Returns how
    // many actions ran.
    std::size_t Drain();

    std::size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<Action> pending_;
};

// The thread the engine runs its frames on, recorded once at start-up.
class MainThread {
public:
    static void SetCurrent();  // the calling thread becomes the main thread
    static std::thread::id Id();  // a default id until SetCurrent has been called
    static bool IsCurrent();   // false on every thread until SetCurrent has been called
};

}  // namespace Engine
