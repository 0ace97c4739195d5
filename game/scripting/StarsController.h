#pragma once
// The map's star total: the stored stars of every level record, divided by a coefficient and
// rounded to the nearest integer (a tie to the even one), lights that many star objects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "game/scripting/LevelObject.h"

namespace Velmora {

class StarsController : public Engine::Behaviour {
public:
    // -10: lit before the medals and the map's other widgets look at the total.
    static constexpr int kExecutionOrder = -10;

    int GetStarsCount() const { return _sumStars; }
    // The shown count for a sum of stored stars.
    static int ShownStars(int sum, float coefficient);

    std::vector<Engine::Ref<DB::LevelObject>> _levelsList;
    std::vector<Engine::Ref<Engine::Entity>> _starsList;
    int _sumStars = 0;
    float _starsCoeficient = 3.5f;

protected:
    void Awake() override;
};

}  // namespace Velmora
