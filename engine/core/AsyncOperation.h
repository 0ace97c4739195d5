#pragma once
// Work that finishes over several frames (loading a scene, a resource, a file). Routines can
// wait for one; completion listeners run on the main thread when it completes.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Runs once the operation completes; right away when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> listener);

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done (progress 1) and runs the completion listeners once.
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    int priority_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> listeners_;
};

}  // namespace Engine
