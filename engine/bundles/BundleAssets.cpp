/*
 * Loads single sprites from a content bundle on the calling thread, and decodes all of a bundle's
 * audio clips on a worker thread. The worker collects clips under a mutex and posts progress and
 * completion to the main-thread queue, where the clips are handed over. It reads through the
 * bundle, so both unloading the bundle and destroying the operation join it first.
 */
#include "engine/bundles/BundleAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> BundleAssets::LoadSprite(ContentBundle& bundle, const std::string& name) {
    std::string error;
    const auto bytes = bundle.ReadAsset(name, kSpriteType, &error);
    if (!bytes) {
        Log::Error("BundleAssets: no sprite '" + name + "' in bundle '" + bundle.Name() + "': " + error);
        return nullptr;
    }
    auto sprite = Sprite::FromBytes(*bytes, {}, name);
    if (!sprite) Log::Error("BundleAssets: sprite '" + name + "' of bundle '" + bundle.Name() + "' does not decode");
    return sprite;
}

BundleClipsOperation::BundleClipsOperation(ContentBundle& bundle)
    : bundle_(&bundle), names_(bundle.AssetNamesOfType(BundleAssets::kClipType)) {}

std::shared_ptr<BundleClipsOperation> BundleClipsOperation::Start(ContentBundle& bundle) {
    std::shared_ptr<BundleClipsOperation> operation(new BundleClipsOperation(bundle));
    // The listener and worker hold a raw pointer, which does not keep the operation alive; the
    // destructor joins the one and removes the other before the object goes.
    BundleClipsOperation* raw = operation.get();
    // Unloading stops the worker before the archive closes; the objects flag lets the clips go.
    operation->listener_ = bundle.AddUnloadListener([raw](ContentBundle&, bool unloadLoadedObjects) {
        raw->StopWorker();
        // Keeps the destructor from touching the bundle after it is unloaded.
        raw->bundle_ = nullptr;
        raw->dropClips_ = unloadLoadedObjects;
        if (unloadLoadedObjects) raw->clips_.clear();
        // An interrupted load still completes, with the clips decoded so far unless they are to be
        // dropped.
        if (!raw->IsDone()) raw->FinishOnMainThread();
    });
    operation->worker_ = std::thread([raw] { raw->Run(); });
    return operation;
}

BundleClipsOperation::~BundleClipsOperation() {
    StopWorker();
    if (bundle_) bundle_->RemoveUnloadListener(listener_);
}

void BundleClipsOperation::StopWorker() {
    // The flag is read between clips, so the join may wait for one clip to finish decoding.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void BundleClipsOperation::Run() {
    for (const std::string& name : names_) {
        if (cancel_) return;
        std::string error;
        std::shared_ptr<AudioClip> clip;
        if (auto bytes = bundle_->ReadAsset(name, BundleAssets::kClipType, &error))
            clip = AudioClip::LoadFromMemory(*bytes, name, &error);
        if (!clip) Log::Error("BundleClipsOperation: clip '" + name + "' does not decode: " + error);
        {
            std::lock_guard lock(mutex_);
            if (clip) decoded_.push_back(std::move(clip));
        }
        // Failed clips count too. The extra one in the divisor leaves the last step to completion:
        // three clips report 0.25, 0.5 and 0.75.
        const float part = static_cast<float>(++progressed_) / static_cast<float>(names_.size() + 1);
        // The queued job may outlive the operation, so it holds only a weak reference.
        std::weak_ptr<BundleClipsOperation> self = weak_from_this();
        MainThreadQueue::Default().Push([self, part] {
            if (auto operation = self.lock(); operation && !operation->IsDone()) operation->SetProgress(part);
        });
    }
    if (cancel_) return;
    std::weak_ptr<BundleClipsOperation> self = weak_from_this();
    MainThreadQueue::Default().Push([self] {
        if (auto operation = self.lock()) operation->FinishOnMainThread();
    });
}

void BundleClipsOperation::FinishOnMainThread() {
    // Both the queued job and the unload listener can get here; the second call does nothing.
    if (IsDone()) return;
    if (worker_.joinable() && !cancel_) worker_.join();
    {
        std::lock_guard lock(mutex_);
        if (!dropClips_) clips_ = std::move(decoded_);
        decoded_.clear();
    }
    Complete();
}

}  // namespace Engine
