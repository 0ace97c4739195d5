/*
 * Runs one ContentBundle::LoadFromFile on its own thread, or on the caller's if no thread can be
 * had, and hands the result over through one atomic flag. Run writes result_ first and sets done_
 * last, and TakeResult checks done_ before it touches result_, so no lock is needed.
 */
#include "engine/bundles/BundleLoadOperation.h"

#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<BundleLoadOperation> BundleLoadOperation::Start(const std::string& path, const BundleLimits& limits) {
    std::shared_ptr<BundleLoadOperation> operation(new BundleLoadOperation(path, limits));
    try {
        // Captures a raw pointer: with a shared_ptr the worker could become the last owner, and
        // the destructor would then join its own thread.
        operation->worker_ = std::thread([raw = operation.get()] { raw->Run(); });
    } catch (const std::system_error& e) {
        Log::Warning(std::string("BundleLoadOperation: no worker thread (") + e.what() + "), loading '" + path +
                     "' at once");
        operation->Run();
    }
    return operation;
}

BundleLoadOperation::BundleLoadOperation(std::string path, BundleLimits limits)
    : path_(std::move(path)), limits_(limits) {}

BundleLoadOperation::~BundleLoadOperation() {
    if (worker_.joinable()) worker_.join();
}

void BundleLoadOperation::Run() {
    // An exception that left the thread function would end the process.
    try {
        result_ = ContentBundle::LoadFromFile(path_, limits_);
    } catch (...) {
        LogCurrentException("BundleLoadOperation");
        result_ = BundleLoadResult{nullptr, "unexpected failure while loading"};
    }
    done_.store(true, std::memory_order_release);
}

BundleLoadResult BundleLoadOperation::TakeResult() {
    if (!IsDone()) return BundleLoadResult{nullptr, "'" + path_ + "' is still loading"};
    if (taken_) return BundleLoadResult{nullptr, "the result of loading '" + path_ + "' was already taken"};
    taken_ = true;
    return std::move(result_);
}

}  // namespace Engine
