/*
 * Creates the instance before storing, because OnHelperAwake resets the autoload flag.
 */
#include "framework/core/SceneSwitcher.h"

namespace Vorn {

void SceneSwitcher::SetScene(int32_t scene, bool autoLoad) {
    CheckAgent();
    previouslyScene = scene;
    autoload = autoLoad;
}

}  // namespace Vorn
