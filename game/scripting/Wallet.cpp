/*
 * Keeps the gold balance in the preferences; each change is written, queued for saving and then
 * announced.
 */
#include "game/scripting/Wallet.h"

#include "engine/core/Prefs.h"
#include "framework/core/NextFrameCall.h"

namespace Velmora {

namespace {
constexpr const char* kGoldKey = "Gold";
}

int Wallet::Gold() { return Engine::Prefs::GetInt(kGoldKey, 0); }

void Wallet::SetGold(int gold) {
    // This can only raise the balance; PurchaseGold writes the key directly to lower it.
    if (gold <= Gold()) return;
    Engine::Prefs::SetInt(kGoldKey, gold);
    Vorn::NextFrameCall::SavePrefs();
    OnMoneyChanged.Invoke();
}

void Wallet::PurchaseGold(int price, const std::function<void()>& onSucces, const std::function<void()>& onFail) {
    const int gold = Gold();
    // An exact balance is enough: 100 gold at a price of 100 leaves 0.
    if (gold < price) {
        if (onFail) onFail();
        return;
    }
    Engine::Prefs::SetInt(kGoldKey, gold - price);
    Vorn::NextFrameCall::SavePrefs();
    OnMoneyChanged.Invoke();
    if (onSucces) onSucces();
}

}  // namespace Velmora
