#pragma once
// The base of the framework's loadables (text tables, bundles, manifests, videos). A loadable
// can load at once (LoadAsync), wait for the next transition (LoadForNextScene), or attach
// itself to transitions into chosen scenes (SetNecessaryFor), in which case it is also a scene
// offer of priority 40. Make it with std::make_shared: it queues and lists itself.
//
//   class TextTable : public Vorn::LoadableObject {
//       float progress() const override { return read_ / total_; }
//       Vorn::LoadSteps GetInstruction() override { ... co_yield Engine::NextFrame{}; ... }
//   };
//   std::make_shared<TextTable>("LanguageText/Text")->LoadForNextScene();
//
// Log lines go to the SceneLoader channel. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/scenes/ILoadable.h"
#include "framework/scenes/ISceneOffer.h"

namespace Vorn {

class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    static constexpr uint8_t modeNotLoad = 0;
    static constexpr uint8_t modeLoadAsync = 1;
    static constexpr uint8_t modeLoadForNextScene = 2;
    static constexpr int offer_priority = 40;

    explicit LoadableObject(std::string identifier);

    // ---- ILoadable ----
    std::string identifier() const override { return identifier_; }
    void identifier(std::string value) { identifier_ = std::move(value); }
    bool isDone() const override { return isDone_; }
    float progress() const override = 0;
    // Empty until a size is known; then "current/total unit" (BytesToString).
    std::string GetProgressBytesString() const override;
    // Driven by a transition: the default loader when not yet started, else a wait for the
    // load under way.
    LoadSteps GetEnumerator() override;
    void Dispose() override;

    // The actual work.
    virtual LoadSteps GetInstruction() = 0;

    // ---- how it loads, each returning the loadable ----
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    LoadableObject& LoadAsync();
    // Outside the boot scene it starts at once; either way the next transition waits for it.
    LoadableObject& LoadOnZeroScene();
    // Attaches the loadable to transitions into these scenes (empty: every scene).
    LoadableObject& SetNecessaryFor(std::vector<std::string> necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    // "1.5/10 Mb": both numbers in the unit of the total (b, Kb, Mb, Gb), rounded to two
    // decimals (a half to the even neighbour), without trailing zeros, a point as separator.
    static std::string BytesToString(int64_t current, int64_t total);
    // An absolute, well-formed https address; anything else is a local resource path.
    bool IsValidURL() const;

    // ---- the scene-offer side, while attached to scenes ----
    bool IsEmpty() override { return false; }
    bool IsValid() override { return !isDone_ && dependent_scenes.has_value(); }
    int priority() const override { return offer_priority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::vector<std::string> ScenesList() override { return dependent_scenes.value_or(std::vector<std::string>{}); }
    std::string OfferScene() override { return {}; }

    uint8_t loadMode = modeNotLoad;
    bool loadPrepared = false;
    // Scenes the loadable is needed for: none = not attached; empty = every scene.
    std::optional<std::vector<std::string>> dependent_scenes;
    int64_t content_length = 0;

    // A loadable made from existing steps; its progress is a repeating sweep for an indicator.
    class LoadableEnumerator;

protected:
    std::string identifier_;
    bool isDone_ = false;

private:
    bool IsNeededFor(const std::string& scene) const;
    static LoadSteps DefaultLoader(std::shared_ptr<LoadableObject> self);
    static LoadSteps WaitUntilDone(std::shared_ptr<LoadableObject> self);
    static Engine::Routine RunAsync(std::shared_ptr<LoadableObject> self);
    std::shared_ptr<LoadableObject> Self();
};

class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(LoadSteps steps, std::string identifier);
    // The fractional part of game time × 0.3.
    float progress() const override;
    LoadSteps GetInstruction() override { return std::move(steps_); }

private:
    LoadSteps steps_;
};

}  // namespace Vorn
