/*
 * Describes the scene library to the type registry by name: enum values, components with their
 * base, fields and callable methods. It then connects the library to the key listener and the
 * start-up phase. The nested Register calls run at once, while the hook bodies are only stored
 * here and run in their phase.
 */
#include "framework/scenes/Register.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/KeyListener.h"
#include "framework/scenes/BundleWidgets.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/scenes/InitLocalization.h"
#include "framework/scenes/LanguageWidgets.h"
#include "framework/scenes/LocalizationBundles.h"
#include "framework/scenes/LoadingWidgets.h"
#include "framework/scenes/NoInternetPlug.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneSwitchComponents.h"
#include "framework/scenes/Scenes.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/scenes/SleeplessSceneOffer.h"

namespace Vorn::SceneManagement {

void Register(Engine::TypeRegistry& registry) {
    // The numbers are written out because they have a gap: 7 is followed by 9. Closing it would
    // shift every later scene, so "ToothScanner" must stay 9.
    registry.Enum<Scenes>("Scenes", {{"None", 0},
                                     {"MainMenu", 1},
                                     {"NewDentistCabinet", 2},
                                     {"DentistsCabinetPatients", 3},
                                     {"RateMeScene", 4},
                                     {"Reception", 5},
                                     {"Map", 6},
                                     {"SuitCase_1_Collect", 7},
                                     {"ToothScanner", 9},
                                     {"BrushingTeeth", 10},
                                     {"ProductsSorter", 11},
                                     {"SearchMicrobe", 12},
                                     {"XRayDifferences", 13},
                                     {"MicrobePharmacy", 14},
                                     {"PatientsReception", 15},
                                     {"MicrobeHunting", 16},
                                     {"MicrobeHunting_CutScene", 17},
                                     {"MicrobeHunting_CompleteCutscene", 18}});
    // Skipped, value 0, is also what the offers of managed bundles reply to every transition.
    registry.Enum<OfferReply>("OfferReply", {{"Skipped", 0}, {"ShownNoAds", 1}, {"ShowWithAds", 2}});

    registry.Component<ServiceFade>("ServiceFade").Base("Behaviour");
    // Two classes share the name ServiceFade in different namespaces, so this one is registered
    // under a qualified name and refers to the other as its base by the plain name.
    registry.Component<Linker::ServiceFade>("Vorn.Linker.ServiceFade").Base("ServiceFade");
    registry.Component<LoadingIndicator>("LoadingIndicator").Base("Behaviour").Field("indicator", &LoadingIndicator::indicator);
    registry.Component<LoadingPercent>("LoadingPercent").Base("Behaviour").Field("percent_field", &LoadingPercent::percent_field);
    registry.Component<LoadingProgressRect>("LoadingProgressRect").Base("Behaviour");

    // Click is overloaded; the cast selects the version without arguments, as the bare name would
    // not tell the compiler which one to take.
    registry.Component<GoToSceneButton>("GoToSceneButton")
        .Base("PointerClickBase")
        .Field("safeTarget", &GoToSceneButton::safeTarget)
        .Field("resetGameMode", &GoToSceneButton::resetGameMode, false)
        .Field("target", &GoToSceneButton::target, Scenes::None)
        .Method("Click", static_cast<void (GoToSceneButton::*)()>(&GoToSceneButton::Click));
    registry.Component<SwitchBackToScene>("SwitchBackToScene")
        .Base("Behaviour")
        .Field("sceneName", &SwitchBackToScene::sceneName)
        .Field("target_scene", &SwitchBackToScene::target_scene, Scenes::None);
    // The false given for forAssetBundlesOnly repeats the initializer in the class, so change both
    // together.
    registry.Component<Utility::NoInternetPlug>("NoInternetPlug")
        .Base("Behaviour")
        .Field("plug", &Utility::NoInternetPlug::plug)
        .Field("forAssetBundlesOnly", &Utility::NoInternetPlug::forAssetBundlesOnly, false);

    SceneLoaderBase::InitializeSceneOffer<SleeplessSceneOffer>(registry);

    // Keys are not heard while a transition runs.
    KeyListener::isLoadingLevel = [] { return SceneLoaderBase::IsLoadingLevel(); };
    // The lambda defers StaticAwake until a scene is loaded; calling it directly would run it
    // during registration.
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "SceneLoaderBase.StaticAwake", [] { SceneLoaderBase::StaticAwake(); });
    AssetBundles::RegisterBundles(registry);
    Localization::RegisterLanguageWidgets(registry);
    AssetBundles::RegisterBundleWidgets(registry);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "InitLocalization.Init", [] { Localization::InitLocalization::Init(); });
    // The hook is named after LocalizationBundlesStorage but calls the class LocalizationBundles,
    // so search for both names when tracing start-up.
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "LocalizationBundlesStorage.Init", [] { AssetBundles::LocalizationBundles::Init(); });
}

}  // namespace Vorn::SceneManagement
