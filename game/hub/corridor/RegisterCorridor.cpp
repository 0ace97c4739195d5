/*
 * Describes the corridor's components to the type registry and checks built scenes for content the
 * corridor code relies on. Registration also hooks up the check, so one call to
 * RegisterCorridorTypes does both. The check walks the given root entities, collects components by
 * type and compares them with each other, adding a problem for every broken rule instead of
 * stopping at the first.
 */
#include "game/hub/corridor/RegisterCorridor.h"

#include "engine/core/ContentChecker.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "game/hub/ContentQueries.h"
#include "game/scripting/ButtonBase.h"
#include "game/hub/corridor/Corridor.h"
#include "game/hub/corridor/CorridorHero.h"
#include "game/hub/corridor/CorridorObstacles.h"
#include "game/hub/corridor/CorridorScrolling.h"
#include "game/hub/corridor/TargetSearch.h"

// The strings are separate from the C++ names: renaming a member leaves its registered name as it
// is until it is changed here too. Members that are left out are filled by code, mostly in Awake
// or Start.
void RegisterCorridorTypes(Engine::TypeRegistry& registry) {
    registry.Enum<ObsType>("ObsType", {{"Wheelchair", 0}, {"WithNurse", 1}, {"Crutch", 2}});
    registry.Component<Corridor>("Corridor")
        .Base("BaseSceneController")
        .Field("ButtonUp", &Corridor::ButtonUp)
        .Field("ButtonDown", &Corridor::ButtonDown)
        .Field("Fader", &Corridor::Fader)
        .Field("Mimsy", &Corridor::Mimsy)
        .Field("ScrollingElements", &Corridor::ScrollingElements)
        .Field("liftPart", &Corridor::liftPart)
        .Field("MovingObstaclesContainer", &Corridor::MovingObstaclesContainer)
        .Field("StaticObstaclesContainer", &Corridor::StaticObstaclesContainer)
        .Field("LiftWaitingPoint", &Corridor::LiftWaitingPoint)
        .Field("LiftEnteredPoint", &Corridor::LiftEnteredPoint)
        .Field("LiftAnimatorLeft", &Corridor::LiftAnimatorLeft)
        .Field("LiftAnimatorRight", &Corridor::LiftAnimatorRight)
        .Field("ScrollingSpeed", &Corridor::ScrollingSpeed, 3.0f)
        .Field("LeftOffset", &Corridor::LeftOffset, 0.0f)
        .Field("WrapOverLap", &Corridor::WrapOverLap, 0.0f)
        .Field("LineCoordinates", &Corridor::LineCoordinates)
        .Field("CamPositions", &Corridor::CamPositions)
        .Field("Health", &Corridor::Health)
        .Field("SpawningX", &Corridor::SpawningX, 11.0f)
        .Field("DistanceToComplete", &Corridor::DistanceToComplete, 10.0f)
        .Field("SpawningRate", &Corridor::SpawningRate, 5.0f)
        .Field("LeftBorder", &Corridor::LeftBorder, -12.0f)
        .Field("_timerFillImage", &Corridor::_timerFillImage)
        .Field("MaxObstaclesToLoose", &Corridor::MaxObstaclesToLoose, 5)
        .Method("Back", &Corridor::Back);
    // The default is spelled as a std::string so that its type matches the member's rather than
    // being a character pointer.
    registry.Component<HitStop>("HitStop").Base("Behaviour").Field("m_hitState", &HitStop::m_hitState, std::string("Hit"));

    registry.Component<MimsysControllerCorridor>("MimsysControllerCorridor")
        .Base("Behaviour")
        .Field("AnimController", &MimsysControllerCorridor::AnimController)
        .Field("PositionController", &MimsysControllerCorridor::PositionController)
        .Field("Shadow", &MimsysControllerCorridor::Shadow)
        .Field("hearingPos", &MimsysControllerCorridor::hearingPos)
        .Field("hearingPosKatalka", &MimsysControllerCorridor::hearingPosKatalka)
        .Field("hearingPoskoleso", &MimsysControllerCorridor::hearingPoskoleso);
    registry.Component<MimsasBodyDetector>("MimsasBodyDetector").Base("Behaviour");
    registry.Component<Lift>("Lift")
        .Base("Behaviour")
        .Field("StageIndicator", &Lift::StageIndicator)
        .Field("DoorIndicator", &Lift::DoorIndicator);
    registry.Component<CorridorClock>("CorridorClock").Base("Behaviour").Field("m_PlusTime", &CorridorClock::m_PlusTime, 10);
    registry.Component<Corridor_ButtonSkip>("Corridor_ButtonSkip")
        .Base("Behaviour")
        .Field("img", &Corridor_ButtonSkip::img)
        .Field("but", &Corridor_ButtonSkip::but);

    registry.Component<TargetSearchController>("TargetSearchController")
        .Base("Behaviour")
        .Field("_searchpanel", &TargetSearchController::_searchpanel);
    // Registers no fields: the panel gathers its items from its children in Awake.
    registry.Component<TargetSearchPanel>("TargetSearchPanel").Base("Behaviour");
    // ImageOk is left out because the item finds its tick by name in Awake.
    registry.Component<TargetSearchPanelItem>("TargetSearchPanelItem")
        .Base("Behaviour")
        .Field("targetSearchObstacle", &TargetSearchPanelItem::targetSearchObstacle);
    // The matching Obstacle is not a field here; Awake takes it from the same entity.
    registry.Component<TargetSearchObstacle>("TargetSearchObstacle")
        .Base("Behaviour")
        .Field("sprite", &TargetSearchObstacle::sprite);

    // The defaults for type and speed repeat the initialisers in the class; keep the two in step.
    // The walking state, such as canMove and the current lane, belongs to the run and is not
    // registered.
    registry.Component<Obstacle>("Obstacle")
        .Base("Behaviour")
        .Field("StartYCoordinates", &Obstacle::StartYCoordinates)
        .Field("type", &Obstacle::type, ObsType::Wheelchair)
        .Field("speed", &Obstacle::speed, 1.5f);
    registry.Component<StaticObstacle>("StaticObstacle")
        .Base("Behaviour")
        .Field("StartYCoordinates", &StaticObstacle::StartYCoordinates);
    registry.Component<UnderCheck>("UnderCheck").Base("Behaviour");
    registry.Component<MainBodyDetector>("MainBodyDetector").Base("Behaviour");
    registry.Component<DoorState>("DoorState").Base("Behaviour");
    registry.Component<MovingObstaclesPool>("MovingObstaclesPool").Base("Behaviour");

    // The drag threshold is not offered as a field, since Start derives it from the screen height
    // and would overwrite it.
    registry.Component<InputController>("InputController")
        .Base("Behaviour")
        .Field("IsSwipe", &InputController::IsSwipe, true);
    // The corridor pointer is not registered; Start falls back to the shared corridor.
    registry.Component<ScrollingElement>("ScrollingElement")
        .Base("Behaviour")
        .Field("SpawningPoints", &ScrollingElement::SpawningPoints);
    // The camera is not registered either, so Start takes the main camera unless code has set
    // another. These defaults repeat the class's initialisers.
    registry.Component<ScrollAndParalax>("ScrollAndParalax")
        .Base("Behaviour")
        .Field("_paralaxSpeed", &ScrollAndParalax::_paralaxSpeed, 0.25f)
        .Field("_viewZone", &ScrollAndParalax::_viewZone, 0.5f)
        .Field("_spriteSize", &ScrollAndParalax::_spriteSize, 0.0f)
        .Field("_placeAtStart", &ScrollAndParalax::_placeAtStart, true)
        .Field("_scrolling", &ScrollAndParalax::_scrolling, true)
        .Field("_paralax", &ScrollAndParalax::_paralax, true);

    // Only hands over the function; the scenes are checked when the content checker calls it.
    Engine::AddBuiltContentCheck("Corridor", &CheckCorridorScenes);
}

