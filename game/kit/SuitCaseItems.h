#pragma once
// The suitcase's list screen: one button per instrument the visit needs, and the list of that
// instrument's skin variants in which the child picks one (a rewarded variant only after an
// advert watched to the end). Each choice is stored under the instrument's item key.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "game/cabinet/DentistTask.h"
#include "game/kit/ItemDatabase.h"
#include "game/scripting/PopupPanelManager.h"
#include "services/AdsManager.h"

namespace Velmora::SuitCaseCollect {

// One instrument button of the list screen.
class DefaultSkinItem : public Engine::Behaviour {
public:
    // The button's tap: raises `selected` while the instrument is still to be chosen.
    void Click();
    // Shows the instrument chosen: shadow and check mark on, icon in `m_color`, taps ignored.
    void Complete();
    bool isActive() const { return m_isActive; }

    Engine::EventList<std::string, int> selected;
    std::string m_key;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Entity> m_shadowButton;
    Engine::Ref<Engine::Entity> m_checkMark;
    Engine::Color m_color = Engine::Color::White();
    int m_number = 0;
    bool m_isActive = true;
};

// One variant item of the list.
class SkinItem : public Engine::Behaviour {
public:
    // The variant's tap: raises `selected` with the index, then switches the toggle on.
    void Select();
    // Shows the variant's icon and lock icon (each hidden when none).
    void Fill(int index, const std::shared_ptr<Engine::Sprite>& icon, const std::shared_ptr<Engine::Sprite>& lock);
    void Close();

    Engine::EventList<int> selected;
    std::string m_key;
    Engine::Ref<Engine::Image> m_renderer;
    Engine::Ref<Engine::Image> m_additionalRenderer;
    Engine::Ref<Engine::Entity> m_viewItem;
    Engine::Ref<Engine::Toggle> m_toggle;
    int m_index = 0;
};

class InstrumentSkinManager : public Engine::Behaviour {
public:
    // The key whose variant count sizes the variant list.
    static constexpr const char* kSizingKey = "instruments/spray";

    void Start() override;
    void OnDestroy() override;

    void GetTask(const Engine::Ref<DentistTask>& visit);
    // A button for the instrument of `key`, in the next place of the rows.
    void CreateButton(const std::string& key);
    // Opens the variant list of a button's instrument.
    void ShowSkins(const std::string& key, int buttonNumber);
    // A variant's index is remembered; -1 (the confirm control) takes the remembered one.
    void OnItemSelected(int index);
    void OnRewardedComplete();
    void OnRewardedCanceled();
    void OnOpenView();
    void OnClosedView();

    const std::vector<Engine::Ref<DefaultSkinItem>>& skinButtons() const { return m_skinButtons; }
    const std::vector<Engine::Ref<SkinItem>>& skinItems() const { return m_skinItems; }
    int choices() const { return m_currentTaskIndex; }

    Engine::EventList<> finished;
    Engine::Ref<Engine::EntityTemplate> m_uiSkinItemTemplate;
    Engine::Ref<Engine::Entity> m_skinView;
    Engine::Ref<Engine::Entity> m_skinButtonsHolder;
    std::vector<Engine::Ref<Engine::Entity>> m_listGridComponent;
    Engine::Ref<Engine::EntityTemplate> m_skinItemTemplate;
    Engine::Ref<Engine::ToggleGroup> m_itemsViewContent;
    Engine::Ref<Engine::GridLayoutGroup> m_gridGroup;
    float m_newSpacingY = -65.0f;

private:
    ItemDatabase* Database();
    void MakeSkinItems();
    void Store(const ItemSkinEntry& skin);
    void CompleteChoice();
    void SetTogglesOff(bool notify);

    std::vector<Engine::Ref<SkinItem>> m_skinItems;
    std::vector<Engine::Ref<DefaultSkinItem>> m_skinButtons;
    Engine::Ref<DentistTask> m_currentTask;
    std::string m_currentKey;
    int m_currentTaskIndex = 0;
    int m_currentItemIndex = -1;
    int m_currentButtonIndex = -1;
    int m_index = 0;
    int m_numSkinButton = 0;
    int m_numGridPos = 0;
    bool m_isFirst = true;
    bool m_itemsMade = false;
};

// Scrolls a list sideways with two arrows: each arrow adds its direction (clamped to -1..1),
// and the scroll eases to the new speed in 0.5 s.
class ScrollBarArrowsControll : public Engine::Behaviour {
public:
    static constexpr float kEaseTime = 0.5f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void AddDirection(int direction);

    float m_step = 0.1f;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;

private:
    float m_currentScrollDirection = 0.0f;
    float m_scrollDirection = 0.0f;
    Engine::Tween m_tween;
};

// The line logged for a key missing from the database.
extern const char* const kKeyNotFound;

// The suitcase's advert request: the no-advert popup when none is ready, else a rewarded
// advert whose end (watched or not) reaches one of the owner's two answers.
template <class T>
void RequestRewarded(T* owner, void (T::*success)(), void (T::*fail)()) {
    if (!Vorn::AdsManager::IsAdReady(Vorn::AdsManager::AdFormat::Rewarded)) {
        UI::PopupPanelManager::ShowPanel(UI::PopupPanelType::NoAds);
        return;
    }
    Vorn::AdsManager::ShowRewardedAd(Vorn::AdsManager::Callback::Bind(owner, success),
                                     Vorn::AdsManager::Callback::Bind(owner, fail));
}

// Stores a variant's template under its item key for the cabinet, and says so in the log.
void StoreChoice(const std::string& key, const ItemSkinEntry& skin);

// Taps are ignored while a rewarded advert shows or the game is paused.
bool TapsBlocked();

}  // namespace Velmora::SuitCaseCollect
