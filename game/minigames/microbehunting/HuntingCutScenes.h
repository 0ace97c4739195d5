/*
 * Ties scene objects to the two directors, MicrobeHuntingCutScene and
 * MicrobeHuntingCompleteCutScene, which run everything from Start. The public fields are the
 * set-up and must be filled in before that; the protected and private ones hold running state.
 * Actors know only how to move and animate, and report how long that takes, while the directors
 * decide the order. The intro pairs each actor with its goal points in small records, and the
 * finale picks one of several self-running hunters.
 */
#pragma once
// The two short scenes around the hunt. The intro: microbes pop up round a bowl of teeth, each
// sneaks to the bowl, steals a tooth and runs off, while both hunters walk in and cheer, the
// camera moving through three framings. The finale: only the chosen hunter cheers endlessly,
// the camera zooms in, the hunter speaks with confetti, and 3 s later the next scene opens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "framework/scenes/Scenes.h"
#include "game/minigames/microbehunting/HuntingChoice.h"
#include "game/minigames/microbehunting/HuntingTypes.h"

// Declared outside the namespaces on purpose: inside Tamsel the same name would be a different
// type.
class QuibbIconController;

namespace Engine {
class Camera;
class Entity;
class ParticleSystem;
class SkeletonAnimation;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class TrackEntry;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel::MicrobeHunting::Start_Cutscene {

// WalkTo and RunTo return the seconds until the actor is done, which the routines wait on. They
// are virtual so that a microbe can replace the plain walk and keep the shared run.
class CutSceneCharacter : public Engine::Behaviour {
public:
    void Awake() override;

    virtual void Idle();
    virtual float WalkTo(Engine::Vector2 point);
    virtual float RunTo(Engine::Vector2 point);
    virtual void Joy();
    // 1 = the authored facing, -1 = mirrored; other values are ignored.
    virtual void FaceTo(int dir);

    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    std::string _idleAnimation, _runAnimation, _walkAnimation, _joyAnimation;
    // In world units per second; 0 or less makes the move take no time.
    float _walkSpeed = 2.0f;
    float _runSpeed = 4.0f;

protected:
    float Go(Engine::Vector2 point, const std::string& animation, float speed);
    void Loop(const std::string& animation);
    float Once(const std::string& animation);
    float Duration(const std::string& animation) const;

    // Size in the authored facing, read in Awake; the base for mirroring and for a microbe's
    // pop-up.
    Engine::Vector2 _startScale{1.0f, 1.0f};
    // The one move in progress. A new move, Idle or Joy kills it first, so two tweens never pull
    // the actor to different goals.
    Engine::Tween _moveTween;
};

class CutSceneMicrobe : public CutSceneCharacter {
public:
    void Start() override;

    float WalkTo(Engine::Vector2 point) override;
    float StollTooth();
    void Show();
    void HidingState();
    int GetSortingOrder() const;
    void SetOrder(int order);

    std::string _hidingAnimation, _walkStartAnimation, _walkEndAnimation, _stollAnimation, _fearAnimation;
    Engine::Ref<Engine::ParticleSystem> _showParticle;
    Engine::Ref<Engine::SortingGroup> _sorter;
};

// One framing of the camera. A settings record that suits the screen comes first; the two OnStart
// fields fill in where there is none.
struct CameraStage {
    CameraSizeSettings _cameraSettings;
    Engine::Ref<Engine::Entity> _cameraPosOnStart;
    // 0 means not set, and the camera then keeps its present size.
    float _cameraSizeOnStart = 0.0f;
    bool _cameraTransigion = false;
    float _transigionTime = 1.0f;

    // Frames the camera for the screen's proportion; returns the transition time.
    float SetCameraSize(Engine::Camera& camera, std::function<void()> done) const;
};

// The microbe walks to _stollPoint, then runs to _runOutPoint; without the latter it stays at the
// bowl.
struct MicrobeActor {
    Engine::Ref<CutSceneMicrobe> _microbe;
    Engine::Ref<Engine::Entity> _stollPoint;
    Engine::Ref<Engine::Entity> _runOutPoint;
};

struct HunterActor {
    Engine::Ref<CutSceneCharacter> _character;
    Engine::Ref<Engine::Entity> _walkInPoint;
};

class MicrobeHuntingCutScene : public Engine::Behaviour {
public:
    void Start() override;

    void SetBowlSprite(int index);
    void Warn();
    void CompleteScene();
    int BowlSpriteIndex() const { return _curBowlSpriteIndex; }
    bool Warned() const { return _warn; }

    Engine::Ref<Engine::Camera> _camera;
    // The routines use entries 0, 1 and 2: the opening shot, the shot as the thefts begin, and the
    // last one. Further entries are not played.
    std::vector<CameraStage> _cameraStages;
    std::string _warnSound;
    Engine::Ref<Engine::SpriteRenderer> _bowl;
    // Ordered by progress: entry 0 shows at the start and each theft moves one on, so three
    // microbes use four pictures.
    std::vector<std::shared_ptr<Engine::Sprite>> _bowlSprites;
    std::vector<HunterActor> _hunters;
    Engine::Ref<QuibbIconController> _iconQController;
    std::vector<MicrobeActor> _microbes;
    Vorn::Scenes _nextScene = Vorn::Scenes::MicrobeHunting;

private:
    Engine::Routine CutsceneRoutine();
    Engine::Routine MicrobesRoutine(size_t index);
    Engine::Routine CharactersRoutine();
    float Stage(size_t index);

    int _curBowlSpriteIndex = 0;
    bool _warn = false;
    // Latch that lets the scene switch be asked for once.
    bool _leaving = false;
};

}  // namespace Tamsel::MicrobeHunting::Start_Cutscene

namespace Tamsel::MicrobeHunting::End_Cutscene {

// Keeps a skeleton cheering without end: each finished clip raises Completed, which starts another
// one from _joyAnimations. If that list is empty, the start clip plays and nothing follows.
class CutSceneJoyLooping : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void PlayJoyAnimation(const std::string& name);

    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    std::string _startAnimation;
    std::vector<std::string> _joyAnimations;

private:
    void Completed(Engine::TrackEntry& entry);
    // The skeleton that holds our listener, which may differ from _skeleton by the time of
    // OnDisable.
    Engine::Ref<Engine::SkeletonAnimation> _listened;
};

// Adds the identity by which the finale finds the hunter to leave active.
class CutSceneHunter : public CutSceneJoyLooping {
public:
    Characters GetCharatcer() const { return _character; }
    Characters _character = Characters::DRAVO;
};

class MicrobeHuntingCompleteCutScene : public Engine::Behaviour {
public:
    void Start() override;

    void ShowCharacter(Characters character);
    Characters CurrentCharacter() const { return _curCharacter; }

    Engine::Ref<MicrobeHuntingSounds> _soundPlayer;
    Engine::Ref<Engine::Camera> _camera;
    float _targetZoomSize = 3.5f;
    float _zoomTime = 1.0f;
    Vorn::Scenes _nextScene = Vorn::Scenes::Map;
    std::vector<Engine::Ref<CutSceneHunter>> _hunters;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _confetiParticle;

private:
    Engine::Routine CutSceneRoutine();
    // Set by ShowCharacter and read after the zoom to choose whose phrase is spoken.
    Characters _curCharacter = Characters::QUB;
};

}  // namespace Tamsel::MicrobeHunting::End_Cutscene
