/*
 * Gives demo scenes a panel that slides in, a zone that shows whether something is inside it, and
 * an object that plays its sound when tapped. The components react to engine callbacks and work on
 * their own entity's transform, renderer or audio source. RegisterDemoTypes makes them and the
 * demo scene controllers known to the type registry, and Boot calls it before any scene is loaded.
 */
#include "app/demos/DemoComponents.h"

#include <algorithm>

#include "app/demos/DragDemoController.h"
#include "app/demos/HostDemoController.h"
#include "app/demos/WidgetsDemoController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace App {

// The place set in the scene is the end of the slide: with y = 1 and the default offset of 6, the
// panel jumps to y = 7 and moves back to 1. It must be read before the jump, or the offset would
// become part of the goal.
void DemoPanelIntro::Start() {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 place = transform.LocalPosition();
    transform.SetLocalPosition(place + fromOffset);
    // A negative duration is taken as 0.
    Engine::Tweens::LocalMove(transform, place, std::max(duration, 0.0f))
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self = Engine::Ref<DemoPanelIntro>(this), &transform] {
            // The tween lives with the transform; this component may have gone alone.
            if (!self) return;
            // Set before the punch settings are looked at, so HasArrived() turns true for a panel
            // that does not punch as well.
            self->arrived_ = true;
            const float every = self->punchEvery;
            // Written as a negated test so that NaN, like zero and negative values, means no
            // punching.
            if (!(every > 0.0f)) return;
            // The pause follows the punch inside the sequence, so the time from one punch to the
            // next is the punch's own length plus punchEvery.
            Engine::Tweens::NewSequence()
                .Append(Engine::Tweens::PunchScale(transform, self->punch, 0.5f, 8, 0.8f))
                .AppendInterval(every)
                .SetLoops(-1)
                .SetTarget(&transform);
        });
}

// The count of bodies inside starts again from zero, while entered_ keeps its total across
// disabling and enabling.
void DemoTriggerZone::OnEnable() {
    occupants_ = 0;
    Show();
}

void DemoTriggerZone::OnTriggerEnter2D(Engine::Collider2D&) {
    ++occupants_;
    ++entered_;
    Show();
}

void DemoTriggerZone::OnTriggerExit2D(Engine::Collider2D&) {
    // A body counted before a reset may still report its exit. Without the floor the count would
    // go to -1, and the next body to enter would bring it to 0 and leave the zone in its idle
    // colour.
    occupants_ = std::max(occupants_ - 1, 0);
    Show();
}

// Takes the colour from the count, so call it after each change. With two bodies inside, one
// leaving keeps the occupied colour. An entity without a renderer still counts.
void DemoTriggerZone::Show() {
    if (auto* renderer = GetEntity().GetComponent<Engine::SpriteRenderer>())
        renderer->SetColor(occupants_ > 0 ? occupiedColor : idleColor);
}

void DemoTapToPlay::OnMouseUpAsButton() {
    auto* source = GetEntity().GetComponent<Engine::AudioSource>();
    // Returns before the punch too, so without an AudioSource a tap shows no motion.
    if (!source) {
        Engine::Log::Warning("DemoTapToPlay: '" + GetEntity().GetName() + "' has no AudioSource to play");
        return;
    }
    source->Play();
    Engine::Tweens::Kill(&GetTransform(), true);  // a punch in progress ends at the rest size first
    // The transform is named as the target so that the Kill above finds this punch at the next
    // tap.
    Engine::Tweens::PunchScale(GetTransform(), {0.2f, 0.2f, 0.0f}, 0.4f).SetTarget(&GetTransform());
}

// The strings are the names the registry knows types and members by; renaming a C++ member does
// not change them. The bases are given by name as well and are not registered here; Boot runs
// RegisterAllTypes first.
void RegisterDemoTypes(Engine::TypeRegistry& registry) {
    registry.Component<DemoPanelIntro>("DemoPanelIntro")
        .Base("Behaviour")
        .Field("fromOffset", &DemoPanelIntro::fromOffset)
        .Field("duration", &DemoPanelIntro::duration)
        .Field("punch", &DemoPanelIntro::punch)
        .Field("punchEvery", &DemoPanelIntro::punchEvery);
    // The two colours are registered, but the counters are not: they are run-time state.
    registry.Component<DemoTriggerZone>("DemoTriggerZone")
        .Base("Behaviour")
        .Field("idleColor", &DemoTriggerZone::idleColor)
        .Field("occupiedColor", &DemoTriggerZone::occupiedColor);
    registry.Component<DemoTapToPlay>("DemoTapToPlay").Base("Behaviour");
    registry.Component<DragDemoController>("DragDemoController")
        .Base("BaseSceneController")
        .Field("m_zone", &DragDemoController::m_zone);
    registry.Component<HostDemoController>("HostDemoController")
        .Base("BaseSceneController")
        .Field("m_host", &HostDemoController::m_host)
        .Field("m_hostAnimator", &HostDemoController::m_hostAnimator)
        .Field("m_hostLips", &HostDemoController::m_hostLips)
        .Field("m_walker", &HostDemoController::m_walker)
        .Field("m_hostSpot", &HostDemoController::m_hostSpot, std::string("HostSpot"))
        .Field("m_hostExit", &HostDemoController::m_hostExit, std::string("HostExit"))
        .Field("m_walkerSpot", &HostDemoController::m_walkerSpot, std::string("WalkerSpot"))
        .Field("m_phrase", &HostDemoController::m_phrase, std::string("HostDemoHello"))
        .Field("m_phraseCues", &HostDemoController::m_phraseCues, std::string("Characters/DemoHost/HostDemoHello"))
        .Field("m_cameraFocus", &HostDemoController::m_cameraFocus)
        .Field("m_zoomedSize", &HostDemoController::m_zoomedSize, 4.2f)
        .Field("m_crown", &HostDemoController::m_crown)
        .Field("m_zone", &HostDemoController::m_zone)
        .Field("m_idleForRing", &HostDemoController::m_idleForRing, 3.0f)
        .Field("m_anchored", &HostDemoController::m_anchored)
        .Field("m_fitted", &HostDemoController::m_fitted);
    // Besides its fields, this controller registers four methods by name.
    registry.Component<WidgetsDemoController>("WidgetsDemoController")
        .Base("BaseSceneController")
        .Field("m_panel", &WidgetsDemoController::m_panel)
        .Field("m_bar", &WidgetsDemoController::m_bar)
        .Field("m_list", &WidgetsDemoController::m_list)
        .Field("m_strip", &WidgetsDemoController::m_strip)
        .Field("m_pulses", &WidgetsDemoController::m_pulses)
        .Field("m_status", &WidgetsDemoController::m_status)
        .Field("m_itemNames", &WidgetsDemoController::m_itemNames)
        .Field("m_itemSprites", &WidgetsDemoController::m_itemSprites)
        .Method("TogglePanel", &WidgetsDemoController::TogglePanel)
        .Method("ShowPopup", &WidgetsDemoController::ShowPopup)
        .Method("FillBar", &WidgetsDemoController::FillBar)
        .Method("Done", &WidgetsDemoController::Done);
}

}  // namespace App
