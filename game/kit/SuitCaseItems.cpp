/*
 * Lets the player choose one skin variant for each instrument of a visit and stores the choice.
 * The variant places are made once and refilled for whichever instrument button is tapped. A tap
 * on a variant just remembers its index; the confirm then stores it or first waits for a rewarded
 * advert, and both ways end in the same storing and closing steps. The current key and remembered
 * index carry the choice between these calls, so they must survive until the advert ends. The
 * visit has to be given before the buttons are made, as its task count shapes their rows.
 */
#include "game/kit/SuitCaseItems.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/BufferManager.h"
#include "framework/core/PauseManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Velmora::SuitCaseCollect {

const char* const kKeyNotFound =
    "You've come to wrong neighborhood.\nKey not found in database, probably key is invalid or database is corrupted or "
    "empty.";

bool TapsBlocked() { return Vorn::AdsManager::IsDisplayedRewardedVideo() || Vorn::PauseManager::IsPaused(); }

// ---- the instrument button ----

void DefaultSkinItem::Click() {
    if (m_isActive) selected.Invoke(m_key, m_number);
}

void DefaultSkinItem::Complete() {
    // Click tests this flag, so a finished instrument can't be opened again and counted twice in
    // the manager's choices.
    m_isActive = false;
    if (m_shadowButton) m_shadowButton->SetActive(true);
    if (m_checkMark) m_checkMark->SetActive(true);
    if (m_image) m_image->SetColor(m_color);
}

// ---- the variant item ----

void SkinItem::Select() {
    selected.Invoke(m_index);
    if (m_toggle) m_toggle->SetIsOn(true);
}

void SkinItem::Fill(int index, const std::shared_ptr<Engine::Sprite>& icon, const std::shared_ptr<Engine::Sprite>& lock) {
    m_index = index;
    if (m_renderer) {
        m_renderer->SetSprite(icon);
        m_renderer->SetEnabled(icon != nullptr);
    }
    if (m_additionalRenderer) {
        m_additionalRenderer->SetSprite(lock);
        m_additionalRenderer->SetEnabled(lock != nullptr);
    }
    if (m_viewItem) m_viewItem->SetActive(true);
}

void SkinItem::Close() {
    if (m_viewItem) m_viewItem->SetActive(false);
}

// ---- the list screen ----

ItemDatabase* InstrumentSkinManager::Database() { return ItemDatabase::GetInstance(); }

void InstrumentSkinManager::Start() { MakeSkinItems(); }

void InstrumentSkinManager::OnDestroy() {
    // The buttons' listeners capture this manager, so they are removed before it goes; a button
    // that is already gone is skipped.
    for (auto& button : m_skinButtons)
        if (button) button->selected.RemoveAllListeners();
}

void InstrumentSkinManager::MakeSkinItems() {
    if (m_itemsMade) return;
    // Set before the checks, so a failed setup is logged once and not tried again by later calls
    // from ShowSkins.
    m_itemsMade = true;
    ItemDatabase* database = Database();
    if (!database) return;
    const ItemEntry* sizing = database->FindEntry(kSizingKey);
    if (!sizing) {
        Engine::Log::Error(std::string(kKeyNotFound) + " (\"" + kSizingKey + "\" sizes the variant list)");
        return;
    }
    if (!m_skinItemTemplate || !m_itemsViewContent) {
        Engine::Log::Error("InstrumentSkinManager: no variant item template or list to put variant items in");
        return;
    }
    // One entry's count sets the places for all instruments: 6 variants there give Variant0 to
    // Variant5.
    for (int i = 0; i < sizing->variantsLength(); ++i) {
        Engine::Entity* made = Engine::Instantiate(*m_skinItemTemplate, &m_itemsViewContent->GetEntity());
        SkinItem* item = made ? made->GetComponent<SkinItem>() : nullptr;
        if (!item) {
            Engine::Log::Error("InstrumentSkinManager: the variant item template has no SkinItem");
            return;
        }
        made->SetName("Variant" + std::to_string(i));
        item->m_index = i;
        if (item->m_toggle) item->m_toggle->SetGroup(m_itemsViewContent.Get());
        item->selected.AddListener([this](int index) { OnItemSelected(index); }, this);
        item->Close();
        m_skinItems.push_back(item);
    }
    m_itemsViewContent->SetAllTogglesOff(false);
}

void InstrumentSkinManager::GetTask(const Engine::Ref<DentistTask>& visit) { m_currentTask = visit; }

