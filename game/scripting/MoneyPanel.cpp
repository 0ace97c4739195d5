/*
 * Counts the gold text upward with a single routine, which each purse change restarts from the
 * number on screen.
 */
#include "game/scripting/MoneyPanel.h"

#include <charconv>

#include "engine/input/Input.h"
#include "game/scripting/Wallet.h"

namespace Velmora::UI {

void MoneyPanel::OnEnable() {
    Show(Wallet::Gold());
    Wallet::OnMoneyChanged += Vorn::SafeEvent<void()>::Callback::Bind(this, &MoneyPanel::OnMoneyChanged);
}

void MoneyPanel::OnDisable() {
    Wallet::OnMoneyChanged -= Vorn::SafeEvent<void()>::Callback::Bind(this, &MoneyPanel::OnMoneyChanged);
}

void MoneyPanel::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::M)) Wallet::SetGold(Wallet::Gold() + 100);
}

void MoneyPanel::OnMoneyChanged() {
    int shown = 0;
    if (Engine::Text* text = _moneyText.Get()) {
        const std::string& value = text->GetText();
        // Text that is not a number leaves shown at 0, so counting starts from there.
        std::from_chars(value.data(), value.data() + value.size(), shown);
    }
    _currentMoney = shown;
    // Two routines at once would both advance _currentMoney and count too fast.
    StopRoutine(counting_);
    counting_ = StartRoutine(CountUp());
}

Engine::Routine MoneyPanel::CountUp() {
    // The purse is read again at each step, so the target can move: from 35 with 38 gold the text
    // shows 36, 37, 38.
    while (_currentMoney < Wallet::Gold()) {
        Show(_currentMoney + 1);
        co_await Engine::WaitForSeconds{_delay};
    }
}

void MoneyPanel::Show(int money) {
    _currentMoney = money;
    if (Engine::Text* text = _moneyText.Get()) text->SetText(std::to_string(money));
}

}  // namespace Velmora::UI
