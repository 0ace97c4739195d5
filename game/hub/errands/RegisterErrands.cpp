/*
 * Makes the components of the toilet, cooler, drinks machine and pharmacy errands known to the
 * type registry, and adds a check for the content that uses them. RegisterErrandGames gives each
 * component its name, base and fields, then hands CheckErrands over as a callback. CheckErrands
 * walks the entities it is given and collects a text wherever a list is empty or too short for its
 * errand. It does not stop at the first problem, so one run reports them all.
 */
#include "game/hub/errands/RegisterErrands.h"

#include <string>

#include "engine/core/ContentChecker.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "game/hub/HubFields.h"
#include "game/hub/errands/CoolerErrand.h"
#include "game/hub/errands/DrinksMachineErrand.h"
#include "game/hub/errands/PharmacyErrand.h"
#include "game/hub/errands/Toilet.h"
#include "game/hub/reception/PatientsReception.h"

namespace Velmora::Reception {

// Lists the errands index into must be long enough for them.
void CheckErrands(const std::string& file, const std::vector<Engine::Entity*>& roots, std::vector<Engine::DataError>& problems) {
    // Capturing by reference holds because the lambda is used only inside this call. Reports are
    // appended, so entries already in problems stay.
    auto problem = [&](const std::string& text) { problems.push_back({file, "", text}); };
    // The three tests are independent: a toilet with neither route nor a template gives three
    // entries. Only emptiness is tested, so a route made of null points passes.
    for (WCController* toilet : AllOf<WCController>(roots)) {
        if (toilet->m_wayPoints.empty()) problem("the toilet's entry route (m_wayPoints) has no points");
        if (toilet->m_wayEndPoints.empty()) problem("the toilet's route inside (m_wayEndPoints) has no points");
        if (!toilet->m_wcPatientTemplate) problem("the toilet has no visitor template");
    }
    // Without m_waterAnim the animation list is not looked at, so an empty one passes. With it
    // set, two entries are reported and three or more pass.
    for (CoolerMiniGameController* cooler : AllOf<CoolerMiniGameController>(roots))
        if (cooler->m_waterAnim && cooler->m_animations.size() < 3)
            problem("the water cooler needs three animations (idle, pouring, poured), it has " +
                    std::to_string(cooler->m_animations.size()));
    for (DrinksMachineController* machine : AllOf<DrinksMachineController>(roots)) {
        if (machine->m_boutles.empty()) problem("the drinks machine has no bottles");
        // Button numbers start at 1, not 0. With four bottles, 1 to 4 pass while 0 and 5 are
        // reported. With no bottles the upper limit is 0, so every button that is set gets
        // reported on top of the empty list.
        for (const auto& button : machine->m_buttons)
            if (button && (button->_index < 1 || button->_index > static_cast<int>(machine->m_boutles.size())))
                problem("the drinks machine's button " + std::to_string(button->_index) + " drops no bottle");
    }
    for (PharmacyGameController* pharmacy : AllOf<PharmacyGameController>(roots)) {
        const size_t boxes = pharmacy->m_listPillows.size();
        // Each delivery takes a box off the shelf, so three requests use up three boxes. With two,
        // the third ChooseTask finds the shelf empty, logs an error and ends the errand. Null
        // slots count as boxes here.
        if (boxes < static_cast<size_t>(PharmacyGameController::kRequests))
            problem("the pharmacy shelf needs at least three boxes, it has " + std::to_string(boxes));
        // With five boxes and three outlines, positions 3 and 4, counted from 0, would get a null
        // outline from ChooseTask. Extra outlines are not reported.
        if (pharmacy->m_strokeTemplates.size() < boxes)
            problem("the pharmacy has " + std::to_string(pharmacy->m_strokeTemplates.size()) + " hint outlines for " +
                    std::to_string(boxes) + " boxes");
    }
}

void RegisterErrandGames(Engine::TypeRegistry& registry) {
    // The compiler checks the member pointer but not the string beside it, so a misspelt name
    // still builds. The builder is kept in a variable because AssetMember needs it for the clip.
    auto visitor = registry.Component<WCPatients>("WCPatients")
                       .Base("Behaviour")
                       .Field("m_defaultPerson", &WCPatients::m_defaultPerson, PersonType::china)
                       .Field("m_skinsBuilder", &WCPatients::m_skinsBuilder)
                       .Field("m_animator", &WCPatients::m_animator)
                       .Field("m_idleWCNode", &WCPatients::m_idleWCNode)
                       .Field("m_walkNode", &WCPatients::m_walkNode)
                       .Field("m_actionNode", &WCPatients::m_actionNode)
                       .Field("m_clickSoundNode", &WCPatients::m_clickSoundNode)
                       .Field("m_dutation", &WCPatients::m_dutation, 1.5f)
                       .Field("m_newOrder", &WCPatients::m_newOrder, 4)
                       .Field("m_oldOrder", &WCPatients::m_oldOrder, 15);
    AssetMember(visitor, "m_stepClip", &WCPatients::m_stepClip, "sound");
    // The hub keeps its toilet as a ToiletErrandBase, the same base that is named here.
    registry.Component<WCController>("WCController")
        .Base("ToiletErrandBase")
        .Field("m_wcPatientTemplate", &WCController::m_wcPatientTemplate)
        .Field("m_openDoor", &WCController::m_openDoor)
        .Field("m_wayPoints", &WCController::m_wayPoints)
        .Field("m_wayEndPoints", &WCController::m_wayEndPoints)
        .Field("m_wcMiniGameSound", &WCController::m_wcMiniGameSound)
        .Field("m_patientPhraseNode", &WCController::m_patientPhraseNode);

    registry.Component<CoolerButton>("CoolerButton")
        .Base("Behaviour")
        .Field("OnButtonUp", &CoolerButton::OnButtonUp)
        .Field("_offState", &CoolerButton::_offState)
        .Field("_onState", &CoolerButton::_onState)
        .Field("_pulsationButton", &CoolerButton::_pulsationButton);
    registry.Component<WaterGlass>("WaterGlass").Base("DragableObject");
    registry.Component<GlassHolder>("GlassHolder")
        .Base("Behaviour")
        .Field("m_glass", &GlassHolder::m_glass)
        .Field("m_glassPulsation", &GlassHolder::m_glassPulsation)
        .Field("m_soundNode", &GlassHolder::m_soundNode);
    // The order of m_animations matters as well as its length: idle, pouring, poured. CheckErrands
    // sees only the length.
    auto cooler = registry.Component<CoolerMiniGameController>("CoolerMiniGameController")
                      .Base("MiniGameTaskController")
                      .Field("m_button", &CoolerMiniGameController::m_button)
                      .Field("m_blocker", &CoolerMiniGameController::m_blocker)
                      .Field("m_scaleStartNode", &CoolerMiniGameController::m_scaleStartNode)
                      .Field("m_scaleEndNode", &CoolerMiniGameController::m_scaleEndNode)
                      .Field("m_glassStroke", &CoolerMiniGameController::m_glassStroke)
                      .Field("m_glass", &CoolerMiniGameController::m_glass)
                      .Field("m_glassPos", &CoolerMiniGameController::m_glassPos)
                      .Field("m_waterAnim", &CoolerMiniGameController::m_waterAnim)
                      .Field("m_animations", &CoolerMiniGameController::m_animations);
    AssetMember(cooler, "m_waterClip", &CoolerMiniGameController::m_waterClip, "sound");
    AssetMember(cooler, "m_endClip", &CoolerMiniGameController::m_endClip, "sound");

    // The bottle number is stored on each button as _index, so shortening m_boutles can leave an
    // untouched button pointing past the end.
    auto machine = registry.Component<DrinksMachineController>("DrinksMachineController")
                       .Base("DrinksMachineBase")
                       .Field("m_blocker", &DrinksMachineController::m_blocker)
                       .Field("m_scaleNode", &DrinksMachineController::m_scaleNode)
                       .Field("m_scaleEndNode", &DrinksMachineController::m_scaleEndNode)
                       .Field("m_buttons", &DrinksMachineController::m_buttons)
                       .Field("m_boutles", &DrinksMachineController::m_boutles)
                       .Field("m_taskImage", &DrinksMachineController::m_taskImage);
    AssetMember(machine, "m_clipFoodOut", &DrinksMachineController::m_clipFoodOut, "sound");
    AssetMember(machine, "m_clipFoodOnScreen", &DrinksMachineController::m_clipFoodOnScreen, "sound");
    AssetMember(machine, "m_endClip", &DrinksMachineController::m_endClip, "sound");
    auto coin = registry.Component<SodaMachineScenarie>("SodaMachineScenarie")
                    .Base("Behaviour")
                    .Field("OnComplete", &SodaMachineScenarie::OnComplete)
                    .Field("OnFailed", &SodaMachineScenarie::OnFailed)
                    .Field("_window", &SodaMachineScenarie::_window)
                    .Field("_scene", &SodaMachineScenarie::_scene)
                    .Field("_coin", &SodaMachineScenarie::_coin)
                    .Field("_coinHolder", &SodaMachineScenarie::_coinHolder)
                    .Field("_drinksMashine", &SodaMachineScenarie::_drinksMashine);
    AssetMember(coin, "_clip", &SodaMachineScenarie::_clip, "sound");

    // The sprite is not listed because Awake fetches it from the box's own entity. Nor is the
    // active flag, which starts true and is cleared on delivery.
    registry.Component<ButtonPharmarcy>("ButtonPharmarcy")
        .Base("DragableObject")
        .Field("m_index", &ButtonPharmarcy::m_index, 0)
        .Field("m_soundNode", &ButtonPharmarcy::m_soundNode);
    registry.Component<StrokePharmacy>("StrokePharmacy")
        .Base("Behaviour")
        .Field("m_pulsation", &StrokePharmacy::m_pulsation)
        .Field("m_index", &StrokePharmacy::m_index, 0)
        .Method("PlayEffect", &StrokePharmacy::PlayEffect);
    // m_listPillows and m_strokeTemplates must be filled in the same order, since ChooseTask uses
    // one index for both and does not look at m_index. The 0.5f repeats the initial value in the
    // class, so change the two together.
    auto pharmacy = registry.Component<PharmacyGameController>("PharmacyGameController")
                        .Base("MiniGameTaskController")
                        .Field("m_blocker", &PharmacyGameController::m_blocker)
                        .Field("m_scaleNode", &PharmacyGameController::m_scaleNode)
                        .Field("m_hand", &PharmacyGameController::m_hand)
                        .Field("m_starsParticle", &PharmacyGameController::m_starsParticle)
                        .Field("m_clientMessage", &PharmacyGameController::m_clientMessage)
                        .Field("m_spriteMessage", &PharmacyGameController::m_spriteMessage)
                        .Field("m_listPillows", &PharmacyGameController::m_listPillows)
                        .Field("m_strokeTemplates", &PharmacyGameController::m_strokeTemplates)
                        .Field("m_animationTime", &PharmacyGameController::m_animationTime, 0.5f)
                        .Field("m_sound", &PharmacyGameController::m_sound);
    AssetMember(pharmacy, "m_clipGiveMedicine", &PharmacyGameController::m_clipGiveMedicine, "sound");
    AssetMember(pharmacy, "m_endClip", &PharmacyGameController::m_endClip, "sound");

    // Only the function's address is handed over, so nothing is checked during registration
    // itself.
    Engine::AddBuiltContentCheck("Velmora.Reception.Errands", &CheckErrands);
}

}  // namespace Velmora::Reception
