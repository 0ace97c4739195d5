/*
 * Turns the banner's state into a size and an anchor, and lays a collider over that part of the
 * screen. UpdateBanner runs once on enabling and again on each shown or hidden event, passing what
 * AdsManager reports to BannerUpdated. BannerPannelCollider converts that to world units through
 * the camera looked up in Awake.
 */
#include "services/BannerListener.h"

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Transform.h"
#include "framework/core/GetScreen.h"
#include "services/AdsManager.h"

namespace Vorn::ADS {

Engine::Vector2 BannerListener::Anchor(Engine::Services::BannerPosition position) {
    using P = Engine::Services::BannerPosition;
    switch (position) {
        case P::TopCenter: return {0.5f, 1.0f};
        case P::TopLeft: return {0.0f, 1.0f};
        case P::TopRight: return {1.0f, 1.0f};
        case P::BottomCenter: return {0.5f, 0.0f};
        case P::BottomLeft: return {0.0f, 0.0f};
        case P::BottomRight: return {1.0f, 0.0f};
        default: return {0.0f, 0.0f};
    }
}

void BannerListener::UpdateBanner() {
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), Anchor(AdsManager::GetAdPos()));
    else
        BannerUpdated({0.0f, 0.0f}, {0.5f, 0.0f});
}

void BannerListener::OnEnable() {
    // The events tell only of later changes, so a banner that is already up is picked up here.
    UpdateBanner();
    AdsManager::OnBannerShown() += AdsManager::Callback::Bind(this, &BannerListener::UpdateBanner);
    AdsManager::OnBannerHidden() += AdsManager::Callback::Bind(this, &BannerListener::UpdateBanner);
}

void BannerListener::OnDisable() {
    AdsManager::OnBannerShown() -= AdsManager::Callback::Bind(this, &BannerListener::UpdateBanner);
    AdsManager::OnBannerHidden() -= AdsManager::Callback::Bind(this, &BannerListener::UpdateBanner);
}

void BannerPannelCollider::Awake() {
    collider2d = GetEntity().GetComponent<Engine::BoxCollider2D>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Engine::Vector2 sizeInPixels, Engine::Vector2 anchor) {
    Engine::BoxCollider2D* box = collider2d.Get();
    if (!box) return;
    float w = 0.0f, h = 0.0f;
    Engine::Vector3 anchorWorld{0.0f, 0.0f, 0.0f};
    if (Engine::Camera* camera = mainCamera.Get()) {
        const auto size = camera->ScreenToWorldPoint({sizeInPixels.x, sizeInPixels.y, 0.0f});
        const auto origin = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
        w = size.x - origin.x;
        h = size.y - origin.y;
        anchorWorld = camera->ScreenToWorldPoint({anchor.x * static_cast<float>(Engine::Platform::ScreenWidth()),
                                                  anchor.y * static_cast<float>(Engine::Platform::ScreenHeight()), 0.0f});
    }
    // The margin comes from the height on both axes: with margin 0.2 a 6 by 1 banner gets a 6.2 by
    // 1.2 box, 0.1 over on each side.
    box->SetSize({w + h * margin, h + h * margin});
    // Shifts the box from the anchor into the screen, onto the banner's centre: a bottom centre
    // anchor gives (0, h/2), a top right one (-w/2, -h/2).
    box->SetOffset({(1.0f - 2.0f * anchor.x) * w / 2.0f, (1.0f - 2.0f * anchor.y) * h / 2.0f});
    GetTransform().SetPosition({anchorWorld.x, anchorWorld.y, 0.0f});
}

}  // namespace Vorn::ADS
