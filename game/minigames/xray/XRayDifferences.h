#pragma once
// The x-ray differences game: a tutorial panel slides in and plays its hint; sent away, it
// brings up the first photo. Each photo pair hides a number of differing teeth; a tap on one
// marks it (and its twin) with a ring and stars, and a praise phrase plays. The last
// difference of a photo sends a praise star to the next slot; after the first and second
// photo the next one, drawn at random, rises, and the third starts the scene's end node.
// Nothing can be lost.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/tween/Tween.h"
#include "framework/core/SafeEvent.h"

class PhraseProgress;

namespace Engine {
class AudioClipAsset;
class Collider2D;
class Entity;
class ParticleSystem;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Doable {
class ActionNode;
class DoableNode;
}  // namespace Doable

namespace Velmora {
class BigStar;
}

namespace Velmora::XRay {

class BadTooth;
class CounterScript;

// One photo pair: its differing teeth and the outline that pulses while it is shown.
class PhotoController : public Engine::Behaviour {
public:
    static constexpr float kPulseStep = 0.1f;

    void OutlinePulsation();
    void PlayEndingEffects();
    void Hide();
    Engine::Vector2 OutlineDistance() const { return distance_; }

    std::vector<Engine::Ref<BadTooth>> _badToothList;
    // The outline drawn around the photo; its size follows the pulse.
    Engine::Ref<Engine::Transform> _outline;
    Engine::Ref<Doable::DoableNode> _nodeHide;
    Engine::Vector2 _vector{1.0f, 1.0f};
    int _num = 1;
    bool isPulsation = false;

private:
    void ApplyOutline();
    Engine::Vector2 distance_{20.0f, 20.0f};
};

// A tooth on a photo. An original does nothing when tapped; a difference is found once: it
// and its twin show their rings and take no further taps.
class BadTooth : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static inline Vorn::SafeEvent<void()> OnTreatmentTooth;

    void Awake() override;
    void OnMouseUpAsButton() override;

    void ToothTreatment();
    void CloneToothTreatment();
    void PlayEndingStars();
    bool IsInteractable() const;

    Engine::Ref<Engine::ParticleSystem> _stars;
    Engine::Ref<Engine::Entity> _ring;
    Engine::Ref<Engine::ParticleSystem> _endingStars;
    Engine::Ref<BadTooth> _cloneBadPart;
    int _index = -1;
    bool isOriginal = true;
    bool isActive = false;

private:
    void SetInteractable(bool on);
    Engine::Ref<Engine::Collider2D> button;
};

// Counts the differences of the photo shown and the photos still to solve.
class CounterScript : public Engine::Behaviour {
public:
    static constexpr float kPraisePause = 1.5f;
    static constexpr Engine::Vector3 kBigStarStart{2.0f, 0.0f, 0.0f};

    void OnEnable() override;
    void OnDisable() override;

    void StartCounter(int count);
    void ChangeCounter();
    int DifferencesLeft() const { return _numBadPart; }
    int PhotosLeft() const { return _numberLevels; }

    static void Register(Engine::TypeRegistry& registry);

    int _numberLevels = 3;
    Engine::Ref<Doable::DoableNode> m_showPanelNode;
    Engine::Ref<Doable::ActionNode> _endNode;
    std::vector<Engine::Ref<Engine::Entity>> _starsList;
    Engine::Ref<BigStar> _bigStar;
    Engine::Ref<Engine::ParticleSystem> _startParticle;
    Engine::Ref<PhraseProgress> _phrase;
    Engine::Ref<PhraseProgress> _phraseBack;
    int _numBadPart = 3;
    bool _soundAllow = true;
    Engine::EventList<> OnNextLevel;

private:
    void ActiveStar(int slot);
    void ActiveBigStar(int slot);
    bool ended_ = false;
};

// The photo sequencer: shows the photos one after another.
class LevelController : public Engine::Behaviour {
public:
    static constexpr float kRise = 2.0f;
    static constexpr float kSolvedPause = 1.5f;
    static constexpr float kDrop = 1.5f;
    static constexpr Engine::Vector3 kDropPoint{0.0f, -30.0f, 0.0f};
    static inline Vorn::SafeEvent<void(int)> OnCountBadTeeth;

    void OnEnable() override;
    void OnDisable() override;

    void InitStartScene();
    void NextLevel();
    void HideLevels();
    PhotoController* Current() const;
    int PhotosLeft() const { return static_cast<int>(_levels.size()); }

    static void Register(Engine::TypeRegistry& registry);

    std::vector<Engine::Ref<PhotoController>> _levels;
    std::vector<int> _counterBadsTeeth;
    Engine::Ref<CounterScript> _counterScript;
    Engine::Ref<Engine::Transform> _levelPosition;
    std::shared_ptr<Engine::AudioClipAsset> _movePhotoUpClip, _movePhotoDownClip;

private:
    void MoveLevelFhoto();
    void BackMoveLevelFhoto();
    bool subscribed_ = false;
    int _num = 0;
    Engine::Tween _tween;
    Engine::Tween _drop;
};

// The tutorial panel: in with its hint, away when the child is ready, then the first photo.
class TutorialPanel : public Engine::Behaviour {
public:
    static constexpr float kMove = 2.0f;
    static constexpr float kHintDelay = 4.0f;

    void StartTutorial();
    void HideTutorial();

    Engine::Vector3 _posEnd;
    Engine::Ref<Doable::ActionNode> _startTutorialNode;
    Engine::Ref<LevelController> _controller;
    std::shared_ptr<Engine::AudioClipAsset> _movePhotoRightClip;

private:
    Engine::Vector3 _posStart;
    bool hidden_ = false;
};

// Moves its object along its points, one point per call, showing the matching part.
class NextBackGround : public Engine::Behaviour {
public:
    void ChangeBackGround();

    std::vector<Engine::Ref<Engine::Entity>> _badParts;
    std::vector<Engine::Vector3> _nextPositionBackGround;

private:
    void BadPartMove();
    int _counter = 0;
};

class ButtonNextBackground : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void()> OnNextBackGround;
    void PressNextButton() { OnNextBackGround.Invoke(); }
};

class BadTeethSpawner : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BadTooth>> _badTeeth;
};

void RegisterXRayDifferences(Engine::TypeRegistry& registry);

}  // namespace Velmora::XRay
