#pragma once
// A bundle file loading on a worker thread. The caller polls IsDone() (from a routine or
// once per frame) and takes the result on the main thread; nothing is called back.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/bundles/ContentBundle.h"

namespace Engine {

class BundleLoadOperation {
public:
    static std::shared_ptr<BundleLoadOperation> Start(const std::string& path, const BundleLimits& limits = {});

    // Waits for the worker: dropping an operation never leaves a thread behind.
    ~BundleLoadOperation();
    BundleLoadOperation(const BundleLoadOperation&) = delete;
    BundleLoadOperation& operator=(const BundleLoadOperation&) = delete;

    const std::string& Path() const { return path_; }
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // 0 while loading, 1 once done: an archive opens in one step.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }

    // Hands over the loaded bundle (or the reason it failed) once. Before IsDone(), or a second
    // time, it returns no bundle and says why.
    BundleLoadResult TakeResult();

private:
    BundleLoadOperation(std::string path, BundleLimits limits);
    void Run();

    std::string path_;
    BundleLimits limits_;
    BundleLoadResult result_;
    bool taken_ = false;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace Engine
