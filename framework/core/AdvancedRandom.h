#pragma once
// A number whose size lies between two bounds and whose sign is drawn with equal chance:
// Range(3, 1) lies in [1, 3] or in [-3, -1]. Draws come from the process random engine, so a
// seeded run repeats.
class AdvancedRandom {
public:
    static float Range(float externalInterval, float excludediInterval);
};
