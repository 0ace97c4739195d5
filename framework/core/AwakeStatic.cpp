/*
 * Stops the calling hook by exception, reading the switch at each call.
 */
#include "framework/core/AwakeStatic.h"

namespace Vorn {

void AwakeStatic::Done(const std::type_info& /*hook*/) {
    if (!enabled) throw SkipAwakeStatic();
}

}  // namespace Vorn
