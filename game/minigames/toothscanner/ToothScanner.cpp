/*
 * Passes the game from component to component through static events. Teeth broadcasts the drawn
 * indices and matching ToothXray areas arm themselves; a completed dwell raises OnPauseScaner,
 * which locks and snaps the Scaner, whose landing starts the ScanPanel strip. A delayed
 * OnGetPhotoToPanel then has PanelTeeth fly the photo to a PanelToothXray. Receivers subscribe in
 * OnEnable and leave in OnDisable, so they must be enabled when an event is raised. Timing ties
 * the stages together: from the snap, the strip starts at 0.7 s, the photo at 2.0 s, and dragging
 * resumes at 2.8 s.
 */
#include "game/minigames/toothscanner/ToothScanner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PauseManager.h"
#include "game/foundation/Movers.h"
#include "game/minigames/common/AssetFields.h"
#include "game/minigames/common/Effects.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/FocusOnController.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora::ToothScanner {

namespace {
constexpr float kStripTime = 0.65f;
constexpr float kStripBack = 1.0f;
constexpr float kStarsOffset = 0.8f;
constexpr float kPhotoGrow = 1.25f;
constexpr float kPhotoGrowTime = 0.5f;
// The flight and the reset timer start together, so kPhotoReset must stay above kPhotoFlight: at
// 0.95 against 0.75 s the photo rests on its frame for 0.2 s before it is hidden.
constexpr float kPhotoFlight = 0.75f;
constexpr float kPhotoReset = 0.95f;
constexpr float kFrameLightDelay = 1.0f;
constexpr float kPanelMove = 1.0f;

template <class T>
Vorn::SafeEvent<void(int)>::Callback IntHandler(T* self, void (T::*method)(int)) {
    // Subscribing and unsubscribing each bind a fresh callback, so removal depends on the same
    // object and method being given both times.
    return Vorn::SafeEvent<void(int)>::Callback::Bind(self, method);
}

}  // namespace

// ---- arming ----

void Teeth::Start() {
    // Reset first, so that both error exits below leave ChosenSet at -1.
    chosen_ = -1;
    const int count = static_cast<int>(_listPhotoPlaces.size());
    if (count == 0) {
        Engine::Log::Error("The tooth scanner has no photo set: no tooth is armed");
        return;
    }
    // The last set is drawn only when it is the only one.
    const int set = count < 2 ? 0 : Engine::Random::Range(0, count - 1);
    const std::vector<int>& indices = _listPhotoPlaces[static_cast<size_t>(set)].listIndexPhotoPlace;
    // Checked before the first Invoke, so a short set arms no tooth instead of one or two.
    if (static_cast<int>(indices.size()) < kTeethPerSet) {
        Engine::Log::Error("Tooth scanner photo set " + std::to_string(set) + " lists fewer than three teeth: no tooth is armed");
        return;
    }
    chosen_ = set;
    // Every subscribed tooth receives each index and compares it with its own. An index that no
    // enabled tooth carries arms nothing and is not reported.
    for (int i = 0; i < kTeethPerSet; ++i) OnActiveBadXrayTooth.Invoke(indices[static_cast<size_t>(i)]);
}

// ---- one tooth ----

void ToothXray::Awake() { _collider = Engine::Ref<Engine::Collider2D>(GetEntity().GetComponent<Engine::Collider2D>()); }

// The subscription has to be in place before Teeth::Start broadcasts, because the event is not
// repeated for a tooth enabled later.
void ToothXray::OnEnable() { Teeth::OnActiveBadXrayTooth += IntHandler(this, &ToothXray::ActiveBadXrayTooth); }

void ToothXray::OnDisable() {
    Teeth::OnActiveBadXrayTooth -= IntHandler(this, &ToothXray::ActiveBadXrayTooth);
    _tween.Kill();
}

void ToothXray::ActiveBadXrayTooth(int index) {
    if (index != _indexToothXray) return;
    if (Engine::Entity* bad = _badPart.Get()) bad->SetActive(true);
    _activeToothXray = true;
    // The enabled collider is what OnTriggerStay2D tests before it takes a photo; _activeToothXray
    // only feeds IsArmed, which the hints read.
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
}

// Entering and leaving both clear the counter, so short passes over a tooth do not add up to a
// dwell.
void ToothXray::OnTriggerEnter2D(Engine::Collider2D&) { _stayCounter = 0.0f; }

