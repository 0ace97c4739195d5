#pragma once
// Small static helpers of the Y-sorting scenes, and two design-time calculators of how long a
// walk between two points takes at a speed (or which speed makes it last a time).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Dovrel {

class StaticParams : public Engine::Behaviour {
public:
    // 0 .. count-1 in random order.
    static std::vector<int> GenerateRandomMas(int _max);
    // The number in brackets at the end of a copy's name ("Chair (12)" gives 12); 0 otherwise.
    static int GetNumberFromName(const std::string& itemName);
    // Now, local, as a text fit for a file name: the date-time text with ':', '\\' and '/'
    // made '_' and each blank made "__" ("12_29_2026__08_15_00").
    static std::string GetDateFormatted();
    // A one-off pop of `_tr` run on `owner`: the x scale grows to 1.2 times where it started
    // and back, at most the frame's scaled time per frame, all three axes taking the x value.
    static Engine::RoutineHandle AnimScale(Engine::Behaviour& owner, Engine::Transform& _tr);
};

}  // namespace Dovrel

namespace Tamsel {

// The two calculators share their points and the distance between them in the XY plane.
class PointsCalculator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _firstPoint, _secondPoint;
    float _distance = 0.0f;

protected:
    // Stores the distance and gives distance ÷ divisor; false without both points or for 0.
    bool Measure(float divisor, float& result);
};

class TimeCalculator : public PointsCalculator {
public:
    void Calculate() { Measure(_targetSpeed, _resultTime); }
    float _targetSpeed = 0.0f;
    float _resultTime = 0.0f;
};

class SpeedCalculator : public PointsCalculator {
public:
    void Calculate() { Measure(_targetTime, _resultSpeed); }
    float _targetTime = 0.0f;
    float _resultSpeed = 0.0f;
};

}  // namespace Tamsel
