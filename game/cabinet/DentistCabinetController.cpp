/*
 * Opens the visit in steps, each started by the end of the one before: camera zoom, spoken line,
 * short pause, gameplay. A missing camera or line skips its step, so the visit still starts.
 * Finishing the scene opens the win window and updates the shared buffer; the next scene waits for
 * the window's callback. The handles of the zoom, phrase and pause are kept so that OnDestroy can
 * end whichever is running.
 */
#include "game/cabinet/DentistCabinetController.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/DentistTasksController.h"
#include "game/scripting/LevelControllers.h"
#include "game/scripting/LevelObject.h"

namespace Velmora {

Engine::Ref<DentistCabinetController> DentistCabinetController::s_instance;

namespace {
// The pause between the end of the start line and the gameplay (real time).
constexpr float kAfterPhraseDelay = 1.0f;
constexpr float kZoomTime = 1.0f;
}  // namespace

void DentistCabinetController::Awake() {
    if (s_instance && s_instance.Get() != this) {
        Engine::Log::Warning("A second cabinet controller was removed with its object");
        Engine::Destroy(&GetEntity());
        return;
    }
    s_instance = this;
}

void DentistCabinetController::OnDestroy() {
    BaseSceneController::OnDestroy();
    m_zoom.Kill();
    if (m_phrase.IsPlaying()) m_phrase.Stop();
    Vorn::DelayedCallHandler::StopDelayedCall(m_startCall);
    // A duplicate removed by Awake also comes through here, and the check keeps it from clearing
    // the first controller's place.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void DentistCabinetController::Start() {
    Engine::Camera* camera = m_camera.Get();
    if (!camera) {
        // Nothing to zoom: the nodes and the phrase start at once.
        StartNodes();
        StartPhrase();
        return;
    }
    const float size = camera->OrthographicSize();
    // Starts wider and returns to the size set on the camera: with a size of 5 and the default
    // multiplier 1.1, it jumps to 5.5 and moves back to 5.
    camera->SetOrthographicSize(size * m_orthoMultiplier);
    Engine::Ref<DentistCabinetController> self(this);
    Engine::Tween tween = Engine::Tweens::To([camera] { return camera->OrthographicSize(); },
                                             [camera](float value) { camera->SetOrthographicSize(value); }, size, kZoomTime)
                              .SetTarget(camera)
                              .SetDelay(m_orthoDelay)
                              .OnStart([self] {
                                  if (self) self->StartNodes();
                              })
                              .OnComplete([self] {
                                  if (self) self->StartPhrase();
                              });
    m_zoom = m_orthoParams.Fill(tween);
}

void DentistCabinetController::StartNodes() {
    for (const auto& node : m_nodes)
        if (node) node->Do();
}

void DentistCabinetController::StartPhrase() {
    m_zoom = {};
    const DentistCabinet::DentistTasksController* runner = DentistCabinet::DentistTasksController::Instance();
    const DentistTask* visit = runner ? runner->dentistTask() : nullptr;
    const std::string clip = visit ? visit->audioClip() : std::string();
    // No runner, no visit and an empty clip all end here, and the gameplay starts without the fix
    // node or the pause.
    if (clip.empty()) {
        StartScene();
        return;
    }
    const std::string name = ClipSoundName(clip);
    m_phrase = Vorn::AudioController::PlaySound(name, Vorn::StreamGroup::VOICE, 1.0f, false);
    // The completion callback is not registered yet, so a line that does not play has its
    // completion step called by hand; the fix node and the one-second pause still follow.
    if (!m_phrase.IsPlaying()) {
        Engine::Log::Warning("The visit's start line \"" + name + "\" cannot be played; the visit starts at once");
        OnPhraseCompleted();
        return;
    }
    Engine::Ref<DentistCabinetController> self(this);
    m_phrase.OnComplete([self] {
        if (self) self->OnPhraseCompleted();
    });
}

void DentistCabinetController::OnPhraseCompleted() {
    m_phrase = {};
    if (m_fixAnimNode) m_fixAnimNode->Do();
    m_startCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            // Forgets the call that is now running, so OnDestroy has nothing left to stop.
            m_startCall = {};
            StartScene();
        },
        kAfterPhraseDelay, true);
}

void DentistCabinetController::OnSceneFinished() {
    Engine::Ref<DentistCabinetController> self(this);
    auto leadOn = [self] {
        if (self) self->LoadNextScene();
    };
    const auto levelKey = Vorn::BufferKey(Constants::levelObjectKey);
    if (auto level = Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(levelKey)) {
        level->Complete(3);
        OpenWinWindow(3, LevelTitle(level->levelIndex()), leadOn);
        // The level leaves the buffer once completed, so a later scene end does not complete it
        // again.
        Vorn::BufferManager::RemoveVar(levelKey);
    } else {
        // Without a level, a buffered next scene is dropped before the window can call
        // LoadNextScene.
        Vorn::BufferManager::RemoveVar(Constants::nextSceneKey);
        OpenWinWindow(3, m_overrideLevelName, leadOn);
    }
    Vorn::BufferManager::SetVar(Constants::careFinishedKey, true);
}

}  // namespace Velmora