void ToothXray::OnTriggerExit2D(Engine::Collider2D&) {
    DeActiveScanTeeth();
    _stayCounter = 0.0f;
}

// The dwell counts whether or not the scanner may be dragged at that moment.
void ToothXray::OnTriggerStay2D(Engine::Collider2D&) {
    ActiveScanTeeth();
    // Adds one physics step per call. With a step of 0.02 s, for example, the limit of 0.5 s is
    // passed after about 25 calls without a break.
    _stayCounter += Engine::Time::FixedDeltaTime();
    Engine::Collider2D* collider = _collider.Get();
    if (_stayCounter <= kDwell || collider == nullptr || !collider->IsEnabled()) return;
    DeActiveScanTeeth();
    // Disabling the collider makes the test above fail from now on, so the tooth is photographed
    // once. This and the cleared flag come before the event, so its handlers already see the tooth
    // as done.
    collider->SetEnabled(false);
    _activeToothXray = false;
    _stayCounter = 0.0f;
    // PauseScaner runs inside this call and locks dragging before the photo delay starts.
    OnPauseScaner.Invoke(GetTransform().Position());
    // The index is copied so that the delayed callback does not have to read the tooth's members.
    const int index = _indexToothXray;
    Engine::Tweens::DelayedCall(this, kPhotoDelay, [index] { OnGetPhotoToPanel.Invoke(index); });
}

void ToothXray::ActiveScanTeeth() {
    Engine::Entity* frame = _scanFrame.Get();
    if (frame == nullptr) return;
    // Placed before it is activated, so the frame does not appear at its previous position.
    frame->GetTransform().SetPosition(GetTransform().Position());
    frame->SetActive(true);
}

void ToothXray::DeActiveScanTeeth() {
    if (Engine::Entity* frame = _scanFrame.Get()) frame->SetActive(false);
}

void ToothXray::ActiveFocus() {
    FocusOnController* focus = FocusOnController::UnsafeInstance();
    Engine::Entity* sprite = _teethSprite.Get();
    // The highlight goes to the _teethSprite entity, not to this trigger area. Without a
    // controller or a sprite the hint does nothing.
    if (focus != nullptr && sprite != nullptr) focus->Focus(&sprite->GetTransform());
}

// ---- the scanner ----

void Scaner::OnEnable() {
    ToothXray::OnPauseScaner += Vorn::SafeEvent<void(Engine::Vector3)>::Callback::Bind(this, &Scaner::PauseScaner);
}

void Scaner::OnDisable() {
    ToothXray::OnPauseScaner -= Vorn::SafeEvent<void(Engine::Vector3)>::Callback::Bind(this, &Scaner::PauseScaner);
    _dragSound = {};  // let go of the handle; the sound plays out
}

void Scaner::InitScaner() {
    // With a start position the borders are enabled only when the one-second approach ends;
    // without one there is no move to wait for and they are enabled at once.
    Engine::Transform* start = _posStart.Get();
    if (start == nullptr) {
        if (TransformBorders* borders = _transformBorders.Get()) borders->SetEnabled(true);
        return;
    }
    Engine::Tweens::Move(GetTransform(), start->Position(), 1.0f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self = Engine::Ref<Scaner>(this)] {
            if (self == nullptr) return;
            if (TransformBorders* borders = self->_transformBorders.Get()) borders->SetEnabled(true);
        });
}

void Scaner::OnMouseDown() {
    if (!_isScanerDragable || Vorn::PauseManager::IsPaused()) return;
    if (m_dragClip && m_dragClip->Clip())
        _dragSound = Vorn::AudioController::PlaySound(m_dragClip->Clip(), Vorn::StreamGroup::FX, 1.0f);
}

void Scaner::OnMouseDrag() {
    // Tested on every drag call, because PauseScaner can lock the scanner while the finger is
    // still down.
    if (!_isScanerDragable || Vorn::PauseManager::IsPaused()) return;
    if (UI::PulsationObject* helper = _helper.Get()) helper->StopPulsation();
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    Engine::Vector3 target = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    target.x += touchOffset.x;
    target.y += touchOffset.y;
    // Keeps the target on the z = 0 plane whatever depth the camera conversion returned.
    target.z = 0.0f;
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 at = transform.Position();
    // Covers a fifth of the remaining distance per call, so the scanner trails the finger: from 10
    // units away it moves 2, then 1.6, then 1.28.
    transform.SetPosition(at + (target - at) * kFollow);
}

