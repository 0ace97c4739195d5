#pragma once
// A decaying random shake around the pose the object had when it began; the last shaken pose
// stays when it ends. With the defaults a shake lasts 67 frames. Callers may clear isShaking
// to stop a shake early.
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

class ShakingTransform : public Engine::Behaviour {
public:
    // Ignored while a shake runs.
    void Shake();
    void Update() override;

    Engine::Vector3 originPosition;
    Engine::Quaternion originRotation;
    float shake_decay = 0.003f;  // per frame
    float shake_intensity = 0.2f;
    bool isShaking = false;
    float temp_shake_intensity = 0.0f;
};
