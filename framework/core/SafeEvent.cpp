#include "framework/core/SafeEvent.h"

#include "engine/core/Log.h"

namespace Vorn::detail {

void LogSafeEventFailure() {
    Engine::LogCurrentException("SafeEvent");
}

}  // namespace Vorn::detail