void Scaner::PauseScaner(Engine::Vector3 toothPosition) {
    // Locked before the snap starts, so a drag cannot pull against the tween. Killing the earlier
    // _free timer keeps it from unlocking the scanner in the middle of this pause.
    _isScanerDragable = false;
    _snap.Kill();
    _free.Kill();
    // The strip waits for the snap to land, 0.7 s after the dwell completes.
    _snap = Engine::Tweens::Move(GetTransform(), toothPosition, kSnapTime).OnComplete([] { OnMoveScanPanel.Invoke(); });
    if (Doable::ActionNode* node = _moveScanFrameNode.Get()) node->Do();
    if (Doable::Custom::PlayLocalizedSoundNode* voice = _scanCompletedClip.Get()) voice->Do();
    // Counted from the start of the snap, which leaves 2.1 s of locked time after landing.
    _free = Engine::Tweens::DelayedCall(this, kFreeAgain, [self = Engine::Ref<Scaner>(this)] {
        if (self != nullptr) self->_isScanerDragable = true;
    });
}

// ---- the scan strip ----

void ScanPanel::OnEnable() { Scaner::OnMoveScanPanel += Vorn::SafeEvent<void()>::Callback::Bind(this, &ScanPanel::MoveScanPanel); }

void ScanPanel::OnDisable() { Scaner::OnMoveScanPanel -= Vorn::SafeEvent<void()>::Callback::Bind(this, &ScanPanel::MoveScanPanel); }

void ScanPanel::MoveScanPanel() {
    MiniGames::PlayEffect(_makingScanClip);
    Engine::Transform& transform = GetTransform();
    // The marker's position is preferred because it stays the same from scan to scan; without a
    // marker the strip's current position serves as rest.
    const Engine::Vector3 rest = _posScanPanel != nullptr ? _posScanPanel->Position() : transform.Position();
    transform.SetPosition(rest);
    // The slide goes to rest plus 4.9 in x, so a rest x of 1 leads to 5.9. The callback captures
    // rest by value to return to exactly the same point.
    Engine::Tweens::Move(transform, rest + Engine::Vector3{kSlide, 0.0f, 0.0f}, kStripTime)
        .OnComplete([self = Engine::Ref<ScanPanel>(this), rest] {
            if (self == nullptr) return;
            if (Engine::ParticleSystem* stars = self->_starParticle.Get()) {
                stars->GetTransform().SetPosition(self->GetTransform().Position() + Engine::Vector3{kStarsOffset, 0.0f, 0.0f});
                Vorn::AudioController::Release(Vorn::StreamGroup::FX);
                // Avoids starting a second star sound over one that is still playing.
                if (!Vorn::AudioController::IsSoundPlaying("ShowGoodStar", Vorn::StreamGroup::FX))
                    Vorn::AudioController::PlaySound("ShowGoodStar", Vorn::StreamGroup::FX, 1.0f);
                stars->Play();
            }
            // Outside the star block, so the strip returns even when no particle system is set.
            Engine::Tweens::Move(self->GetTransform(), rest, kStripBack);
        });
}

// ---- the photo panel ----

void PanelToothXray::CompleteTeeth(const std::shared_ptr<Engine::Sprite>& photo) {
    // Set at once, so IsFilled is already true during the second before the frame lights up.
    filled_ = true;
    if (Engine::SpriteRenderer* image = _image.Get()) image->SetSprite(photo);
    // MovePhotoToPanel starts the photo's 0.75 s flight just before calling this, so the frame
    // lights up 0.25 s after the photo lands.
    Engine::Tweens::DelayedCall(this, kFrameLightDelay, [self = Engine::Ref<PanelToothXray>(this)] {
        if (self != nullptr) self->ActiveCompleteImage();
    });
}

void PanelToothXray::ActiveCompleteImage() {
    if (Engine::SpriteRenderer* image = _image.Get()) {
        image->SetEnabled(true);
        image->SetColor(_color);
    }
    if (Engine::ParticleSystem* particle = _particle.Get()) {
        particle->GetTransform().SetPosition(GetTransform().Position());
        particle->Play();
    }
    if (Engine::Entity* complete = _completeImage.Get()) complete->SetActive(true);
}