void InstrumentSkinManager::CreateButton(const std::string& key) {
    if (m_numSkinButton == 2) {
        m_numSkinButton = 0;
        ++m_numGridPos;
    }
    const int entries = m_currentTask ? m_currentTask->taskCount() : 0;
    int row = m_numGridPos;
    // Rows normally fill two at a time: buttons 1 and 2 go to row 0, 3 and 4 to row 1. With five
    // or more tasks the third button opens row 2 instead, and the pair counter restarts while
    // m_numGridPos stays at 1, so six buttons land in rows 0, 0, 2, 1, 1, 2.
    if (entries >= 5 && m_numGridPos == 1 && m_isFirst) {
        m_isFirst = false;
        row = 2;
        if (row < static_cast<int>(m_listGridComponent.size()) && m_listGridComponent[2])
            m_listGridComponent[2]->SetActive(true);
        if (m_gridGroup) m_gridGroup->SetSpacing({m_gridGroup->Spacing().x, m_newSpacingY});
        m_numSkinButton = 0;
    } else {
        ++m_numSkinButton;
    }
    if (m_listGridComponent.empty() || !m_uiSkinItemTemplate) {
        Engine::Log::Error("InstrumentSkinManager: no rows or no button template for the instrument buttons");
        return;
    }
    if (row >= static_cast<int>(m_listGridComponent.size())) {
        Engine::Log::Error("InstrumentSkinManager: no row " + std::to_string(row) + " for the button of \"" + key +
                           "\"; it goes to the last row");
        row = static_cast<int>(m_listGridComponent.size()) - 1;
    }
    Engine::Entity* parent = m_listGridComponent[static_cast<size_t>(row)].Get();
    Engine::Entity* made = Engine::Instantiate(*m_uiSkinItemTemplate, parent);
    DefaultSkinItem* button = made ? made->GetComponent<DefaultSkinItem>() : nullptr;
    if (!button) {
        Engine::Log::Error("InstrumentSkinManager: the instrument button template has no DefaultSkinItem");
        return;
    }
    made->SetName("Instrument" + std::to_string(m_index));
    button->m_key = key;
    ItemDatabase* database = Database();
    const ItemEntry* entry = database ? database->FindEntry(key) : nullptr;
    if (entry && button->m_image) {
        button->m_image->SetSprite(entry->GetSprite(0));
        button->m_image->SetNativeSize();
    }
    // Equals the button's place in m_skinButtons, because the number rises just when a button is
    // added; CompleteChoice finds the button by it.
    button->m_number = m_index;
    m_skinButtons.push_back(button);
    ++m_index;
    m_currentItemIndex = -1;
    button->selected.AddListener([this](std::string chosen, int number) { ShowSkins(chosen, number); }, this);
}

void InstrumentSkinManager::ShowSkins(const std::string& key, int buttonNumber) {
    // After as many choices as the visit has tasks, no list opens any more.
    if (!m_currentTask || m_currentTaskIndex >= m_currentTask->taskCount()) return;
    // Drops a variant picked for another instrument, which a confirm could otherwise store under
    // the new key.
    m_currentItemIndex = -1;
    m_currentButtonIndex = buttonNumber;
    ItemDatabase* database = Database();
    const ItemEntry* entry = database ? database->FindEntry(key) : nullptr;
    if (!entry) {
        Engine::Log::Info(kKeyNotFound);
        return;
    }
    m_currentKey = key;
    MakeSkinItems();
    if (m_skinView) m_skinView->SetActive(true);
    // An entry with 8 variants and 6 places shows 6; without the limit the loop would index past
    // m_skinItems.
    const int shown = std::min(entry->variantsLength(), static_cast<int>(m_skinItems.size()));
    if (entry->variantsLength() > shown)
        Engine::Log::Error("InstrumentSkinManager: \"" + key + "\" has " + std::to_string(entry->variantsLength()) +
                           " variants but the list has " + std::to_string(m_skinItems.size()) +
                           " places; the rest are not shown");
    for (int i = 0; i < shown; ++i) {
        const ItemSkinEntry& skin = entry->GetSkin(i);
        if (SkinItem* item = m_skinItems[static_cast<size_t>(i)].Get())
            item->Fill(i, skin.sprite(), ItemLockData::IconFor(skin.lockType()));
    }
    OnOpenView();
}

void InstrumentSkinManager::OnItemSelected(int index) {
    if (TapsBlocked()) return;
    if (index >= 0) {
        m_currentItemIndex = index;
        return;
    }
    ItemDatabase* database = Database();
    const ItemEntry* entry = database && !m_currentKey.empty() ? database->FindEntry(m_currentKey) : nullptr;
    if (!entry || m_currentItemIndex < 0) return;
    if (m_currentItemIndex >= entry->variantsLength()) {
        Engine::Log::Error("Index was out of bounds of array when selected an item (" + std::to_string(m_currentItemIndex) +
                           " > " + std::to_string(entry->variantsLength()) + ").");
        return;
    }
    SetTogglesOff(true);
    const ItemSkinEntry& skin = entry->GetSkin(m_currentItemIndex);
    if (EffectiveLock(skin.lockType()) == ItemLockType::Rewarded) {
        // Nothing is stored yet: OnRewardedComplete finishes the choice, while OnRewardedCanceled
        // leaves it open.
        RequestRewarded(this, &InstrumentSkinManager::OnRewardedComplete, &InstrumentSkinManager::OnRewardedCanceled);
        return;
    }
    Store(skin);
    CompleteChoice();
}

