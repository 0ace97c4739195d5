#pragma once
// A host's phrases, played in a shuffled order: one on demand, or on a schedule with a random
// pause of (pause - 2 s) to pause between starts, in real time (a paused game keeps talking).
//
//   phrases.StartDQPhrase();   // a second start replaces the running schedule
//   phrases.PlayDQPhrase();    // the next phrase now
//   phrases.StopDQPhrase();    // no further phrases; the current one plays to its end
//
// On demand the list wraps without a new shuffle; the schedule reshuffles after every pass.
// The order and the position survive a stop, so a restarted schedule continues the list.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"

class PhraseProgress : public Engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;

    void PlayDQPhrase();
    void StartDQPhrase();
    void StopDQPhrase();

    // The shuffled sound names, in play order.
    const std::vector<std::string>& order() const { return _rndClips; }
    bool isScheduled() const { return _tween.IsActive(); }
    const Vorn::Audio::PlayingSound& sound() const { return _sound; }

    float _pauseBetweenPhrase = 4.0f;
    std::vector<std::string> _audioClips;  // resource paths; the last segment is the sound name

private:
    void RandomizeArray();
    void PlayNext();
    void ScheduleNext();

    Engine::Tween _tween;
    int32_t _counter = 0;
    Vorn::Audio::PlayingSound _sound;
    std::vector<std::string> _rndClips;
    bool _shuffled = false;
};
