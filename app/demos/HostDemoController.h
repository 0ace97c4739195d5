#pragma once
// The host demo's scene controller. A host walks in to its spot, says its line with a moving
// mouth and walks out past a second walker, the two sorted by depth as they pass; while the
// crown is held the camera closes in on it; after `m_idleForRing` seconds without a touch a
// ring marks the socket until the next touch; a window resize re-places the anchored tray and
// refits the backdrop. The scene ends once the crown sits and the host has left.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/CameraFocusAnimator.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/CameraSpaceSprite.h"
#include "game/foundation/Character.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/PatientLipsingController.h"
#include "game/foundation/PersonSkeletonAnimator.h"
#include "game/foundation/ReceiveZone2D.h"

namespace App {

class HostDemoController : public Velmora::BaseSceneController {
public:
    Engine::Ref<::Character> m_host;
    Engine::Ref<::PersonSkeletonAnimator> m_hostAnimator;
    Engine::Ref<::PatientLipsingController> m_hostLips;
    Engine::Ref<::Character> m_walker;
    std::string m_hostSpot = "HostSpot", m_hostExit = "HostExit", m_walkerSpot = "WalkerSpot";
    std::string m_phrase = "HostDemoHello";             // the voice, by sound name
    std::string m_phraseCues = "Characters/DemoHost/HostDemoHello";  // its lip-sync cues
    Engine::Ref<Velmora::CameraFocusAnimator> m_cameraFocus;
    float m_zoomedSize = 4.2f;
    Engine::Ref<Velmora::DraggableItem2D> m_crown;
    Engine::Ref<Velmora::ReceiveZone2D> m_zone;
    float m_idleForRing = 3.0f;
    std::vector<Engine::Ref<Velmora::CameraSpacePosition>> m_anchored;
    std::vector<Engine::Ref<Velmora::CameraSpaceSprite>> m_fitted;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Phase { WalkIn, Speak, Leave, Gone };
    void OnPicked();
    void OnReleased();
    void OnSeated();
    void CheckEnd();
    void WatchIdle();
    void WatchScreen();
    void WatchPassing();

    Phase m_phase = Phase::WalkIn;
    bool m_seated = false, m_finished = false, m_passed = false;
    float m_idle = 0.0f;
    int m_ring = -1;
    int m_width = 0, m_height = 0;
};

}  // namespace App
