#pragma once
// The game's one orthographic camera and the world rectangle it shows. Every operation finds
// the camera through FindCamera; without any camera the edges and sizes read 0.
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Vorn {

class GetScreen {
public:
    // The camera tagged "MainCamera"; else the first camera named "Main Camera"; else the
    // first camera; null without cameras.
    static Engine::Camera* FindCamera();
    // Lower-left and upper-right corners of the camera's view, at the camera's depth.
    static Engine::Vector3 MinWorld(const Engine::Camera* cam);
    static Engine::Vector3 MaxWorld(const Engine::Camera* cam);

    static float left();
    static float right();
    static float bottom();
    static float top();
    static float width();
    static float height();

    static Engine::Vector3 ScreenToWorldPoint(const Engine::Vector3& point);
    static Engine::Vector2 WorldToScreenPoint(const Engine::Vector3& point);
};

}  // namespace Vorn
