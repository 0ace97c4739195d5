// The types of the bacteria, food, bad breath, saliva, braces, gum, filling and anaesthesia
// treatments and the hit points they share.
#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "game/cabinet/AnestesiaTaskController.h"
#include "game/cabinet/BracketsTaskController.h"
#include "game/cabinet/Caries.h"
#include "game/cabinet/GarbageTaskController.h"
#include "game/cabinet/Gingivitis.h"
#include "game/cabinet/InsertPlombsTaskController.h"
#include "game/cabinet/Health.h"
#include "game/cabinet/MicrobesTaskController.h"
#include "game/cabinet/Register.h"
#include "game/cabinet/SalivaController.h"
#include "game/cabinet/SmellInMouthController.h"

namespace Velmora::DentistCabinet {

namespace {

// Sits in an unnamed namespace, as AssetMember does in Register.cpp, so the two are separate
// functions and a change in how asset members are handled has to be made in both. The label has no
// default here; Sound and Picture supply it, and the treatments below go through them.
template <class T, class A>
void Asset(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<A> T::*member, const char* what) {
    // The lambdas keep the member pointer and not an object: target arrives with the read or write
    // itself, so one registration serves any number of objects of type T. The write context is
    // left unnamed because WriteAssetField needs nothing but the pointer, while the callback still
    // has to accept it.
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

// Fixes the asset type together with the label. A sprite member passed here by mistake fails to
// compile, whereas Asset on its own would take any shared pointer with any label.
template <class T>
void Sound(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<Engine::AudioClipAsset> T::*member) {
    Asset(builder, name, member, "sound");
}

// The same arrangement for Engine::Sprite. It serves the two records that show a picture for
// something the player can pick, SpriteInstrumentPair and BracketPair.
template <class T>
void Picture(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<Engine::Sprite> T::*member) {
    Asset(builder, name, member, "sprite");
}

// Called from the middle of RegisterBacteria, ahead of the two task controllers that have an
// m_spawner field. Inside, the order runs from part to whole: the mover, then Microbe with its
// m_mover, then the spawner with its m_microbeTemplates.
void RegisterMicrobes(Engine::TypeRegistry& registry) {
    // The impulse default is a vector, so its type is written out; its second component, 1.0, is
    // twice the first. The torque impulse and the speed threshold share the number 0.1 but are
    // separate settings, so change them one at a time.
    registry.Component<MicrobeMover>("MicrobeMover")
        .Base("Behaviour")
        .Field("m_rigidbody", &MicrobeMover::m_rigidbody)
        .Field("m_impulse", &MicrobeMover::m_impulse, Engine::Vector2{0.5f, 1.0f})
        .Field("m_torqueImpulse", &MicrobeMover::m_torqueImpulse, 0.1f)
        .Field("m_speedThreshold", &MicrobeMover::m_speedThreshold, 0.1f);
    // An ordinary hit and an outright kill are kept apart in the data: each has its own tag,
    // m_interactionTag and m_instaKillTag, and Kill and InstaKill are registered as two methods.
    // Anything that refers to one of them by name has to pick the right one.
    registry.Component<Microbe>("Microbe")
        .Base("Behaviour")
        .Field("m_rigidbody", &Microbe::m_rigidbody)
        .Field("m_collider", &Microbe::m_collider)
        .Field("m_mover", &Microbe::m_mover)
        .Field("m_interactionTag", &Microbe::m_interactionTag)
        .Field("m_instaKillTag", &Microbe::m_instaKillTag)
        .Field("m_health", &Microbe::m_health)
        .Field("m_shakingController", &Microbe::m_shakingController)
        .Field("m_skeleton", &Microbe::m_skeleton)
        .Field("m_renderers", &Microbe::m_renderers)
        .Field("m_canvases", &Microbe::m_canvases)
        .Field("m_skins", &Microbe::m_skins)
        .Field("m_idleAnimations", &Microbe::m_idleAnimations)
        .Field("m_hitAnimations", &Microbe::m_hitAnimations)
        .Field("m_deathAnimation", &Microbe::m_deathAnimation)
        .Field("m_microbeKillClipList", &Microbe::m_microbeKillClipList)
        .Field("m_microbeIdleClip", &Microbe::m_microbeIdleClip)
        .Field("m_particles", &Microbe::m_particles)
        .Method("Kill", &Microbe::Kill)
        .Method("InstaKill", &Microbe::InstaKill);
    // By default the limit on screen, 5, is 4 below the total of 9. The two are independent
    // fields, and the registration does not check how they relate, so look at both when tuning
    // either.
    registry.Component<MicrobeSpawner>("MicrobeSpawner")
        .Base("Behaviour")
        .Field("m_initializeOnCreate", &MicrobeSpawner::m_initializeOnCreate, false)
        .Field("m_parent", &MicrobeSpawner::m_parent)
        .Field("m_spawnBounds", &MicrobeSpawner::m_spawnBounds)
        .Field("m_maxMicrobesOnScreen", &MicrobeSpawner::m_maxMicrobesOnScreen, 5)
        .Field("m_totalMicrobesToSpawn", &MicrobeSpawner::m_totalMicrobesToSpawn, 9)
        .Field("m_microbeRespawnRate", &MicrobeSpawner::m_microbeRespawnRate, 2.5f)
        .Field("m_microbeTemplates", &MicrobeSpawner::m_microbeTemplates)
        .Field("m_microbeParticles", &MicrobeSpawner::m_microbeParticles)
        .Field("m_microbeOrders", &MicrobeSpawner::m_microbeOrders)
        .Method("StartSpawning", &MicrobeSpawner::StartSpawning)
        .Method("StopSpawning", &MicrobeSpawner::StopSpawning);
    auto instrument = registry.Component<AntiMicrobeInstrument>("AntiMicrobeInstrument");
    instrument.Base("DraggableItem2D")
        .Field("m_headProvider", &AntiMicrobeInstrument::m_headProvider)
        .Field("m_headCollider", &AntiMicrobeInstrument::m_headCollider)
        .Field("m_particles", &AntiMicrobeInstrument::m_particles)
        .Field("m_power", &AntiMicrobeInstrument::m_power, 0.25f);
    // Follows the chain as a separate statement because Sound takes the builder as an argument and
    // is not one of its methods. This is also why the builder has a name here and in the other
    // blocks that register a sound or picture.
    Sound(instrument, "_instrumentFXClip", &AntiMicrobeInstrument::_instrumentFXClip);
}

// Sets out the data from the inside out: a pair with sprite, template and lock, a stage that holds
// pairs, the microbes themselves, and then the controllers.
void RegisterBacteria(Engine::TypeRegistry& registry) {
    // BracketPair has a lockType field too. Its registration in RegisterBraces runs after this
    // one, so the enum is already in the registry by then and is not repeated there.
    registry.Enum<ItemLockType>("ItemLockType", {{"Unlocked", 0}, {"Rewarded", 1}});
    auto pair = registry.Record<SpriteInstrumentPair>("SpriteInstrumentPair");
    Picture(pair, "sprite", &SpriteInstrumentPair::sprite);
    // The one member here whose C++ name and registered name differ: template is a keyword in C++,
    // so the member carries a trailing underscore, while the data uses the plain word. Keep the
    // string as it is when touching the member.
    pair.Field("template", &SpriteInstrumentPair::template_).Field("lockType", &SpriteInstrumentPair::lockType);
    // A stage is a thin asset around its pairs. MicrobesTaskController has m_stages, so a change
    // to the pair record reaches the controller by way of this asset.
    registry.Asset<MicrobeTaskStage>("MicrobeTaskStage").Field("pairs", &MicrobeTaskStage::pairs);
    RegisterMicrobes(registry);
    registry.Component<MicrobesTaskController>("MicrobesTaskController")
        .Base("DentistTaskController")
        .Field("m_stages", &MicrobesTaskController::m_stages)
        .Field("m_shownPoint", &MicrobesTaskController::m_shownPoint)
        .Field("m_hiddenPoint", &MicrobesTaskController::m_hiddenPoint)
        .Field("m_spawner", &MicrobesTaskController::m_spawner)
        .Field("m_nextStagePhrase", &MicrobesTaskController::m_nextStagePhrase)
        .Field("_phrase", &MicrobesTaskController::_phrase)
        .Field("m_instrumentHolder", &MicrobesTaskController::m_instrumentHolder)
        .Field("m_showHolderNode", &MicrobesTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &MicrobesTaskController::m_hideHolderNode)
        .Method("InitTaskStarted", &MicrobesTaskController::InitTaskStarted);
    // The link runs one way: the view has m_taskController, while the fields listed for the
    // controller hold nothing that points back. A scene can therefore leave the view out without
    // touching the controller's entry.
    registry.Component<MicrobeCountView>("MicrobeCountView")
        .Base("Behaviour")
        .Field("m_taskController", &MicrobeCountView::m_taskController)
        .Field("m_amountText", &MicrobeCountView::m_amountText)
        .Field("m_showNode", &MicrobeCountView::m_showNode)
        .Field("m_hideNode", &MicrobeCountView::m_hideNode);
    // A second controller for microbes, with its own m_spawner but without stages or an instrument
    // holder. The running count is registered beside the required one, so data can preset it. Both
    // default to 0, which makes them equal until data or the running task changes one.
    registry.Component<MicrobeBlastTaskController>("MicrobeBlastTaskController")
        .Base("DentistTaskController")
        .Field("m_spawner", &MicrobeBlastTaskController::m_spawner)
        .Field("m_showHolderNode", &MicrobeBlastTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &MicrobeBlastTaskController::m_hideHolderNode)
        .Field("m_microbeInstances", &MicrobeBlastTaskController::m_microbeInstances)
        .Field("m_currentMicrobeCount", &MicrobeBlastTaskController::m_currentMicrobeCount, 0)
        .Field("m_requiredMicrobeCount", &MicrobeBlastTaskController::m_requiredMicrobeCount, 0);
}

// CleanableItem carries what food remains and caries items have in common, and the two types after
// it name it as their base. The probe and the task controller follow once the items are in.
void RegisterFood(Engine::TypeRegistry& registry) {
    auto cleanable = registry.Component<CleanableItem>("CleanableItem");
    cleanable.Base("Behaviour")
        .Field("m_requiredSpeed", &CleanableItem::m_requiredSpeed, 0.1f)
        .Field("m_health", &CleanableItem::m_health)
        .Field("m_finishAnimationNode", &CleanableItem::m_finishAnimationNode);
    // These three sounds are members of CleanableItem, so they are listed here once. GarbageItem
    // and CariesItem rely on the base entry for them, as they do for m_health and m_requiredSpeed.
    Sound(cleanable, "m_finishedSound", &CleanableItem::m_finishedSound);
    Sound(cleanable, "m_enterSound", &CleanableItem::m_enterSound);
    Sound(cleanable, "m_exitSound", &CleanableItem::m_exitSound);
    registry.Component<GarbageItem>("GarbageItem").Base("CleanableItem").Field("m_bindedTooth", &GarbageItem::m_bindedTooth);
    // Adds no field of its own, yet the entry is needed: without it the registry would not know
    // the name CariesItem, and data could not ask for one.
    registry.Component<CariesItem>("CariesItem").Base("CleanableItem");
    auto probe = registry.Component<Probe>("Probe");
    // The probe has two ends, so head providers and particles come in pairs, top and bottom, and a
    // change to one side usually needs its twin. The flip time, the flip parameters and the two
    // sounds below exist once and serve the whole tool.
    probe.Base("DraggableItem2D")
        .Field("m_topHeadProvider", &Probe::m_topHeadProvider)
        .Field("m_bottomHeadProvider", &Probe::m_bottomHeadProvider)
        .Field("m_flipTime", &Probe::m_flipTime, 0.5f)
        .Field("m_flipParams", &Probe::m_flipParams)
        .Field("m_topParticles", &Probe::m_topParticles)
        .Field("m_bottomParticles", &Probe::m_bottomParticles)
        .Method("Flip", &Probe::Flip);
    Sound(probe, "m_flipSound", &Probe::m_flipSound);
    Sound(probe, "m_scrubSound", &Probe::m_scrubSound);
    // The base is DentistTaskController and not TeethTaskController, so the holder nodes and
    // m_completeParticles have to be listed here. They share their names with the tooth
    // controllers' fields but are separate members, and edits there do not reach this one.
    registry.Component<GarbageTaskController>("GarbageTaskController")
        .Base("DentistTaskController")
        .Field("m_defaultAmount", &GarbageTaskController::m_defaultAmount, 0)
        .Field("m_garbageItems", &GarbageTaskController::m_garbageItems)
        .Field("m_completeParticles", &GarbageTaskController::m_completeParticles)
        .Field("m_helperDelay", &GarbageTaskController::m_helperDelay, 3.0f)
        .Field("m_defaultTemplate", &GarbageTaskController::m_defaultTemplate)
        .Field("m_key", &GarbageTaskController::m_key)
        .Field("m_instrumentHolderSpace", &GarbageTaskController::m_instrumentHolderSpace)
        .Field("m_showHolderNode", &GarbageTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &GarbageTaskController::m_hideHolderNode);
}

void RegisterBreath(Engine::TypeRegistry& registry) {
    registry.Component<SprayZone>("SprayZone")
        .Base("Behaviour")
        .Field("m_particles", &SprayZone::m_particles)
        .Field("m_anim", &SprayZone::m_anim)
        .Field("m_health", &SprayZone::m_health);
    auto spray = registry.Component<Spray>("Spray");
    // Pressing and releasing the head are two separate nodes, so both have to be filled in the
    // data. m_volume defaults to 0.5, as it does for Drill, but the two values are not linked.
    spray.Base("DraggableItem2D")
        .Field("m_particles", &Spray::m_particles)
        .Field("m_headCollider", &Spray::m_headCollider)
        .Field("m_headPressNode", &Spray::m_headPressNode)
        .Field("m_headReleaseNode", &Spray::m_headReleaseNode)
        .Field("m_volume", &Spray::m_volume, 0.5f);
    Sound(spray, "m_flushClip", &Spray::m_flushClip);
    // Registers its own m_defaultCount, with 3, because the one in TeethTaskController, with 0, is
    // not among its bases. The bar and its show and hide nodes repeat the names used by
    // YellowTeethController, again as separate members.
    registry.Component<SmellInMouthController>("SmellInMouthController")
        .Base("DentistTaskController")
        .Field("m_defaultCount", &SmellInMouthController::m_defaultCount, 3)
        .Field("m_template", &SmellInMouthController::m_template)
        .Field("m_spawnPositions", &SmellInMouthController::m_spawnPositions)
        .Field("m_helperDelay", &SmellInMouthController::m_helperDelay, 3.0f)
        .Field("m_instrumentHolderSpace", &SmellInMouthController::m_instrumentHolderSpace)
        .Field("m_showHolderNode", &SmellInMouthController::m_showHolderNode)
        .Field("m_hideHolderNode", &SmellInMouthController::m_hideHolderNode)
        .Field("m_defaultTemplate", &SmellInMouthController::m_defaultTemplate)
        .Field("m_key", &SmellInMouthController::m_key)
        .Field("m_bar", &SmellInMouthController::m_bar)
        .Field("m_showBarNode", &SmellInMouthController::m_showBarNode)
        .Field("m_hideBarNode", &SmellInMouthController::m_hideBarNode);
}

void RegisterSaliva(Engine::TypeRegistry& registry) {
    // -1 cannot be a position in a list that counts from 0, so the default of
    // m_defaultCollectIndex stays apart from 0, the first zone. There are two show and hide pairs,
    // and just one has Holder in its names; mixing them up would still compile, since the strings
    // are free text.
    registry.Component<SalivaController>("SalivaController")
        .Base("DentistTaskController")
        .Field("m_defaultCollectIndex", &SalivaController::m_defaultCollectIndex, -1)
        .Field("m_zones", &SalivaController::m_zones)
        .Field("m_showNode", &SalivaController::m_showNode)
        .Field("m_hideNode", &SalivaController::m_hideNode)
        .Field("m_helperDelay", &SalivaController::m_helperDelay, 3.0f)
        .Field("m_defaultTemplate", &SalivaController::m_defaultTemplate)
        .Field("m_key", &SalivaController::m_key)
        .Field("m_tubeHolderSpace", &SalivaController::m_tubeHolderSpace)
        .Field("m_showHolderNode", &SalivaController::m_showHolderNode)
        .Field("m_hideHolderNode", &SalivaController::m_hideHolderNode);
}

void RegisterBraces(Engine::TypeRegistry& registry) {
    // index is a stored value and not the pair's place in m_bracketPairs. Reordering the list in
    // the data leaves the numbers as they were, so anything that goes by index is unaffected and
    // anything that goes by position is not.
    auto pair = registry.Record<BracketPair>("BracketPair");
    pair.Field("lockType", &BracketPair::lockType).Field("index", &BracketPair::index);
    Picture(pair, "sprite", &BracketPair::sprite);
    auto item = registry.Component<BracketItem>("BracketItem");
    item.Base("DraggableItem2D").Field("m_renderer", &BracketItem::m_renderer);
    auto view = registry.Component<BracketView>("BracketView");
    view.Base("Behaviour")
        .Field("m_image", &BracketView::m_image)
        .Field("m_animationNode", &BracketView::m_animationNode)
        .Field("m_hideNode", &BracketView::m_hideNode);
    // The sound for starting a drag belongs to the view, while the one for putting a bracket in
    // place belongs to BracketPlaceholder below. Replacing the pair means editing two components.
    Sound(view, "m_startDragBracket", &BracketView::m_startDragBracket);
    auto placeholder = registry.Component<BracketPlaceholder>("BracketPlaceholder");
    placeholder.Base("Behaviour")
        .Field("m_renderer", &BracketPlaceholder::m_renderer)
        .Field("m_initAnimationNode", &BracketPlaceholder::m_initAnimationNode)
        .Field("m_pingAnimationNode", &BracketPlaceholder::m_pingAnimationNode);
    Sound(placeholder, "m_putBracket", &BracketPlaceholder::m_putBracket);
    // Brings together the three types above: a template for the views, one for the placeholders,
    // and m_bracketItem. m_loader has the same name as in TeethTaskController but must be listed
    // here, because this controller builds on DentistTaskController.
    registry.Component<BracketsTaskController>("BracketsTaskController")
        .Base("DentistTaskController")
        .Field("m_loader", &BracketsTaskController::m_loader)
        .Field("m_bracketPairs", &BracketsTaskController::m_bracketPairs)
        .Field("m_placeholderTemplate", &BracketsTaskController::m_placeholderTemplate)
        .Field("m_viewTemplate", &BracketsTaskController::m_viewTemplate)
        .Field("m_helperDelay", &BracketsTaskController::m_helperDelay, 4.0f)
        .Field("m_bracketItem", &BracketsTaskController::m_bracketItem)
        .Field("m_holder", &BracketsTaskController::m_holder)
        .Field("m_showNode", &BracketsTaskController::m_showNode)
        .Field("m_hideNode", &BracketsTaskController::m_hideNode)
        .Field("m_audioClip", &BracketsTaskController::m_audioClip)
        .Field("m_audioClipsDQ", &BracketsTaskController::m_audioClipsDQ);
}

// Two treatments share this function but not a base: gum spots build on DentistTaskController,
// while fillings build on TeethTaskController and so take over its loader, holder nodes and
// particles without listing them.
void RegisterGumsAndFillings(Engine::TypeRegistry& registry) {
    auto spot = registry.Component<Gingivitis>("Gingivitis");
    spot.Base("Behaviour")
        .Field("_nextGingivitis", &Gingivitis::_nextGingivitis)
        .Field("_tagTrigger", &Gingivitis::_tagTrigger)
        .Field("_stars", &Gingivitis::_stars)
        .Field("_spot", &Gingivitis::_spot)
        .Field("m_spotScale", &Gingivitis::m_spotScale, 0.45f)
        .Field("m_health", &Gingivitis::m_health)
        .Method("Reinitialize", &Gingivitis::Reinitialize);
    // Sound accepts a single shared pointer, and m_actionSounds is a list, so the reader and
    // writer are written out with the list versions of the asset functions. The lambdas capture
    // nothing because they name the member directly; a second list of this kind would need its own
    // pair.
    spot.Custom(
        "m_actionSounds",
        [](Gingivitis& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetListField(target.m_actionSounds, json, context, "sound");
        },
        [](const Gingivitis& target, Engine::WriteContext&) { return Engine::WriteAssetListField(target.m_actionSounds); });
    // The defaults allow a count from 3 to 5, with the maximum listed before the minimum. The
    // registration does not compare the two, so data has to keep m_minCountGingivitis at or below
    // m_maxCountGingivitis. m_maxAmountOnScreen is a third, separate number, also 3.
    registry.Component<GingivitisTaskController>("GingivitisTaskController")
        .Base("DentistTaskController")
        .Field("m_parent", &GingivitisTaskController::m_parent)
        .Field("m_points", &GingivitisTaskController::m_points)
        .Field("m_templates", &GingivitisTaskController::m_templates)
        .Field("m_maxAmountOnScreen", &GingivitisTaskController::m_maxAmountOnScreen, 3)
        .Field("m_respawnRate", &GingivitisTaskController::m_respawnRate, 0.0f)
        .Field("m_template", &GingivitisTaskController::m_template)
        .Field("m_starParticles", &GingivitisTaskController::m_starParticles)
        .Field("m_instrumentHolder", &GingivitisTaskController::m_instrumentHolder)
        .Field("m_showHolderNode", &GingivitisTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &GingivitisTaskController::m_hideHolderNode)
        .Field("m_maxCountGingivitis", &GingivitisTaskController::m_maxCountGingivitis, 5)
        .Field("m_minCountGingivitis", &GingivitisTaskController::m_minCountGingivitis, 3)
        .Method("HideHolder", &GingivitisTaskController::HideHolder);
    // Many names match BrokenTeethController, but the numbers are its own: the helper delay is 4.0
    // against 3.0 there, while fade time and fade amount are 0.5 in both. m_spacing, 2.0, matches
    // the black teeth and anaesthesia controllers without being linked to them.
    registry.Component<InsertPlombsTaskController>("InsertPlombsTaskController")
        .Base("TeethTaskController")
        .Field("m_patientAnimator", &InsertPlombsTaskController::m_patientAnimator)
        .Field("m_cameraAnimator", &InsertPlombsTaskController::m_cameraAnimator)
        .Field("m_plombTemplate", &InsertPlombsTaskController::m_plombTemplate)
        .Field("m_spacing", &InsertPlombsTaskController::m_spacing, 2.0f)
        .Field("m_plombSpace", &InsertPlombsTaskController::m_plombSpace)
        .Field("m_holderMoveTime", &InsertPlombsTaskController::m_holderMoveTime, 1.0f)
        .Field("m_holderMoveParams", &InsertPlombsTaskController::m_holderMoveParams)
        .Field("m_helperDelay", &InsertPlombsTaskController::m_helperDelay, 4.0f)
        .Field("m_helperRenderer", &InsertPlombsTaskController::m_helperRenderer)
        .Field("m_helperFadeTime", &InsertPlombsTaskController::m_helperFadeTime, 0.5f)
        .Field("m_helperFadeAmount", &InsertPlombsTaskController::m_helperFadeAmount, 0.5f)
        .Field("m_helperFadeParams", &InsertPlombsTaskController::m_helperFadeParams)
        .Field("m_clips", &InsertPlombsTaskController::m_clips)
        .Field("m_audioClip", &InsertPlombsTaskController::m_audioClip)
        .Field("m_isAllowedSound", &InsertPlombsTaskController::m_isAllowedSound, true);
}

void RegisterAnaesthesia(Engine::TypeRegistry& registry) {
    // Injector goes in before the controller that has m_defaultInjectorTemplate. MoveOutScreen is
    // registered as a method beside m_moveTime, so the move can be requested by name as well as
    // from C++.
    auto injector = registry.Component<Injector>("Injector");
    injector.Base("DraggableItem2D")
        .Field("m_receivable", &Injector::m_receivable)
        .Field("m_pushAnimNode", &Injector::m_pushAnimNode)
        .Field("m_moveTime", &Injector::m_moveTime, 0.5f)
        .Method("MoveOutScreen", &Injector::MoveOutScreen);
    Sound(injector, "m_injectedSound", &Injector::m_injectedSound);
    // m_toothState defaults to ToothState::Black, which is 4 in that enum, while BlackTeeth among
    // the task kinds is 1; data for this field needs the tooth state. The helper and pulsation
    // delays are both 4.0 but are set separately.
    registry.Component<AnestesiaTaskController>("AnestesiaTaskController")
        .Base("DentistTaskController")
        .Field("m_loader", &AnestesiaTaskController::m_loader)
        .Field("m_patientAnimator", &AnestesiaTaskController::m_patientAnimator)
        .Field("m_cameraAnimator", &AnestesiaTaskController::m_cameraAnimator)
        .Field("m_toothState", &AnestesiaTaskController::m_toothState, ToothState::Black)
        .Field("m_defaultInjectorTemplate", &AnestesiaTaskController::m_defaultInjectorTemplate)
        .Field("m_key", &AnestesiaTaskController::m_key)
        .Field("m_spacing", &AnestesiaTaskController::m_spacing, 2.0f)
        .Field("m_helperDelay", &AnestesiaTaskController::m_helperDelay, 4.0f)
        .Field("m_pulsationDelay", &AnestesiaTaskController::m_pulsationDelay, 4.0f)
        .Field("m_injectorHolder", &AnestesiaTaskController::m_injectorHolder)
        .Field("m_showHolderNode", &AnestesiaTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &AnestesiaTaskController::m_hideHolderNode)
        .Field("m_starsEffect", &AnestesiaTaskController::m_starsEffect)
        .Field("m_audioClips", &AnestesiaTaskController::m_audioClips)
        .Field("m_audioClipsQ", &AnestesiaTaskController::m_audioClipsQ);
}

}  // namespace

// Depends on RegisterCabinet for DentistTaskController and TeethTaskController, which are named as
// bases here but not registered here; Register calls this after it. A new treatment needs its own
// helper and a line in this list, since a helper that is not called registers nothing.
void RegisterCareTasks(Engine::TypeRegistry& registry) {
    RegisterBacteria(registry);
    RegisterFood(registry);
    RegisterBreath(registry);
    RegisterSaliva(registry);
    RegisterBraces(registry);
    RegisterGumsAndFillings(registry);
    RegisterAnaesthesia(registry);
}

}  // namespace Velmora::DentistCabinet