// HidePanel returns to this position, so it has to be recorded before InitPanel moves the panel.
void PanelTeeth::Start() { _defaultPos = GetTransform().Position(); }

void PanelTeeth::OnEnable() { ToothXray::OnGetPhotoToPanel += IntHandler(this, &PanelTeeth::MovePhotoToPanel); }

void PanelTeeth::OnDisable() { ToothXray::OnGetPhotoToPanel -= IntHandler(this, &PanelTeeth::MovePhotoToPanel); }

void PanelTeeth::InitPanel() {
    if (Engine::Transform* shown = _posStart.Get())
        Engine::Tweens::Move(GetTransform(), shown->Position(), kPanelMove).SetEase(Engine::Ease::Linear);
}

void PanelTeeth::HidePanel() { Engine::Tweens::Move(GetTransform(), _defaultPos, kPanelMove).SetEase(Engine::Ease::Linear); }

void PanelTeeth::MovePhotoToPanel(int toothIndex) {
    Engine::Entity* photo = _movableObject.Get();
    // Both checks come before anything visible changes. A bad index or a missing frame is logged
    // and leaves _numPosToPanel as it was, so the next valid photo still gets the same frame.
    if (toothIndex < 0 || static_cast<size_t>(toothIndex) >= _listToothPhotos.size()) {
        Engine::Log::Error("The photo panel has no photo of x-ray tooth " + std::to_string(toothIndex));
        return;
    }
    if (_numPosToPanel >= static_cast<int>(_listPanelTooth.size()) || _listPanelTooth[static_cast<size_t>(_numPosToPanel)] == nullptr) {
        Engine::Log::Error("The photo panel has no free frame for photo " + std::to_string(_numPosToPanel + 1));
        return;
    }
    if (photo == nullptr) return;
    const std::shared_ptr<Engine::Sprite>& sprite = _listToothPhotos[static_cast<size_t>(toothIndex)];
    if (Engine::SpriteRenderer* renderer = _movableObjectSprite.Get()) renderer->SetSprite(sprite);
    Engine::Transform& transform = photo->GetTransform();
    // Moves the photo to the world origin in x and y but keeps its own z, and so its depth.
    transform.SetPosition({0.0f, 0.0f, transform.Position().z});
    photo->SetActive(true);
    // Growth is relative to the current scale. The reset to 1 at the end keeps each photo growing
    // to 1.25; without it a second one would reach about 1.56.
    const Engine::Vector3 grown = transform.LocalScale() * kPhotoGrow;
    Engine::Tweens::Scale(transform, grown, kPhotoGrowTime)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete([self = Engine::Ref<PanelTeeth>(this), sprite] {
            if (self == nullptr) return;
            Engine::Entity* flying = self->_movableObject.Get();
            // The entity and the frame are looked up again because either may have been destroyed
            // during the half second of growth. In that case no frame is counted as filled.
            PanelToothXray* frame = self->_listPanelTooth[static_cast<size_t>(self->_numPosToPanel)].Get();
            if (flying == nullptr || frame == nullptr) return;
            Engine::Tweens::Move(flying->GetTransform(), frame->GetTransform().Position(), kPhotoFlight);
            frame->CompleteTeeth(sprite);
            // Advanced only after the frame has taken its photo, so the value is both the number
            // of filled frames and the index of the next one. The third photo uses index 2 and
            // leaves 3.
            ++self->_numPosToPanel;
            Engine::Tweens::DelayedCall(self.Get(), kPhotoReset, [self] {
                if (self == nullptr) return;
                if (Engine::Entity* done = self->_movableObject.Get()) {
                    done->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                    done->SetActive(false);
                }
                // Tested after the photo has been hidden, so the end node starts once the last
                // flight is over. finishStarted_ keeps a further photo from starting it again.
                if (self->_numPosToPanel >= kPhotosToFinish && !self->finishStarted_) {
                    self->finishStarted_ = true;
                    if (Doable::ActionNode* finish = self->_finishedScene.Get()) finish->Do();
                }
            });
        });
}

// ---- hints ----

