#pragma once
// The tooth scanner game: three teeth of a jaw hide a problem (one photo set, drawn at start,
// arms them); the child drags the scanner over the jaw, and when it rests on an armed tooth
// for half a second it snaps on, a scan strip slides by, and two seconds later the tooth's
// photo grows in the middle of the screen and flies into the next free frame of the photo
// panel. The third photo starts the scene's end node. Nothing can be lost.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/SafeEvent.h"
#include "framework/media/AudioController.h"

namespace Engine {
class AudioClipAsset;
class Collider2D;
class Entity;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Doable {
class ActionNode;
namespace Custom {
class PlayLocalizedSoundNode;
}
}  // namespace Doable

namespace Velmora {
class TransformBorders;
namespace UI {
class PulsationObject;
}
}  // namespace Velmora

namespace Velmora::ToothScanner {

// One problem set: indices of x-ray teeth; the first three are armed.
struct XrayPhotoPlaces {
    std::vector<int> listIndexPhotoPlace;
};

// Draws the problem set before its first frame and arms its teeth.
class Teeth : public Engine::Behaviour {
public:
    static constexpr int kTeethPerSet = 3;
    static inline Vorn::SafeEvent<void(int)> OnActiveBadXrayTooth;

    void Start() override;
    // The set drawn; -1 when no set could be used.
    int ChosenSet() const { return chosen_; }

    std::vector<XrayPhotoPlaces> _listPhotoPlaces;

private:
    int chosen_ = -1;
};

// The x-ray area of one tooth: armed by its set, photographed once the scanner has rested on
// it for more than half a second.
class ToothXray : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static constexpr float kDwell = 0.5f;
    static constexpr float kPhotoDelay = 2.0f;
    static inline Vorn::SafeEvent<void(int)> OnGetPhotoToPanel;
    static inline Vorn::SafeEvent<void(Engine::Vector3)> OnPauseScaner;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    void ActiveBadXrayTooth(int index);
    void ActiveScanTeeth();
    void DeActiveScanTeeth();
    void ActiveFocus();

    bool IsArmed() const { return _activeToothXray; }
    float StayCounter() const { return _stayCounter; }

    static void Register(Engine::TypeRegistry& registry);

    int _indexToothXray = 0;
    Engine::Ref<Engine::Entity> _badPart;
    Engine::Ref<Engine::Entity> _teethSprite;
    Engine::Ref<Engine::Entity> _scanFrame;

private:
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Tween _tween;
    float _stayCounter = 0.0f;
    bool _activeToothXray = false;
};

// The scanner, dragged with the finger; it snaps onto a photographed tooth and is free again
// 2.8 s later.
class Scaner : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static constexpr float kSnapTime = 0.7f;
    static constexpr float kFreeAgain = 2.8f;
    static constexpr float kFollow = 0.2f;
    static inline Vorn::SafeEvent<void()> OnMoveScanPanel;

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;

    void InitScaner();
    void PauseScaner(Engine::Vector3 toothPosition);
    bool IsDragable() const { return _isScanerDragable; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Transform> _posStart;
    Engine::Ref<TransformBorders> _transformBorders;
    Engine::Ref<UI::PulsationObject> _helper;
    Engine::Ref<Doable::ActionNode> _moveScanFrameNode;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _scanCompletedClip;
    std::shared_ptr<Engine::AudioClipAsset> m_dragClip;
    bool _isScanerDragable = true;
    Engine::Vector3 touchOffset;

private:
    Vorn::Audio::PlayingSound _dragSound;
    Engine::Tween _snap;
    Engine::Tween _free;
};

// The scan strip: slides right past the snapped scanner and back with a burst of stars.
class ScanPanel : public Engine::Behaviour {
public:
    static constexpr float kSlide = 4.9f;

    void OnEnable() override;
    void OnDisable() override;
    void MoveScanPanel();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Transform> _posScanPanel;
    Engine::Ref<Engine::ParticleSystem> _starParticle;
    std::shared_ptr<Engine::AudioClipAsset> _makingScanClip;
};

// One frame of the photo panel: takes its photo and lights up a second later.
class PanelToothXray : public Engine::Behaviour {
public:
    void CompleteTeeth(const std::shared_ptr<Engine::Sprite>& photo);
    bool IsFilled() const { return filled_; }

    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Ref<Engine::Entity> _completeImage;
    Engine::Color _color = Engine::Color::White();
    Engine::Ref<Engine::SpriteRenderer> _image;

private:
    void ActiveCompleteImage();
    bool filled_ = false;
};

// The photo panel: the flying photo and the frames it fills; the third frame starts the end.
class PanelTeeth : public Engine::Behaviour {
public:
    static constexpr int kPhotosToFinish = 3;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitPanel();
    void HidePanel();
    void MovePhotoToPanel(int toothIndex);
    int FramesFilled() const { return _numPosToPanel; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Transform> _posStart;
    std::vector<Engine::Ref<PanelToothXray>> _listPanelTooth;
    std::vector<std::shared_ptr<Engine::Sprite>> _listToothPhotos;
    Engine::Ref<Engine::Entity> _movableObject;
    Engine::Ref<Engine::SpriteRenderer> _movableObjectSprite;
    Engine::Ref<Doable::ActionNode> _finishedScene;

private:
    int _numPosToPanel = 0;
    Engine::Vector3 _defaultPos;
    bool finishStarted_ = false;
};

// Hints: the attention highlight on the first tooth still armed.
class ToothScanerSupport : public Engine::Behaviour {
public:
    void FocusTooth();
    void StopFocus();

    std::vector<Engine::Ref<ToothXray>> _listXrayTooth;
};

void RegisterToothScanner(Engine::TypeRegistry& registry);

}  // namespace Velmora::ToothScanner
