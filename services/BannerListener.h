#pragma once
// Scene objects that follow the banner. BannerListener hears the banner's screen rectangle
// whenever the banner switches on or off (zero size while it is off); BannerPannelCollider
// keeps a 2D box collider over the banner area, a little larger than the banner, so taps
// meant for the advert never reach the game beneath it. Which objects carry them is scene
// data.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/services/AdTypes.h"

namespace Vorn::ADS {

class BannerListener : public Engine::Behaviour {
public:
    // Screen fractions, y from the bottom, of the banner's anchor at a position.
    static Engine::Vector2 Anchor(Engine::Services::BannerPosition position);

    // Size in screen pixels, anchor in screen fractions.
    virtual void BannerUpdated(Engine::Vector2 /*sizeInPixels*/, Engine::Vector2 /*anchor*/) {}
    void UpdateBanner();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BannerPannelCollider : public BannerListener {
public:
    // Extra size, as a share of the banner's height, added to both width and height.
    float margin = 0.2f;

    void BannerUpdated(Engine::Vector2 sizeInPixels, Engine::Vector2 anchor) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::BoxCollider2D> collider2d;
    Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace Vorn::ADS