void InstrumentSkinManager::OnRewardedComplete() {
    ItemDatabase* database = Database();
    // Looked up again, as the advert ends some time after the confirm and just the key and index
    // were kept.
    const ItemEntry* entry = database && !m_currentKey.empty() ? database->FindEntry(m_currentKey) : nullptr;
    if (!entry || m_currentItemIndex < 0 || m_currentItemIndex >= entry->variantsLength()) return;
    Store(entry->GetSkin(m_currentItemIndex));
    CompleteChoice();
}

// The key and remembered index stay, so a further confirm can ask for the advert again.
void InstrumentSkinManager::OnRewardedCanceled() { UI::PopupPanelManager::ShowPanel(UI::PopupPanelType::RewardedCanceled); }

void InstrumentSkinManager::Store(const ItemSkinEntry& skin) { StoreChoice(m_currentKey, skin); }

void StoreChoice(const std::string& key, const ItemSkinEntry& skin) {
    // The template itself is stored; the path serves the log. A variant without a template stores
    // null and logs an empty path.
    Vorn::BufferManager::SetVar(key, skin.objectTemplate());
    const std::string path = skin.objectTemplate() ? Engine::Resources::PathOf(*skin.objectTemplate()) : std::string();
    Engine::Log::Info("Suitcase: stored \"" + path + "\" under \"" + key + "\"");
}

void InstrumentSkinManager::CompleteChoice() {
    ++m_currentTaskIndex;
    OnClosedView();
    if (m_currentButtonIndex >= 0 && m_currentButtonIndex < static_cast<int>(m_skinButtons.size()))
        if (DefaultSkinItem* button = m_skinButtons[static_cast<size_t>(m_currentButtonIndex)].Get()) button->Complete();
    // The chosen instrument is done: a stray confirm has nothing to act on.
    m_currentItemIndex = -1;
    m_currentKey.clear();
    // Counts against the buttons made, not the visit's tasks: with 3 buttons the third choice
    // raises this. It comes last, so listeners find the list closed and the pick cleared.
    if (m_currentTaskIndex >= static_cast<int>(m_skinButtons.size())) finished.Invoke();
}

void InstrumentSkinManager::SetTogglesOff(bool notify) {
    if (m_itemsViewContent) m_itemsViewContent->SetAllTogglesOff(notify);
}

void InstrumentSkinManager::OnOpenView() {
    if (m_skinView) m_skinView->SetActive(true);
    if (m_skinButtonsHolder) m_skinButtonsHolder->SetActive(false);
}

void InstrumentSkinManager::OnClosedView() {
    // Clears the marks of this choice, so the list opens unmarked for the next instrument.
    SetTogglesOff(false);
    if (m_skinView) m_skinView->SetActive(false);
    if (m_skinButtonsHolder) m_skinButtonsHolder->SetActive(true);
}

}  // namespace Velmora::SuitCaseCollect

namespace Velmora::SuitCaseCollect {

void ScrollBarArrowsControll::Awake() {
    if (!m_scrollRect) m_scrollRect = GetEntity().GetComponent<Engine::ScrollRect>();
}

void ScrollBarArrowsControll::AddDirection(int direction) {
    // From 0, two calls with 1 give 1, not 2, and one with -1 then returns to 0. The new ease
    // starts from the present speed, so a change midway causes no jump.
    m_scrollDirection = std::clamp(m_scrollDirection + static_cast<float>(direction), -1.0f, 1.0f);
    m_tween.Kill();
    m_tween = Engine::Tweens::To([this] { return m_currentScrollDirection; },
                                 [this](float value) { m_currentScrollDirection = value; }, m_scrollDirection, kEaseTime)
                  .SetTarget(this);
}

void ScrollBarArrowsControll::Update() {
    if (m_currentScrollDirection == 0.0f || !m_scrollRect) return;
    // The position runs from 0 to 1, and DeltaTime makes the speed independent of the frame rate:
    // a step of 0.1 at full direction crosses the whole list in 10 s.
    const float position = m_scrollRect->HorizontalNormalizedPosition() +
                           m_step * m_currentScrollDirection * Engine::Time::DeltaTime();
    m_scrollRect->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

// The ease writes into this object through its captured pointer, so it must not run on once the
// object is disabled.
void ScrollBarArrowsControll::OnDisable() { m_tween.Kill(); }

}  // namespace Velmora::SuitCaseCollect
