#pragma once
// Nodes that wait their time as a delay, play a sound through the audio controller and
// complete when it ends: by name (resolved per language) or from clips; one sound, one drawn
// at random, or all of them at once. A looping sound completes only when stopped (clips) or
// never (names): Cancel, a new Do, or a disabling with m_stopOnDisable end it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/media/AudioTypes.h"
#include "framework/media/PlayingSound.h"
#include "game/scripting/WaitNode.h"

namespace Doable {

enum class SoundPlayMode : uint8_t { Single = 0, Random = 1, All = 2 };

class VornSoundNode : public WaitNode {
public:
    bool Cancel() override;
    bool isUsed() const override;
    // The length of the playing clip; 0 without a live sound.
    float soundDuration() const;

    SoundPlayMode m_playMode = SoundPlayMode::Single;
    Vorn::StreamGroup m_group = Vorn::StreamGroup::FX;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_stopOnDisable = false;

    void OnDisable() override;

protected:
    void DoNode() override;
    void OnWaitOver() override { PlaySound(); }
    void OnComplete() override;
    virtual void PlaySound() = 0;

    // Keeps `sound` as the node's sound; its end completes the node (every end when `onStop`,
    // else only an end by itself).
    void Keep(Vorn::Audio::PlayingSound sound, bool onStop);
    // One of several sounds started together; the node completes once none of them plays.
    void KeepOneOfAll(Vorn::Audio::PlayingSound sound, bool onStop);
    // Starts keeping the sounds of an All start.
    void BeginAll() { m_sounds.emplace(); }

    Vorn::Audio::PlayingSound m_sound;

private:
    void StopSound();
    // Lets the sounds of an All start play on without them completing the node.
    bool DetachAll();
    void OnAllFinished();
    Vorn::Audio::PlayingSound::Callback Listener(void (VornSoundNode::*handler)());

    std::optional<std::vector<Vorn::Audio::PlayingSound>> m_sounds;
    // Bumped whenever the node lets go of its sounds, so that their late ends are not heard.
    unsigned generation_ = 0;
};

namespace Custom {

class PlayLocalizedSoundNode : public VornSoundNode {
public:
    std::vector<std::string> m_soundNames;

protected:
    void PlaySound() override;
};

class PlayVornSoundNode : public VornSoundNode {
public:
    std::vector<std::shared_ptr<Engine::AudioClipAsset>> m_clips;

protected:
    void PlaySound() override;
};

}  // namespace Custom

}  // namespace Doable
