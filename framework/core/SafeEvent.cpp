/*
 * Passes the exception being handled to CatchedException, outside the template header.
 */
#include "framework/core/SafeEvent.h"

#include "framework/core/CatchedException.h"

namespace Vorn::detail {

void LogSafeEventFailure() { CatchedException::LogCurrent("SafeEvent"); }

}  // namespace Vorn::detail
