#pragma once
// The start-up hook "InitLocalization.Init" (after the first scene has loaded): installs the
// resources storage and makes the automatically chosen language ready, unless the static
// start-up switch is off or the sounds come from content bundles (whose hook installs its
// own storage).
namespace Vorn::Localization {

class InitLocalization {
public:
    static void Init();
};

}  // namespace Vorn::Localization
