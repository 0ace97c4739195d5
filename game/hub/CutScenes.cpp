/*
 * Starts and ends the authored sequences of the hub, choosing them by flags stored in the
 * preferences. During the first run the map's intro leads to its next scene, and the reception's
 * ending stores the flag that makes later visits skip both intros. The hero walk is a timed
 * sequence of its own, and the certificate reads a separate flag once and keeps it for its later
 * choice of phrase.
 */
#include "game/hub/CutScenes.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/scenes/SceneLoaderBase.h"

using Vorn::DelayedCallHandler;
using Vorn::SceneManagement::SceneLoaderBase;

namespace {

// A missing entry reads as 0, so a new profile counts as a first run.
bool FirstRun() { return Engine::Prefs::GetInt(Constants::firstTimeMap, 0) == 0; }

void Hide(const Engine::Ref<Engine::Entity>& entity) {
    if (Engine::Entity* e = entity.Get()) e->SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------- map intro

void StartMapCutScene::Awake() {
    // Later visits hide just the intro's background and leave the levels and the money panel as
    // the scene has them.
    if (!FirstRun()) {
        HideCutScene();
        return;
    }
    Hide(m_levels);
    Hide(m_moneyPanel);
}

// The intro's nodes start once every node of the scene is awake.
void StartMapCutScene::Start() {
    if (FirstRun()) StartCutScene();
}

void StartMapCutScene::StartCutScene() {
    if (m_startAction) m_startAction->Do();
}

void StartMapCutScene::EndCutScene() {
    // Replaces a call still pending, so ending the intro twice restarts the wait instead of
    // switching scenes twice.
    DelayedCallHandler::StopDelayedCall(m_tween);
    // The callback holds its own copy of the name and so doesn't read the component when it fires.
    const std::string scene = m_nextScene;
    m_tween = DelayedCallHandler::Invoke(
        this,
        [scene] {
            // The child may have left the map already (its back button): that road stands.
            if (!SceneLoaderBase::IsLoadingLevel()) SceneLoaderBase::SwitchToScene(scene);
        },
        m_timeToFinish, true);
}

void StartMapCutScene::HideCutScene() { Hide(m_startBackGround); }

void StartMapCutScene::OnDisable() { DelayedCallHandler::StopDelayedCall(m_tween); }

// ---------------------------------------------------------------- reception intro

void StartCutSceneController::Start() {
    if (FirstRun()) StartCutScene();
}

void StartCutSceneController::StartCutScene() {
    if (m_papaWalkNode) m_papaWalkNode->Do();
    if (m_startOrthoNode) m_startOrthoNode->Do();
}

void StartCutSceneController::EndCutScene() {
    // The flag is stored before the switch, because the map's Awake and Start read it and would
    // otherwise play the intro again.
    Engine::Prefs::SetInt(Constants::firstTimeMap, 1);
    Engine::Prefs::Save();
    SceneLoaderBase::SwitchToScene("Map");
}

// ---------------------------------------------------------------- hero walk

void StartHeroCutScene::StartMoveHero() {
    // A second call restarts the walk and drops the steps still waiting from the first.
    sequence.Kill();
    sequence = Engine::Tweens::NewSequence().SetTarget(this);
    sequence.AppendInterval(kWalkDelay).AppendCallback([this] {
        if (Engine::SkeletonAnimation* hero = _animHero.Get())
            if (Engine::AnimationState* state = hero->GetAnimationState()) state->SetAnimation(0, _moveAnimationName, true);
        if (_moveNode) _moveNode->Do();
    });
    // Intervals add up: walking starts at 0.1 s and the idle animation and particles at 0.1 + 2.2
    // = 2.3 s.
    sequence.AppendInterval(kWalkTime).AppendCallback([this] {
        if (Engine::SkeletonAnimation* hero = _animHero.Get())
            if (Engine::AnimationState* state = hero->GetAnimationState()) state->SetAnimation(0, _idelAnimationName, true);
        if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play();
    });
}

// ---------------------------------------------------------------- certificate

namespace Velmora::Reception {

// Read once here because Start resets the stored value to 0, while StartCutScene must still know
// that this was the first showing.
void Certificate::Awake() { _firstShowCertificate = Engine::Prefs::GetInt(Constants::firstShowCertificate, 0); }

void Certificate::Start() {
    if (_firstShowCertificate == 1) {
        if (_firstShowCertificateNode) _firstShowCertificateNode->Do();
        Engine::Prefs::SetInt(Constants::firstShowCertificate, 0);
    } else if (!FirstRun()) {
        // With neither condition met, on a first run without the certificate flag, no node is
        // started.
        if (_showCertificateNode) _showCertificateNode->Do();
    }
}

void Certificate::StartCutScene() {
    const Engine::Ref<Doable::ActionNode>& node = _firstShowCertificate == 1 ? _dravoStartPhrase : _defaultActionsNode;
    if (node) node->Do();
}

}  // namespace Velmora::Reception
