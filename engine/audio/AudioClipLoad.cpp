/*
 * Runs one piece of decoding work on a worker thread and hands over its clip or error text under a
 * mutex. The done flag is raised last, so a reader that sees it set finds the result complete.
 */
#include "engine/audio/AudioClipLoad.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {

AudioClipLoad::AudioClipLoad(Work work) {
    worker_ = std::thread([this, work = std::move(work)] {
        std::shared_ptr<AudioClip> clip;
        std::string error;
        try {
            clip = work(error);
        } catch (...) {
            LogCurrentException("AudioClipLoad");
            error = "AudioClip: the load failed with an exception";
        }
        // Work that returns null without a reason still gets a message.
        if (!clip && error.empty()) error = "AudioClip: the load produced no clip";
        {
            std::lock_guard lock(mutex_);
            clip_ = std::move(clip);
            error_ = std::move(error);
        }
        done_.store(true, std::memory_order_release);
    });
}

AudioClipLoad::~AudioClipLoad() {
    if (worker_.joinable()) worker_.join();
}

void AudioClipLoad::Wait() {
    // A thread cannot join itself, so a call from the worker returns at once.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

std::shared_ptr<AudioClip> AudioClipLoad::Clip() const {
    if (!IsDone()) return nullptr;
    std::lock_guard lock(mutex_);
    return clip_;
}

std::string AudioClipLoad::Error() const {
    if (!IsDone()) return {};
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace Engine
