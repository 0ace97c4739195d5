#pragma once
// The gold purse, kept in the preference store under "Gold". Writes only ever raise it;
// PurchaseGold is the one way down.
#include <functional>

#include "framework/core/SafeEvent.h"

namespace Velmora {

class Wallet {
public:
    Wallet() = delete;

    static int Gold();
    // Stores `gold` only when it is above the stored gold, then raises OnMoneyChanged. Callers
    // that credit write the stored gold plus their amount.
    static void SetGold(int gold);
    static void PurchaseGold(int price, const std::function<void()>& onSucces = {}, const std::function<void()>& onFail = {});

    static inline Vorn::SafeEvent<void()> OnMoneyChanged;
};

}  // namespace Velmora