// Adds to whatever problems already holds and never clears it. A scene with none of these
// components passes without a problem.
void CheckCorridorScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                         std::vector<Engine::DataError>& problems) {
    using Velmora::Reception::AllOf;
    // Captures by reference, which is fine because it is used only within this call. The middle
    // entry stays empty: the message itself names the object.
    auto problem = [&](const std::string& what) { problems.push_back({file, "", what}); };
    // Kept for the whole check, because the rules for passers-by, the target search and the clocks
    // need the corridors too.
    const auto corridors = AllOf<Corridor>(roots);
    for (Corridor* corridor : corridors) {
        if (corridor->ScrollingElements.size() < 3) problem("the corridor needs three scrolling pieces");
        // The null test comes first so that an empty slot is reported and not dereferenced.
        // ScrollingElement::Awake looks for its sprite under this same child name.
        for (auto& piece : corridor->ScrollingElements)
            if (piece == nullptr || piece->GetEntity().FindChild("BG_Main") == nullptr)
                problem("a corridor piece has no \"BG_Main\" sprite");
        // Lanes are used directly as indices, so lane 3 needs a fourth value; three values would
        // cover only indices 0 to 2.
        if (corridor->LineCoordinates.size() < 4) problem("the corridor's LineCoordinates need lanes 1 to 3 (four values)");
        if (corridor->CamPositions.size() < 4) problem("the corridor's CamPositions need lanes 1 to 3 (four values)");
        if (corridor->liftPart == nullptr) problem("the corridor has no lift piece");
    }
    // Covers every passer-by under the roots, whether or not a corridor's container holds it.
    for (Obstacle* obstacle : AllOf<Obstacle>(roots)) {
        const std::string name = "passer-by \"" + obstacle->GetEntity().GetName() + "\"";
        if (obstacle->StartYCoordinates.size() < 4) problem(name + " needs StartYCoordinates for lanes 1 to 3");
        // The floor carries things left, so a passer-by walking right drifts left by the
        // difference. With a floor at 3 and a walk at 1.5 it leaves at 1.5 a second; at 3 and 3 it
        // would hang in place, which is why equal speeds are reported too. With several corridors
        // each one is compared.
        for (Corridor* corridor : corridors)
            if (corridor->ScrollingSpeed <= obstacle->speed)
                problem(name + " walks at " + std::to_string(obstacle->speed) +
                        ", not slower than the floor: walking right it would never leave");
    }
    for (StaticObstacle* obstacle : AllOf<StaticObstacle>(roots))
        if (obstacle->StartYCoordinates.size() < 4)
            problem("static obstacle \"" + obstacle->GetEntity().GetName() + "\" needs StartYCoordinates for lanes 1 to 3");
    // These rules matter only where a target search exists; a corridor without one may hold fewer
    // passers-by.
    if (!AllOf<TargetSearchController>(roots).empty()) {
        size_t reserve = 0;
        // Counts direct children that carry an Obstacle and adds them up over all corridors. A
        // corridor without a container adds nothing.
        for (Corridor* corridor : corridors)
            if (Engine::Entity* pool = corridor->MovingObstaclesContainer.Get())
                for (Engine::Entity* child : pool->Children())
                    if (child->GetComponent<Obstacle>()) ++reserve;
        // Without a corridor the reserve is 0 as well, so the else keeps one cause from being
        // reported twice.
        if (corridors.empty()) problem("the target search has no corridor to search");
        else if (reserve < 3) problem("the target search needs at least three passers-by in the corridor's reserve");
    }
    if (!AllOf<CorridorClock>(roots).empty() && corridors.empty()) problem("a clock pick-up has no corridor to give time to");
    // The layers are the backdrop's direct children. Without any, ScrollAndParalax::Start only
    // logs a warning and stops scrolling, so the gap is easier to notice here.
    for (ScrollAndParalax* backdrop : AllOf<ScrollAndParalax>(roots))
        if (backdrop->GetEntity().ChildCount() == 0)
            problem("the parallax backdrop \"" + backdrop->GetEntity().GetName() + "\" has no layers");
}
