#pragma once
// One clip decoding on its own worker thread (AudioClip::Load...Async). The result is
// taken on the main thread once IsDone(); dropping the load waits for the worker.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class AudioClip;

class AudioClipLoad {
public:
    using Work = std::function<std::shared_ptr<AudioClip>(std::string& error)>;
    explicit AudioClipLoad(Work work);
    ~AudioClipLoad();
    AudioClipLoad(const AudioClipLoad&) = delete;
    AudioClipLoad& operator=(const AudioClipLoad&) = delete;

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Blocks until the worker has finished (a synchronous fall-back; loading screens poll).
    void Wait();
    // Null before IsDone() and after a failure.
    std::shared_ptr<AudioClip> Clip() const;
    // Why the load failed; empty while running and on success.
    std::string Error() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<AudioClip> clip_;
    std::string error_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace Engine
