#pragma once
// The developer menu's advertising block ("Ads Manager"): a debug toggle, a line with the
// SDK's settings, and a test panel with a row per format (show buttons or the banner toggle,
// live status texts, the last network that served it), banner position buttons, one
// debugger button per configured manager and an integration check. While the menu is open
// interstitials have no minimum interval; closing the menu restores the interval it found
// (saved once per opening, however often the block is built) and the banner rule of the scene.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/services/AdTypes.h"
#include "engine/services/MediationManager.h"
#include "framework/core/CanvasConstructor.h"

namespace Engine {
class InputField;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Vorn::ADS {

class HiddenMenuAdsExtension : public CanvasConstructor {
public:
    struct AdFormat {
        Engine::Services::AdFormat type = Engine::Services::AdFormat::Banner;
        bool completeCalled = false;
        Engine::Ref<Engine::Text> adStatus;
        Engine::Ref<Engine::InputField> lastAdNetwork;
        Engine::Ref<Engine::Text> adReadyInfo;
        void SetStatus(const std::string& text);
        void SetReady(const std::string& text);
        void ShowLastNetwork();
    };

    explicit HiddenMenuAdsExtension(Engine::RectTransform& content);
    // Its widgets go with it, and with them every status subscription (bound to them).
    ~HiddenMenuAdsExtension() override;

    static void AddDebugModeToggle(Engine::RectTransform& row);
    static void AddAdsInfo(std::string& text);
    static float OnCreateMenu(Engine::RectTransform& content, float height);
    static void OnClosedMenu();
    static void Register(Engine::TypeRegistry& registry);

    static HiddenMenuAdsExtension* instance() { return instance_.get(); }
    const AdFormat& Format(Engine::Services::AdFormat format) const { return adFormats[static_cast<size_t>(format)]; }

private:
    float Build(float y);
    float FormatScope(Engine::Services::AdFormat format, float y);
    void Subscribe();
    void MoveBanner(bool bottom, int column);
    void LeaveRoomForBanner(bool bottom);

    Engine::Ref<Engine::RectTransform> contentRect;
    std::shared_ptr<Engine::Services::MediationManager> adManager;
    CanvasConstructor::ChangeToggle* bannerDownToggle = nullptr;
    std::array<AdFormat, 3> adFormats;

    static inline std::unique_ptr<HiddenMenuAdsExtension> instance_;
    // The interval found when the menu opened; kept until it closes.
    static inline std::optional<int> interstiitalInterval;
};

}  // namespace Vorn::ADS
