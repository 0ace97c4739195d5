/*
 * Runs a four-phase script that Update polls, alongside event handlers for the crown and its zone.
 * Each Update checks the screen size and the idle time first, then moves m_phase on by at most one
 * step, once the host's walk or lip-sync has stopped. The crown can be seated in any phase, so
 * OnSeated and the step to Gone both call CheckEnd, and whichever comes last ends the scene. Start
 * makes the subscriptions and OnDestroy takes them back.
 */
#include "app/demos/HostDemoController.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "framework/media/AudioController.h"
#include "game/scripting/FocusOnController.h"

namespace App {

void HostDemoController::Start() {
    StartScene();
    if (m_cameraFocus) m_cameraFocus->CollectDefaults();
    if (m_crown) {
        m_crown->picked().AddListener(Engine::EventList<>::Handler::Bind(this, &HostDemoController::OnPicked));
        m_crown->released().AddListener(Engine::EventList<>::Handler::Bind(this, &HostDemoController::OnReleased));
    }
    if (m_zone) m_zone->zoneEmptied().Add(Engine::Event<>::Handler::Bind(this, &HostDemoController::OnSeated));
    if (m_hostAnimator) m_hostAnimator->SwitchAnimation(::AnimatorState::idel, true);
    if (m_host) m_host->Walk(m_hostSpot);
    if (m_walker) m_walker->Walk(m_walkerSpot);
    // Remembers the starting size, so WatchScreen reacts only to a later change; the backdrop gets
    // its first fit just below.
    m_width = Engine::Screen::Width();
    m_height = Engine::Screen::Height();
    for (auto& fitted : m_fitted)
        if (fitted) fitted->Refresh();
}

void HostDemoController::OnDestroy() {
    if (m_crown) {
        // Binds the same object and method pairs as Start, so each removal names the handler added
        // there.
        m_crown->picked().RemoveListener(Engine::EventList<>::Handler::Bind(this, &HostDemoController::OnPicked));
        m_crown->released().RemoveListener(Engine::EventList<>::Handler::Bind(this, &HostDemoController::OnReleased));
    }
    if (m_zone) m_zone->zoneEmptied().Remove(Engine::Event<>::Handler::Bind(this, &HostDemoController::OnSeated));
    BaseSceneController::OnDestroy();
}

void HostDemoController::Update() {
    WatchScreen();
    WatchIdle();
    switch (m_phase) {
        case Phase::WalkIn:
            // A missing host counts as one that has arrived, so the script still runs to Gone and
            // the scene can end.
            if (m_host && m_host->IsWalkingNow()) break;
            if (m_host) m_host->WalkStop(::Character::WalkDirection::right);
            // Speak lasts as long as the lip-sync, not the voice: without m_hostLips it ends at
            // the next Update, even if the phrase is still sounding.
            if (auto cues = Engine::Resources::LoadText(m_phraseCues); cues && m_hostLips) m_hostLips->Play(*cues);
            Vorn::AudioController::PlaySound(m_phrase, Vorn::StreamGroup::VOICE);
            Engine::Log::Info("HostDemo: the host speaks");
            m_phase = Phase::Speak;
            break;
        case Phase::Speak:
            if (m_hostLips && m_hostLips->isPlaying()) break;
            if (m_hostLips) m_hostLips->ReturnToDefaultAttachment();
            if (m_host) m_host->Walk(m_hostExit);
            Engine::Log::Info("HostDemo: the host leaves");
            m_phase = Phase::Leave;
            break;
        case Phase::Leave:
            // Runs before the walking test, so the Update in which the host stops is still checked
            // for a pass.
            WatchPassing();
            if (m_host && m_host->IsWalkingNow()) break;
            Engine::Log::Info("HostDemo: the host has gone");
            m_phase = Phase::Gone;
            CheckEnd();
            break;
        case Phase::Gone: break;
    }
}

void HostDemoController::WatchPassing() {
    if (m_passed || !m_host || !m_walker) return;
    // Passing means the host's x has reached the walker's, which assumes a walk towards larger x.
    // With the walker at 2, a host at 1.5 returns here and one at 2 counts as passed.
    if (m_host->GetTransform().Position().x < m_walker->GetTransform().Position().x) return;
    m_passed = true;
    auto* host = m_host->GetEntity().GetComponentInChildren<Engine::Renderer>();
    auto* walker = m_walker->GetEntity().GetComponentInChildren<Engine::Renderer>();
    // Equal sorting orders, or a missing renderer, are logged as "behind".
    const bool inFront = host && walker && host->SortingOrder() > walker->SortingOrder();
    Engine::Log::Info(std::string("HostDemo: the host passes ") + (inFront ? "in front of" : "behind") + " the walker");
}

void HostDemoController::WatchIdle() {
    const bool touching = Engine::Input::TouchCount() > 0 || Engine::Input::GetMouseButton(0);
    auto* focus = Velmora::FocusOnController::Instance();
    // Once the crown is seated this branch is taken on every Update, so the idle time stays at
    // zero and no new ring appears.
    if (touching || m_seated) {
        m_idle = 0.0f;
        if (m_ring >= 0 && focus) focus->Unfocus(m_ring);
        m_ring = -1;
        return;
    }
    m_idle += Engine::Time::DeltaTime();
    // A negative m_ring means no ring is shown, which keeps Focus from being called again while
    // one is. If Focus returns a negative value, the next idle Update tries again. With a limit of
    // 3 seconds and steps of 0.5, the sixth idle Update asks for the ring.
    if (m_idle >= m_idleForRing && m_ring < 0 && focus && m_zone) {
        m_ring = focus->Focus(&m_zone->GetTransform());
        if (m_ring >= 0) Engine::Log::Info("HostDemo: a ring marks the socket");
    }
}

void HostDemoController::WatchScreen() {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    for (auto& anchored : m_anchored)
        if (anchored) anchored->Reposition();
    for (auto& fitted : m_fitted)
        if (fitted) fitted->Refresh();
    Engine::Log::Info("HostDemo: the screen is " + std::to_string(width) + " x " + std::to_string(height));
}

void HostDemoController::OnPicked() {
    if (!m_cameraFocus || !m_crown) return;
    // Halfway between the crown and its socket, so both stay in view while it is carried.
    Engine::Vector3 target = m_crown->GetTransform().Position();
    if (m_zone) target = (target + m_zone->GetTransform().Position()) * 0.5f;
    m_cameraFocus->FocusCamera(target, m_zoomedSize);
    Engine::Log::Info("HostDemo: the camera closes in on the crown");
}

void HostDemoController::OnReleased() {
    if (m_cameraFocus) m_cameraFocus->UnfocusCamera();
}

void HostDemoController::OnSeated() {
    m_seated = true;
    Engine::Log::Info("HostDemo: the crown sits");
    CheckEnd();
}

void HostDemoController::CheckEnd() {
    // m_finished keeps FinishScene to a single call, even if the zone reports empty again after
    // the end.
    if (m_finished || !m_seated || m_phase != Phase::Gone) return;
    m_finished = true;
    FinishScene();
}

}  // namespace App
