#pragma once
// How an item variant (an instrument skin, a waiting patient, a bracket kind) is opened:
// at once, or after a rewarded advert watched to its end. Any other stored value counts as
// Unlocked.
#include <cstdint>

namespace Velmora {

enum class ItemLockType : uint8_t { Unlocked = 0, Rewarded = 1 };

inline bool IsRewarded(ItemLockType lock) { return lock == ItemLockType::Rewarded; }

}  // namespace Velmora
