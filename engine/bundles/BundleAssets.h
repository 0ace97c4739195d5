#pragma once
// Objects made from a loaded bundle's bytes: a sprite by name (SVG, PNG, JPG), and every
// audio clip of the bundle decoded on a worker thread as one asynchronous operation.
//
//   auto clips = Engine::BundleClipsOperation::Start(bundle);   // poll IsDone() or OnCompleted
//   ... clips->Clips()
//
// When the bundle unloads with its objects, the operation stops its worker and lets its
// clips go; without the objects flag it keeps what it decoded. Main thread only, except the
// worker's own decoding.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class AudioClip;
class ContentBundle;
class Sprite;

class BundleAssets {
public:
    static constexpr const char* kSpriteType = "Sprite";
    static constexpr const char* kClipType = "AudioClip";

    // Null, with a logged error, when the bundle has no sprite of that name or it does not decode.
    static std::shared_ptr<Sprite> LoadSprite(ContentBundle& bundle, const std::string& name);
};

class BundleClipsOperation : public AsyncOperation, public std::enable_shared_from_this<BundleClipsOperation> {
public:
    static std::shared_ptr<BundleClipsOperation> Start(ContentBundle& bundle);
    ~BundleClipsOperation() override;
    BundleClipsOperation(const BundleClipsOperation&) = delete;
    BundleClipsOperation& operator=(const BundleClipsOperation&) = delete;

    // Every clip that decoded, in the bundle's order; empty before IsDone(). A clip that does
    // not decode is logged and left out.
    const std::vector<std::shared_ptr<AudioClip>>& Clips() const { return clips_; }
    size_t ClipCount() const { return names_.size(); }

private:
    explicit BundleClipsOperation(ContentBundle& bundle);
    void Run();
    void FinishOnMainThread();
    void StopWorker();

    ContentBundle* bundle_;
    int listener_ = 0;
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<AudioClip>> clips_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<AudioClip>> decoded_;  // the worker's, under mutex_
    std::atomic<int> progressed_{0};
    std::atomic<bool> cancel_{false};
    bool dropClips_ = false;
    std::thread worker_;
};

}  // namespace Engine
