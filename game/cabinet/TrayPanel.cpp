/*
 * Hands out the tray's places in list order and limits how often a clip is heard. PlacingTooth
 * copies the look of the given tooth onto the next place's own renderer and flies that renderer to
 * its target. _numActivePlace is both the count of places used and the index of the next one.
 * Clips come from a shuffled copy of _clips that _counter walks through.
 */
#include "game/cabinet/TrayPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/DentistTask.h"

namespace {

// A tooth takes this long to fly to its place.
constexpr float kFlyTime = 0.6f;
// No second tray sound within this many seconds (scaled time).
constexpr float kSoundPause = 4.0f;

}  // namespace

void TrayPanel::OnDisable() { _sound = {}; }

// The delayed call writes to this object, so it must not outlive it.
void TrayPanel::OnDestroy() { Vorn::DelayedCallHandler::StopDelayedCall(m_allowCall); }

void TrayPanel::ShowTrayPanel() {
    if (_startMoveNode) _startMoveNode->Do();
    Shuffle();
}

void TrayPanel::HideTrayPanel() {
    if (_endMoveNode) _endMoveNode->Do();
}

// Sorts the clips by a random key drawn for each; equal keys keep their order in _clips. _clips
// itself stays as it is, and _counter returns to the start of the new order.
void TrayPanel::Shuffle() {
    std::vector<std::pair<int, std::string>> keyed;
    for (const auto& clip : _clips) keyed.emplace_back(Engine::Random::Range(0, 1 << 30), clip);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _rndClips.clear();
    for (auto& entry : keyed) _rndClips.push_back(std::move(entry.second));
    _counter = 0;
    _shuffled = true;
}

void TrayPanel::PlacingTooth(Engine::SpriteRenderer* tooth) {
    if (!tooth) return;
    if (_isAllowedSound && !_clips.empty()) {
        // A new order is drawn once the old one is used up, so each clip plays once per round
        // unless ShowTrayPanel reshuffles earlier.
        if (!_shuffled || _counter >= static_cast<int>(_rndClips.size())) Shuffle();
        _sound = Vorn::AudioController::PlaySound(Velmora::ClipSoundName(_rndClips[static_cast<size_t>(_counter)]),
                                                  Vorn::StreamGroup::FX, 1.0f, false);
        ++_counter;
        ++m_soundsPlayed;
        _isAllowedSound = false;
        m_allowCall = Vorn::DelayedCallHandler::Invoke(this, [this] { _isAllowedSound = true; }, kSoundPause);
    }
    // Comes after the sound, so a tooth that finds the tray full can still be heard. With 3
    // places, the fourth tooth ends here.
    if (_numActivePlace >= placeCount()) {
        Engine::Log::Warning("TrayPanel: every place of the tray is taken; the tooth is not shown on it");
        return;
    }
    const auto index = static_cast<size_t>(_numActivePlace);
    if (Engine::SpriteRenderer* place = _spriteTeethList[index].Get()) {
        place->GetTransform().SetPosition(tooth->GetTransform().Position());
        place->SetSprite(tooth->GetSprite());
        place->SetFlipX(tooth->FlipX());
        // Without a target the place stays where the tooth was. An empty place reference still
        // uses up its number below.
        if (index < _posTeethList.size())
            if (Engine::Transform* target = _posTeethList[index].Get())
                Engine::Tweens::Move(place->GetTransform(), target->Position(), kFlyTime);
    }
    if (_scaleTrayNode) _scaleTrayNode->Do();
    ++_numActivePlace;
}
