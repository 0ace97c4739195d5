#pragma once
// The gold text: counts up, one step per delay of scaled time, to the purse's gold whenever
// the purse grows. It follows the purse while enabled and shows the stored gold on each
// enabling, so a panel that was hidden meanwhile never shows a stale number.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Velmora::UI {

class MoneyPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _moneyText;
    float _delay = 0.025f;
    int _currentMoney = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMoneyChanged();
    Engine::Routine CountUp();
    void Show(int money);

    Engine::RoutineHandle counting_;
};

}  // namespace Velmora::UI
