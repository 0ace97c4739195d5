#pragma once
// Plays single clips by name on its entity, without a state machine: microbes wobbling, a
// button's bounce. A looping clip runs until stopped; another ends on its last frame and
// raises Finished.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationHook.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

class ClipPlayer : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A clip of the same name replaces the earlier one.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // A .anim.json by file or content path; false (logged) when it cannot be loaded.
    bool AddClipFile(const std::string& path);
    const AnimationClip* FindClip(std::string_view name) const;
    std::vector<std::string> GetClipNames() const;

    // Starts the clip from its beginning (also when it was already playing). False, with a
    // warning, for an unknown name.
    bool Play(std::string_view clipName);
    // Writes the clip's pose at `seconds` without playing it (scrubbing). False for an unknown clip.
    bool Sample(std::string_view clipName, float seconds);
    // Stops where it is; the entity keeps the pose of that moment.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clipName) const;
    // Name of the clip playing or last played; empty before the first Play.
    const std::string& GetCurrentClipName() const { return currentName_; }
    float GetTime() const { return time_; }

    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed);  // throws std::invalid_argument unless finite and >= 0
    bool GetUnscaledTime() const { return unscaled_; }
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // A clip started on the first enable (data: "playOnEnable"); empty for none.
    const std::string& GetPlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(std::string clipName) { playOnEnable_ = std::move(clipName); }
    // Clip files added on Awake (data: "clipFiles").
    std::vector<std::string> clipFiles;

    // Raised with the clip's name when a clip that does not loop reaches its end.
    Event<std::string>& Finished() { return finished_; }

    // Advances by `seconds` and writes the pose; the frame loop calls it.
    void Tick(float seconds);

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        std::unique_ptr<ClipBinding> binding;
    };
    Entry* Find(std::string_view name);

    std::vector<Entry> clips_;
    std::string currentName_;
    Entry* current_ = nullptr;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool unscaled_ = false;
    bool startedOnce_ = false;
    std::string playOnEnable_;
    Event<std::string> finished_;
    AnimationHook hook_;
};

}  // namespace Engine
