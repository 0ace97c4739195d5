/*
 * Copies the clip paths into a shuffled list and plays through it with _counter, a position shared
 * by on-demand and scheduled playback. The schedule is a chain of single delayed calls, each
 * arming the next after it has played. _tween holds the one pending call, so killing it ends the
 * chain.
 */
#include "game/foundation/PhraseProgress.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"

namespace {

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void PhraseProgress::Start() {
    // An order already made by an earlier play or start call is kept.
    if (!_shuffled) RandomizeArray();
}

void PhraseProgress::OnDisable() {
    _sound = {};
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
}

// Sorts copies of the paths by random keys, leaving _audioClips in its own order; equal keys keep
// their list order. _counter is not touched, so a caller starting a new pass resets it itself.
void PhraseProgress::RandomizeArray() {
    std::mt19937 generator(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<std::pair<uint32_t, std::string>> keyed;
    keyed.reserve(_audioClips.size());
    for (const auto& path : _audioClips) keyed.emplace_back(generator() >> 1, path);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _rndClips.clear();
    for (auto& [key, path] : keyed) _rndClips.push_back(std::move(path));
    _shuffled = true;
}

void PhraseProgress::PlayNext() {
    // Requires a non-empty list and _counter within it; both callers check and wrap first.
    _sound = Vorn::AudioController::PlaySound(FileName(_rndClips[static_cast<size_t>(_counter)]), Vorn::StreamGroup::VOICE,
                                              1.0f, false);
    ++_counter;
}

void PhraseProgress::PlayDQPhrase() {
    // Called before the first frame (a controller's own start), the list is shuffled first.
    if (!_shuffled) RandomizeArray();
    if (_rndClips.empty()) return;
    if (_counter >= static_cast<int32_t>(_rndClips.size())) _counter = 0;
    PlayNext();
}

void PhraseProgress::StartDQPhrase() {
    if (!_shuffled) RandomizeArray();
    // One schedule only: a second start replaces the first, so one stop ends it.
    if (_tween.IsActive()) _tween.Kill();
    ScheduleNext();
}

void PhraseProgress::ScheduleNext() {
    // A pause of 4 waits 2 to 4 s, a pause of 1 waits 0 to 1 s, and a negative one waits 0. The
    // wait runs from the start of a phrase, whatever its length.
    const float wait = Engine::Random::Range(std::max(0.0f, _pauseBetweenPhrase - 2.0f), std::max(0.0f, _pauseBetweenPhrase));
    Engine::Ref<PhraseProgress> self(this);
    _tween = Engine::Tweens::DelayedCall(
        this, wait,
        [self] {
            // The component may be gone by the time the delay ends, and the chain then stops.
            if (!self) return;
            PhraseProgress& me = *self;
            me._tween = {};
            if (!me._rndClips.empty()) {
                if (me._counter >= static_cast<int32_t>(me._rndClips.size())) {
                    // A new pass is shuffled independently, so its first phrase can repeat the
                    // last one of the old pass.
                    me._counter = 0;
                    me.RandomizeArray();
                }
                me.PlayNext();
            }
            // Re-armed even when the list is empty, so isScheduled stays true until a stop or
            // disable.
            me.ScheduleNext();
        },
        true);
}

void PhraseProgress::StopDQPhrase() {
    if (_tween.IsActive()) _tween.Kill();
    _tween = {};
    _sound = {};
}
