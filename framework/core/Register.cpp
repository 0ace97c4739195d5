#include "framework/core/Register.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/RegisterCoreServices.h"
#include "framework/core/RegisterViews.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettingsData.h"

namespace Vorn {

void Register(Engine::TypeRegistry& registry) {
    RegisterSettingsTypes(registry);
    registry.Enum<Utility::VornDebug>("VornDebug", {{"Game", 0}, {"ADS", 1}, {"Audio", 2}, {"Analytics", 3},
                                                    {"AssetBundles", 4}, {"SceneLoader", 6}, {"Localization", 7}});
    registry.FlagEnum<ADS::AdTypeFlags>("AdTypeFlags", {{"None", 0}, {"Small", 1}, {"Interstitial", 2}, {"Rewarded", 4},
                                                        {"Native", 8}, {"MediumRectangle", 16}, {"Everything", 31}});
    registry.Enum<AnalyticsEvents>("AnalyticsEvents",
                                   {{"StartApplication", 0}, {"CloseApplication", 1}, {"LogScreen", 2}, {"Promo", 3},
                                    {"VersionApplication", 4}, {"Custom", 7}, {"LevelComplete", 10},
                                    {"DownloadFromServer", 11}, {"Notification", 12}});
    registry.Component<ServiceCanvasInfo>("ServiceCanvasInfo")
        .Base("Component")
        .Field("sortingOrder", &ServiceCanvasInfo::sortingOrder, ServiceCanvasInfo::kSortingOrder)
        .Field("screenOverlay", &ServiceCanvasInfo::screenOverlay, true);
    RegisterCoreServices(registry);
    RegisterViewTypes(registry);
}

}  // namespace Vorn
