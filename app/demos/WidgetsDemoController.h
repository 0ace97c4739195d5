#pragma once
// The widgets demo's scene controller: its buttons slide the panel in and out, open the
// advert popup, fill the bar a quarter at a time and end the demo; it fills the scroll list and
// says on the status line (and in the log) what the child did.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/BaseSceneController.h"
#include "game/scripting/ProgressBar.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/ScrollRectContentFiller.h"
#include "game/scripting/TogglePanel.h"
#include "game/scripting/AutoScroll.h"

namespace App {

class WidgetsDemoController : public Velmora::BaseSceneController {
public:
    Engine::Ref<Velmora::UI::TogglePanel> m_panel;
    Engine::Ref<Velmora::UI::ProgressBar> m_bar;
    Engine::Ref<Velmora::UI::ScrollRectContentFiller> m_list;
    Engine::Ref<Velmora::UI::AutoScroll> m_strip;
    std::vector<Engine::Ref<Velmora::UI::PulsationObject>> m_pulses;
    Engine::Ref<Engine::Text> m_status;
    std::vector<std::string> m_itemNames;
    std::vector<std::string> m_itemSprites;  // resource paths of the items' pictures

    void TogglePanel();
    void ShowPopup();
    void FillBar();
    void Done() { FinishScene(); }

    void Start() override;
    void OnDestroy() override;

private:
    void Say(const std::string& line);
    void OnPicked(int index);
    void OnStripScrolled(int index);
    void OnBarFilled() { Say("The bar is full!"); }
};

}  // namespace App
