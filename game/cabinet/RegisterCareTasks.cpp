// The types of the bacteria, food, bad breath, saliva and braces treatments and the hit
// points they share.
#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "game/cabinet/BracketsTaskController.h"
#include "game/cabinet/GarbageTaskController.h"
#include "game/cabinet/Health.h"
#include "game/cabinet/MicrobesTaskController.h"
#include "game/cabinet/Register.h"
#include "game/cabinet/SalivaController.h"
#include "game/cabinet/SmellInMouthController.h"

namespace Velmora::DentistCabinet {

namespace {

template <class T, class A>
void Asset(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<A> T::*member, const char* what) {
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

template <class T>
void Sound(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<Engine::AudioClipAsset> T::*member) {
    Asset(builder, name, member, "sound");
}

template <class T>
void Picture(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<Engine::Sprite> T::*member) {
    Asset(builder, name, member, "sprite");
}

void RegisterBacteria(Engine::TypeRegistry& registry) {
    registry.Enum<ItemLockType>("ItemLockType", {{"Unlocked", 0}, {"Rewarded", 1}});
    auto pair = registry.Record<SpriteInstrumentPair>("SpriteInstrumentPair");
    Picture(pair, "sprite", &SpriteInstrumentPair::sprite);
    pair.Field("template", &SpriteInstrumentPair::template_).Field("lockType", &SpriteInstrumentPair::lockType);
    registry.Asset<MicrobeTaskStage>("MicrobeTaskStage").Field("pairs", &MicrobeTaskStage::pairs);
    registry.Component<Microbe>("Microbe").Base("Behaviour");
    registry.Component<MicrobeSpawner>("MicrobeSpawner")
        .Base("Behaviour")
        .Field("totalMicrobesToSpawn", &MicrobeSpawner::totalMicrobesToSpawn, 0);
    registry.Component<AntiMicrobeInstrument>("AntiMicrobeInstrument").Base("DraggableItem2D");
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
    registry.Component<MicrobeCountView>("MicrobeCountView")
        .Base("Behaviour")
        .Field("m_taskController", &MicrobeCountView::m_taskController)
        .Field("m_amountText", &MicrobeCountView::m_amountText)
        .Field("m_showNode", &MicrobeCountView::m_showNode)
        .Field("m_hideNode", &MicrobeCountView::m_hideNode);
    registry.Component<MicrobeBlastTaskController>("MicrobeBlastTaskController")
        .Base("DentistTaskController")
        .Field("m_spawner", &MicrobeBlastTaskController::m_spawner)
        .Field("m_showHolderNode", &MicrobeBlastTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &MicrobeBlastTaskController::m_hideHolderNode)
        .Field("m_microbeInstances", &MicrobeBlastTaskController::m_microbeInstances)
        .Field("m_currentMicrobeCount", &MicrobeBlastTaskController::m_currentMicrobeCount, 0)
        .Field("m_requiredMicrobeCount", &MicrobeBlastTaskController::m_requiredMicrobeCount, 0);
}

void RegisterFood(Engine::TypeRegistry& registry) {
    auto cleanable = registry.Component<CleanableItem>("CleanableItem");
    cleanable.Base("Behaviour")
        .Field("m_requiredSpeed", &CleanableItem::m_requiredSpeed, 0.1f)
        .Field("m_health", &CleanableItem::m_health)
        .Field("m_finishAnimationNode", &CleanableItem::m_finishAnimationNode);
    Sound(cleanable, "m_finishedSound", &CleanableItem::m_finishedSound);
    Sound(cleanable, "m_enterSound", &CleanableItem::m_enterSound);
    Sound(cleanable, "m_exitSound", &CleanableItem::m_exitSound);
    registry.Component<GarbageItem>("GarbageItem").Base("CleanableItem").Field("m_bindedTooth", &GarbageItem::m_bindedTooth);
    auto probe = registry.Component<Probe>("Probe");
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
    spray.Base("DraggableItem2D")
        .Field("m_particles", &Spray::m_particles)
        .Field("m_headCollider", &Spray::m_headCollider)
        .Field("m_headPressNode", &Spray::m_headPressNode)
        .Field("m_headReleaseNode", &Spray::m_headReleaseNode)
        .Field("m_volume", &Spray::m_volume, 0.5f);
    Sound(spray, "m_flushClip", &Spray::m_flushClip);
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
    Sound(view, "m_startDragBracket", &BracketView::m_startDragBracket);
    auto placeholder = registry.Component<BracketPlaceholder>("BracketPlaceholder");
    placeholder.Base("Behaviour")
        .Field("m_renderer", &BracketPlaceholder::m_renderer)
        .Field("m_initAnimationNode", &BracketPlaceholder::m_initAnimationNode)
        .Field("m_pingAnimationNode", &BracketPlaceholder::m_pingAnimationNode);
    Sound(placeholder, "m_putBracket", &BracketPlaceholder::m_putBracket);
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

}  // namespace

void RegisterCareTasks(Engine::TypeRegistry& registry) {
    RegisterBacteria(registry);
    RegisterFood(registry);
    RegisterBreath(registry);
    RegisterSaliva(registry);
    RegisterBraces(registry);
}

}  // namespace Velmora::DentistCabinet
