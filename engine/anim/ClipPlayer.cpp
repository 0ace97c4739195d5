/*
 * Keeps a list of named clips and drives one at a time. Play selects an entry, creates its binding
 * to the entity on first use and writes the first pose; the hook installed on enable then calls
 * Tick, which advances the time and applies the pose until a clip that doesn't loop ends.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void ClipPlayer::Awake() {
    for (const auto& file : clipFiles) AddClipFile(file);
}

void ClipPlayer::OnEnable() {
    hook_.Install([this] { Tick(unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
    // Only the first enable starts this clip. Later ones just reinstall the hook, so a clip that
    // was running goes on from its old time.
    if (!startedOnce_ && !playOnEnable_.empty()) Play(playOnEnable_);
    startedOnce_ = true;
}

void ClipPlayer::OnDisable() { hook_.Remove(); }

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    if (Entry* existing = Find(clip->GetName())) {
        const bool wasCurrent = existing == current_;
        existing->clip = std::move(clip);
        // The binding was built for the old clip, so it goes too. Playback must stop with it,
        // because Tick uses the binding unchecked; the next Play builds a new one.
        existing->binding.reset();
        if (wasCurrent) playing_ = false;
        return;
    }
    // current_ points into clips_: keep it by name across the reallocation.
    const std::string current = current_ ? current_->clip->GetName() : std::string();
    clips_.push_back({std::move(clip), nullptr});
    current_ = current.empty() ? nullptr : Find(current);
}

bool ClipPlayer::AddClipFile(const std::string& path) {
    auto clip = AnimationClip::Load(path);
    if (!clip) return false;
    AddClip(std::move(clip));
    return true;
}

ClipPlayer::Entry* ClipPlayer::Find(std::string_view name) {
    for (auto& entry : clips_)
        if (entry.clip->GetName() == name) return &entry;
    return nullptr;
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    for (const auto& entry : clips_)
        if (entry.clip->GetName() == name) return entry.clip.get();
    return nullptr;
}

std::vector<std::string> ClipPlayer::GetClipNames() const {
    std::vector<std::string> names;
    for (const auto& entry : clips_) names.push_back(entry.clip->GetName());
    return names;
}

bool ClipPlayer::Play(std::string_view clipName) {
    Entry* entry = Find(clipName);
    if (!entry) {
        Log::Warning("ClipPlayer: " + GetEntity().GetName() + ": no clip \"" + std::string(clipName) + "\"");
        return false;
    }
    if (!entry->binding) entry->binding = std::make_unique<ClipBinding>(entry->clip, GetEntity());
    current_ = entry;
    currentName_ = entry->clip->GetName();
    time_ = 0.0f;
    playing_ = true;
    entry->binding->Apply(0.0f);
    return true;
}

bool ClipPlayer::Sample(std::string_view clipName, float seconds) {
    Entry* entry = Find(clipName);
    if (!entry) return false;
    if (!entry->binding) entry->binding = std::make_unique<ClipBinding>(entry->clip, GetEntity());
    const float length = entry->clip->Length();
    // At a length of 2, second 5 samples 1 when looping and 2 otherwise. Neither time_ nor
    // playing_ changes, so a running clip overwrites this pose on its next Tick.
    if (entry->clip->IsLooping() && length > 0.0f) seconds = std::fmod(seconds, length);
    entry->binding->Apply(std::clamp(seconds, 0.0f, length));
    return true;
}

void ClipPlayer::Stop() { playing_ = false; }

bool ClipPlayer::IsPlaying(std::string_view clipName) const { return playing_ && currentName_ == clipName; }

void ClipPlayer::SetSpeed(float speed) {
    // Zero is allowed and freezes the clip while it still counts as playing.
    if (!std::isfinite(speed) || speed < 0.0f) throw std::invalid_argument("speed: must be finite and >= 0");
    speed_ = speed;
}

void ClipPlayer::Tick(float seconds) {
    if (!playing_ || !current_) return;
    const AnimationClip& clip = *current_->clip;
    time_ += seconds * speed_;
    const float length = clip.Length();
    if (clip.IsLooping()) {
        // Only the sampled time wraps; time_ keeps growing, so GetTime can exceed the clip's
        // length.
        current_->binding->Apply(length > 0.0f ? std::fmod(time_, length) : 0.0f);
        return;
    }
    if (time_ < length) {
        current_->binding->Apply(time_);
        return;
    }
    time_ = length;
    current_->binding->Apply(length);
    // Cleared before the event, so a handler that calls Play on this player isn't undone
    // afterwards.
    playing_ = false;
    finished_.Invoke(currentName_);
}

}  // namespace Engine