void ToothScanerSupport::FocusTooth() {
    for (const Engine::Ref<ToothXray>& tooth : _listXrayTooth) {
        // List order decides which tooth is hinted. Empty entries are skipped, and when no tooth
        // is armed nothing is focused.
        if (tooth != nullptr && tooth->IsArmed()) {
            tooth->ActiveFocus();
            return;
        }
    }
}

void ToothScanerSupport::StopFocus() {
    if (FocusOnController* focus = FocusOnController::UnsafeInstance()) focus->UnfocusAll();
}

// ---- registration ----

void RegisterToothScanner(Engine::TypeRegistry& registry) {
    // Clips and sprite lists are held by shared pointer and are registered through these read and
    // write pairs with Custom; references and plain values use Field.
    auto [readDrag, writeDrag] = MiniGames::ClipField(&Scaner::m_dragClip);
    auto [readScan, writeScan] = MiniGames::ClipField(&ScanPanel::_makingScanClip);
    auto [readPhotos, writePhotos] = MiniGames::SpriteListField(&PanelTeeth::_listToothPhotos);
    // Teeth keeps a vector of these records, so the record's own field is described as well as the
    // component's list.
    registry.Record<XrayPhotoPlaces>("XrayPhotoPlaces").Field("listIndexPhotoPlace", &XrayPhotoPlaces::listIndexPhotoPlace);
    registry.Component<Teeth>("Teeth").Base("Behaviour").Field("_listPhotoPlaces", &Teeth::_listPhotoPlaces);
    registry.Component<ToothXray>("ToothXray")
        .Base("Behaviour")
        .Field("_indexToothXray", &ToothXray::_indexToothXray, 0)
        .Field("_badPart", &ToothXray::_badPart)
        .Field("_teethSprite", &ToothXray::_teethSprite)
        .Field("_scanFrame", &ToothXray::_scanFrame);
    // The default of true for _isScanerDragable matches the header, so a scanner that does not set
    // the field can be dragged from the start.
    registry.Component<Scaner>("Scaner")
        .Base("Behaviour")
        .Field("_posStart", &Scaner::_posStart)
        .Field("_transformBorders", &Scaner::_transformBorders)
        .Field("_helper", &Scaner::_helper)
        .Field("_moveScanFrameNode", &Scaner::_moveScanFrameNode)
        .Field("_scanCompletedClip", &Scaner::_scanCompletedClip)
        .Custom("m_dragClip", readDrag, writeDrag)
        .Field("_isScanerDragable", &Scaner::_isScanerDragable, true)
        .Field("touchOffset", &Scaner::touchOffset)
        .Method("InitScaner", &Scaner::InitScaner);
    registry.Component<ScanPanel>("ScanPanel")
        .Base("Behaviour")
        .Field("_posScanPanel", &ScanPanel::_posScanPanel)
        .Field("_starParticle", &ScanPanel::_starParticle)
        .Custom("_makingScanClip", readScan, writeScan);
    registry.Component<PanelToothXray>("PanelToothXray")
        .Base("Behaviour")
        .Field("_particle", &PanelToothXray::_particle)
        .Field("_completeImage", &PanelToothXray::_completeImage)
        .Field("_color", &PanelToothXray::_color)
        .Field("_image", &PanelToothXray::_image);
    // InitPanel and HidePanel are registered by name, as are InitScaner and the two hint methods,
    // so renaming one in C++ must leave its string unchanged for existing callers by name.
    registry.Component<PanelTeeth>("PanelTeeth")
        .Base("Behaviour")
        .Field("_posStart", &PanelTeeth::_posStart)
        .Field("_listPanelTooth", &PanelTeeth::_listPanelTooth)
        .Custom("_listToothPhotos", readPhotos, writePhotos)
        .Field("_movableObject", &PanelTeeth::_movableObject)
        .Field("_movableObjectSprite", &PanelTeeth::_movableObjectSprite)
        .Field("_finishedScene", &PanelTeeth::_finishedScene)
        .Method("InitPanel", &PanelTeeth::InitPanel)
        .Method("HidePanel", &PanelTeeth::HidePanel);
    registry.Component<ToothScanerSupport>("ToothScanerSupport")
        .Base("Behaviour")
        .Field("_listXrayTooth", &ToothScanerSupport::_listXrayTooth)
        .Method("FocusTooth", &ToothScanerSupport::FocusTooth)
        .Method("StopFocus", &ToothScanerSupport::StopFocus);
}

}  // namespace Velmora::ToothScanner
