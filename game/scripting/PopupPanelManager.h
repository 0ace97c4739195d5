#pragma once
// Shows message popups by type (no advert ready, advert not watched to the end, a custom text
// and picture). The manager is made from the template "PopupPanelManager" on first use and kept
// across scenes.
//
// The actions of one fill run for that showing only: they leave the panel at its next hide
// (after the close action ran), or when the panel is filled again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/scripting/PopupPanel.h"

namespace Velmora::UI {

enum class PopupPanelType : std::uint8_t { Custom = 0, ThankYou = 1, NoAds = 2, RewardedCanceled = 3 };

struct PopupPanelPair {
    PopupPanelType type = PopupPanelType::Custom;
    Engine::Ref<PopupPanel> panel;
};

struct PopupAnimationParams {
    std::function<void()> acceptAction;
    std::function<void()> closeAction;
    bool immediate = false;
};

class PopupPanelManager : public Engine::Behaviour {
public:
    static constexpr const char* resources_path = "PopupPanelManager";

    std::vector<PopupPanelPair> m_panels;
    Engine::Ref<PopupPanel> m_customPanel;

    // The manager, made from its template when there is none; null (with an error line) when
    // the template is missing.
    static PopupPanelManager* Instance();
    static void ShowPanel(PopupPanelType type);
    static void ShowPanel(const std::string& text, std::shared_ptr<Engine::Sprite> panelSprite);

    bool TryShowPanel(PopupPanelType type, const PopupAnimationParams& animationParams);
    bool TryShowPanel(const std::string& text, std::shared_ptr<Engine::Sprite> panelSprite,
                      const PopupAnimationParams& animationParams);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Installed {
        Engine::Ref<PopupPanel> panel;
        Engine::Delegate<void()> accept;
        Engine::Delegate<void()> close;
        Engine::Delegate<void()> leave;
    };

    void Fill(PopupPanel& panel, const PopupAnimationParams& params);
    void Uninstall(const PopupPanel* panel);

    std::vector<Installed> m_activeParams;
    static inline Engine::Ref<PopupPanelManager> m_instance;
};

const char* PopupPanelTypeName(PopupPanelType type);

}  // namespace Velmora::UI
