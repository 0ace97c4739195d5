/*
 * Runs a sound node from its optional delay to its completion. DoNode clears the previous run,
 * then PlaySound starts either one sound, held in m_sound, or several, held in m_sounds. The end
 * of a sound comes back through a callback that counts only while the node's generation is
 * unchanged. Letting go of sounds raises the generation, so ends from an earlier run cannot
 * complete a later one.
 */
#include "game/scripting/SoundNodes.h"

#include "engine/core/Random.h"
#include "framework/media/AudioController.h"

namespace Doable {

using Vorn::AudioController;
using Vorn::Audio::PlayingSound;

void VornSoundNode::DoNode() {
    DetachAll();
    StopDelay();
    StopSound();
    if (m_time == 0.0f) {
        PlaySound();
        return;
    }
    StartDelay([this] { PlaySound(); });
}

PlayingSound::Callback VornSoundNode::Listener(void (VornSoundNode::*handler)()) {
    // The generation is copied when the callback is made: one made at 4 is ignored once StopSound
    // or DetachAll has raised the counter to 5.
    const unsigned generation = generation_;
    return PlayingSound::Callback::Lambda(
        [this, generation, handler] {
            if (generation == generation_) (this->*handler)();
        },
        this);
}

void VornSoundNode::Keep(PlayingSound sound, bool onStop) {
    m_sound = sound;
    auto done = Listener(&VornSoundNode::Complete);
    if (onStop) sound.OnStop(done);
    else sound.OnComplete(done);
}

void VornSoundNode::KeepOneOfAll(PlayingSound sound, bool onStop) {
    auto done = Listener(&VornSoundNode::OnAllFinished);
    if (onStop) sound.OnStop(done);
    else sound.OnComplete(done);
    // A sound that did not start is left out of the list but still has its listener, so a start
    // where none plays can complete too.
    if (sound != nullptr && sound.IsPlaying()) m_sounds->push_back(sound);
}

void VornSoundNode::OnAllFinished() {
    // Several sounds may report their end after the list is gone; only the first report that finds
    // none playing completes the node.
    if (!m_sounds) return;
    for (const PlayingSound& sound : *m_sounds)
        if (sound.IsPlaying()) return;
    // Cleared before Complete, so if completing starts the node again, the new run's list is not
    // wiped.
    m_sounds.reset();
    Complete();
}

void VornSoundNode::OnComplete() {
    m_sound = {};
    WaitNode::OnComplete();
}

void VornSoundNode::StopSound() {
    // Raised before Stop, because a looping clip listens for its stop and would otherwise complete
    // the node while it is being cancelled or restarted.
    ++generation_;
    if (m_sound != nullptr) m_sound.Stop();
    m_sound = {};
}

bool VornSoundNode::DetachAll() {
    if (!m_sounds) return false;
    ++generation_;
    for (PlayingSound& sound : *m_sounds) sound.Dispose();
    m_sounds.reset();
    return true;
}

bool VornSoundNode::Cancel() {
    // All three parts run without short-circuiting, and the live sound is noted before StopSound
    // clears it; the result tells whether there was anything to cancel.
    const bool detached = DetachAll();
    const bool waited = WaitNode::Cancel();
    const bool live = m_sound != nullptr;
    StopSound();
    return detached || waited || live;
}

bool VornSoundNode::isUsed() const { return WaitNode::isUsed() || m_sound != nullptr || m_sounds.has_value(); }

float VornSoundNode::soundDuration() const { return m_sound != nullptr ? m_sound.Length() : 0.0f; }

void VornSoundNode::OnDisable() {
    WaitNode::OnDisable();
    if (m_stopOnDisable) {
        DetachAll();
        StopSound();
    }
}

namespace Custom {

namespace {

// Sounds are named by the last segment of a resource path.
std::string SoundName(const std::string& path) {
    // "ui/buttons/click" gives "click"; a name without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

size_t Pick(SoundPlayMode mode, size_t count) {
    // Also reached in All mode with a single entry, which gives 0. An empty list gives 0 as well,
    // so callers must rule it out before indexing.
    if (mode != SoundPlayMode::Random || count < 2) return 0;
    return static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(count)));
}

}  // namespace

void PlayLocalizedSoundNode::PlaySound() {
    const size_t count = m_soundNames.size();
    if (m_playMode == SoundPlayMode::All && count > 1) {
        BeginAll();
        for (const std::string& name : m_soundNames)
            KeepOneOfAll(AudioController::PlaySound(SoundName(name), m_group, m_volume, m_loop), false);
        return;
    }
    // Nothing to play gives a finished handle, which completes the node next frame.
    Keep(count == 0 ? PlayingSound::Empty
                    : AudioController::PlaySound(SoundName(m_soundNames[Pick(m_playMode, count)]), m_group, m_volume, m_loop),
         false);
}

void PlayVornSoundNode::PlaySound() {
    const size_t count = m_clips.size();
    auto clipAt = [this](size_t i) { return m_clips[i] ? m_clips[i]->Clip() : nullptr; };
    if (m_playMode == SoundPlayMode::All && count > 1) {
        BeginAll();
        // m_loop doubles as the onStop argument: a looping clip has no end of its own, so being
        // stopped has to count as its end.
        for (size_t i = 0; i < count; ++i) KeepOneOfAll(AudioController::PlaySound(clipAt(i), m_group, m_volume, m_loop), m_loop);
        return;
    }
    if (count == 0) {
        Keep(PlayingSound::Empty, m_loop);
        return;
    }
    auto clip = clipAt(Pick(m_playMode, count));
    // Music keeps a track that already plays instead of starting it twice.
    Keep(m_group == Vorn::StreamGroup::MUSIC ? AudioController::PlayMusic(clip, m_volume, m_loop)
                                             : AudioController::PlaySound(clip, m_group, m_volume, m_loop),
         m_loop);
}

}  // namespace Custom

}  // namespace Doable
