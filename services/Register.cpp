#include "services/Register.h"

#include "framework/core/ConstSettings.h"
#include "services/ApplicationInfo.h"

namespace Vorn {

void RegisterServices(Engine::TypeRegistry& /*registry*/) {
    ConstSettings::SetOwnListingSource([]() -> std::optional<ConstSettings::OwnListing> {
        const AppStore::ApplicationInfo* info = AppStore::ApplicationInfo::GetCurrent();
        if (!info) return std::nullopt;
        return ConstSettings::OwnListing{info->bundleId, info->trackId};
    });
}

}  // namespace Vorn
