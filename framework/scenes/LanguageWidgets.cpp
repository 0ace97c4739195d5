/*
 * Connects the flags, toggles and texts of a scene to the language in force. A sprite's name
 * decides which language it stands for; LangButton indexes its flags that way in Awake, and
 * SpawnToggles builds the toggles from that index. Switching a toggle on calls
 * Languages::SetLanguage, and the button and text widgets redraw when LocalizationManager raises
 * its language-loaded event. They also redraw in OnEnable, since a change made while they were
 * disabled did not reach them. SlidingPanel does not listen to the event: it reads the current
 * language when it opens, to scroll to the matching toggle.
 */
#include "framework/scenes/LanguageWidgets.h"

#include <algorithm>

#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LocalizationManager.h"

namespace Vorn::Localization {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
void Error(const std::string& text) { VornDebugExtensions::Error(VornDebug::Localization, text); }

// Wraps a step in a routine so that the component can start it and StopAllRoutines can end it. The
// pointer is taken by value: the routine's frame then keeps the step alive for the whole slide.
Engine::Routine Smooth(std::shared_ptr<DoSmoothInstruction> step) { co_await step; }
}  // namespace

// ---- LangButton ----

void LangButton::Awake() {
    // With one available language or none there is nothing to choose, so the whole settings block
    // is hidden.
    if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
    img = GetComponent<Engine::Image>();
    ParseIcons();
}

// Rebuilds both indices from the sprite names, so it can be called again after lang_array changes.
// A sprite whose name gives no language is logged and left out, and the others keep their
// positions in lang_array.
void LangButton::ParseIcons() {
    lang_icons.clear();
    icon_order.clear();
    for (size_t i = 0; i < lang_array.size(); ++i) {
        // An empty slot gets an empty name here instead of being dereferenced.
        const std::string name = lang_array[i] ? lang_array[i]->GetName() : std::string();
        const auto language = LanguageFromName(name, true);
        if (!language || *language == Language::None) {
            Error("Icon Key should be language name, but is: " + name);
            continue;
        }
        // When two sprites name the same language, the later one wins but takes the earlier one's
        // place in the order. With English, French, English at 0, 1, 2, icon_order goes from [0,
        // 1] to [2, 1]. This has to run before lang_icons is updated below, because the
        // replacement looks up the old index there.
        if (!lang_icons.contains(*language)) icon_order.push_back(i);
        else std::replace(icon_order.begin(), icon_order.end(), lang_icons[*language], i);
        lang_icons[*language] = i;
    }
}

// Draws the current language first, then listens for later ones. SetSprite uses img and
// lang_icons, so Awake must have run before this.
void LangButton::OnEnable() {
    SetSprite(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded() += Engine::Delegate<void(Language)>::Bind(this, &LangButton::OnLanguage);
}

// The delegate is built from the same object and method as in OnEnable, which is what lets the
// event find the entry to remove.
void LangButton::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= Engine::Delegate<void(Language)>::Bind(this, &LangButton::OnLanguage);
}

// The map holds positions, not sprites, so lang_array must not be reordered or shortened without a
// new ParseIcons.
std::shared_ptr<Engine::Sprite> LangButton::GetLangSprite(Language language) const {
    const auto it = lang_icons.find(language);
    return it == lang_icons.end() ? nullptr : lang_array[it->second];
}

void LangButton::SetSprite(Language language) {
    if (auto sprite = GetLangSprite(language)) {
        if (img) img->SetSprite(std::move(sprite));
    } else {
        // The former picture stays on the button in this case, while the caption below still
        // changes to the new language.
        Error("Language icon not found for name: " + LanguageName(language));
    }
    if (language_text) language_text->SetText(GetLangText(language));
}

std::string LangButton::GetLangText(Language language) {
    switch (language) {
        case Language::Belarusian: return "Мова: Беларуская";
        case Language::Catalan: return "Idioma: català";
        case Language::Chinese: return "语言中文";
        case Language::Czech: return "Jazyk: čeština";
        case Language::Danish: return "Sprog: dansk";
        case Language::Dutch: return "Taal: Nederlands";
        case Language::Finnish: return "Suomalainen";
        case Language::French: return "Langue: Française";
        case Language::German: return "Sprache: Deutsche";
        case Language::Greek: return "ελληνική γλώσσα";
        case Language::Indonesian: return "Bahasa: Indonesia";
        case Language::Italian: return "lingua italiana";
        case Language::Japanese: return "日本語";
        case Language::Korean: return "언어 한국어";
        case Language::Norwegian: return "Norsk språk";
        case Language::Polish: return "Język: Polski";
        case Language::Portuguese: return "Idioma: Portugues";
        case Language::Romanian: return "limba română";
        case Language::Russian: return "Язык: Русский";
        case Language::Spanish: return "Lengua: Española";
        case Language::Turkish: return "Dil Türkçe";
        case Language::Ukrainian: return "Мова: Українська";
        case Language::Vietnamese: return "Tiếng việt";
        case Language::Hindi: return "भाषा हिंदी";
        // Languages without a line of their own, such as Arabic or Kazakh, get an English caption
        // built from their name.
        default: return "Language: " + LanguageName(language);
    }
}

// Replaces all children of the parent with fresh toggles in flag order. ParseIcons must have
// filled icon_order first: if it is empty, the old children are still removed and no new ones are
// made.
void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_prefab) return;
    Engine::Entity& parent = toggles_parrent->GetEntity();
    // The loop walks a copy of the child list, so that destroying the children cannot disturb the
    // iteration.
    for (Engine::Entity* child : std::vector<Engine::Entity*>(parent.Children())) Engine::DestroyImmediate(child);
    auto* group = parent.GetComponent<Engine::ToggleGroup>();
    for (size_t index : icon_order) {
        const auto sprite = lang_array[index];
        // The result is dereferenced unchecked because ParseIcons lets an index into icon_order
        // only after this same lookup has succeeded for its sprite.
        const Language language = *LanguageFromName(sprite->GetName(), true);
        Engine::Entity* made = Engine::Instantiate(*toggle_prefab, &parent);
        if (!made) continue;
        made->SetName(LanguageName(language));
        made->GetTransform().SetLocalScale({1, 1, 1});
        if (auto* toggle = made->GetComponent<Engine::Toggle>()) {
            if (auto* image = dynamic_cast<Engine::Image*>(toggle->TargetGraphic())) image->SetSprite(sprite);
            if (group) toggle->SetGroup(group);
        }
        if (auto* langToggle = made->GetComponent<LangToggle>()) langToggle->lang = language;
    }
}

// ---- LangToggle ----

void LangToggle::Awake() {
    // A toggle for a language the project does not offer switches off its whole entity and gets no
    // listener.
    if (!Languages::IsAvailable(lang)) {
        GetEntity().SetActive(false);
        return;
    }
    toggle_ = GetComponent<Engine::Toggle>();
    if (!toggle_) return;
    // Marking the current language is not a choice by the player, so the toggle is set without
    // telling its listeners.
    toggle_->SetIsOnWithoutNotify(lang == LocalizationManager::GetLanguage());
    toggle_->OnValueChanged().AddListener(Engine::Delegate<void(bool)>::Bind(this, &LangToggle::OnValueChanged));
}

// Only switching on counts. When a group turns the former toggle off, that call is ignored, so one
// choice leads to one SetLanguage.
void LangToggle::OnValueChanged(bool on) {
    if (on) Languages::SetLanguage(lang);
}

// ---- SlidingPanel ----

void SlidingPanel::Awake() {
    // The panel slides its own rectangle; ShowMenu and Init move it through this reference.
    Slider = GetEntity().GetRectTransform();
    if (!scroller) scroller = GetComponentInChildren<Engine::ScrollRect>(true);
}

// Brings the panel to its resting state and gathers the toggles. A missing scroll view is only a
// warning: the panel still slides, without scrolling to the active language.
void SlidingPanel::Init() {
    children.clear();
    if (!scroller) {
        VornDebugExtensions::Warning(VornDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
    } else if (auto* content = scroller->Content()) {
        // The order found here matters, since ScrollToActive turns a toggle's index in this list
        // into a scroll position.
        for (LangToggle* toggle : content->GetEntity().GetComponentsInChildren<LangToggle>(false)) children.push_back(toggle);
    }
    if (Rotator) Rotator->SetLocalEulerAngles({0, 0, 0});
    isMoving = false;
    sliderShown = !default_hidden;
    // A panel that starts open is left where the scene put it; a hidden one is moved to the
    // origin, the hidden position.
    if (default_hidden && Slider) Slider->SetAnchoredPosition(GetSlidingTarget(false));
}

// Hidden means the anchored origin, and shown means one panel size away along slide_direction. A
// panel 300 high with direction (0, -1) goes to (0, -300) when shown.
Engine::Vector2 SlidingPanel::GetSlidingTarget(bool shown) const {
    if (!shown || !Slider) return {0.0f, 0.0f};
    const auto rect = Slider->GetRect();
    return {rect.width * slide_direction.x, rect.height * slide_direction.y};
}

// The third of five toggles gives 2 / 4 = 0.5. A single toggle gives 1, which avoids dividing by
// zero.
float SlidingPanel::GetScrollPos(size_t index, size_t count) {
    return count < 2 ? 1.0f : static_cast<float>(index) / static_cast<float>(count - 1);
}

void SlidingPanel::ScrollToActive() {
    if (!scroller) return;
    const Language current = LocalizationManager::GetLanguage();
    for (size_t i = 0; i < children.size(); ++i) {
        if (!children[i] || children[i]->lang != current) continue;
        const float position = GetScrollPos(i, children.size());
        // The vertical position runs from the bottom up, so the fraction is turned over: the first
        // of five toggles gives 1 and the last gives 0.
        if (scroller->Vertical()) scroller->SetVerticalNormalizedPosition(1.0f - position);
        else scroller->SetHorizontalNormalizedPosition(position);
        return;
    }
}

void SlidingPanel::ShowMenu() {
    // Both earlier slides must stop first, or they would go on writing to the same rectangles as
    // the new ones.
    StopAllRoutines();
    sliderShown = !sliderShown;
    // Scrolling is put off to the next frame and is needed only on opening, when there are toggles
    // to scroll to.
    if (sliderShown && !children.empty()) NextFrameCall::Add([this] { ScrollToActive(); }, this);
    isMoving = true;
    if (Rotator) {
        Engine::Ref<Engine::RectTransform> rotator = Rotator;
        const float from = Rotator->LocalEulerAngles().z;
        // The turn starts from the angle reached so far. Pressed again at 90 degrees while
        // opening, it goes from 90 back to 0 and takes the full sliderDeuration for it.
        auto turn = std::make_shared<DoSmoothInstruction>(from, sliderShown ? 180.0f : 0.0f, sliderDeuration, [rotator](float z) {
            if (rotator) rotator->SetLocalEulerAngles({0, 0, z});
        });
        // Both slides report their end here and run for the same time, so whichever ends first
        // clears isMoving.
        turn->OnComplete([this] { OnStopMove(); });
        StartRoutine(Smooth(turn));
    }
    if (Slider) {
        Engine::Ref<Engine::RectTransform> slider = Slider;
        const Engine::Vector2 from = Slider->AnchoredPosition();
        const Engine::Vector2 to = GetSlidingTarget(sliderShown);
        // The position travels as a three-part vector with z at 0, and z is dropped again when the
        // value is written back.
        auto move = std::make_shared<DoSmoothInstruction>(Engine::Vector3(from.x, from.y, 0), Engine::Vector3(to.x, to.y, 0),
                                                          sliderDeuration, [slider](Engine::Vector3 v) {
                                                              if (slider) slider->SetAnchoredPosition({v.x, v.y});
                                                          });
        move->OnComplete([this] { OnStopMove(); });
        StartRoutine(Smooth(move));
    }
}

// ---- text widgets ----

void LanguageTextKey::OnEnable() {
    Refresh();
    LocalizationManager::OnLanguageLoaded() += Engine::Delegate<void(Language)>::Bind(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= Engine::Delegate<void(Language)>::Bind(this, &LanguageTextKey::Refresh);
}

void LanguageTextKey::Refresh(Language) {
    auto* text = GetComponent<Engine::Text>();
    if (!text) return;
    // The authored text is taken over as the default before SetText replaces it. Once filled, the
    // default stays, so a translation from an earlier refresh cannot become the fallback.
    if (defaultValue.empty()) defaultValue = text->GetText();
    text->SetText(LocalizationManager::GetString(text_key, defaultValue));
}

void LanguageText::OnEnable() {
    Refresh();
    LocalizationManager::OnLanguageLoaded() += Engine::Delegate<void(Language)>::Bind(this, &LanguageText::Refresh);
}

void LanguageText::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= Engine::Delegate<void(Language)>::Bind(this, &LanguageText::Refresh);
}

void LanguageText::Refresh(Language) {
    if (auto* text = GetComponent<Engine::Text>()) text->SetText(LocalizationManager::GetString("play_btn", "####"));
}

// Describes the widgets to the registry, by which scene data is read and written. The quoted names
// follow the members' spelling, unusual ones included, and existing scene data depends on them.
void RegisterLanguageWidgets(Engine::TypeRegistry& registry) {
    registry.Enum<AliasNames>("AliasNames", {{"play_btn", 0}});
    registry.Component<LangButton>("LangButton")
        .Base("Behaviour")
        .Custom(
            "lang_array",
            [](LangButton& target, const Engine::Json& json, Engine::ReadContext& context) {
                if (!json.is_array()) {
                    context.Error("expected a list of sprites");
                    return false;
                }
                target.lang_array.clear();
                for (const auto& item : json) {
                    std::shared_ptr<Engine::Sprite> sprite;
                    // The first item that cannot be read ends the whole read; the sprites before
                    // it are already in the list.
                    if (!Engine::ReadAssetField(sprite, item, context, "sprite")) return false;
                    target.lang_array.push_back(std::move(sprite));
                }
                return true;
            },
            [](const LangButton& target, Engine::WriteContext&) {
                Engine::Json list = Engine::Json::array();
                // Writes the sprites in list order, which is the order the reader above restores,
                // so indices survive a round trip.
                for (const auto& sprite : target.lang_array) list.push_back(Engine::WriteAssetField(sprite));
                return list;
            })
        .Field("parentSettings", &LangButton::parentSettings)
        .Field("toggles_parrent", &LangButton::toggles_parrent)
        .Field("toggle_prefab", &LangButton::toggle_prefab)
        .Field("language_text", &LangButton::language_text)
        .Method("SpawnToggles", &LangButton::SpawnToggles);
    registry.Component<LangToggle>("LangToggle").Base("Behaviour").Field("lang", &LangToggle::lang, Language::None);
    // The defaults given here repeat the member initialisers of the class, so change both
    // together.
    registry.Component<SlidingPanel>("SlidingPanel")
        .Base("Behaviour")
        .Field("default_hidden", &SlidingPanel::default_hidden, true)
        .Field("Rotator", &SlidingPanel::Rotator)
        .Field("scroller", &SlidingPanel::scroller)
        .Field("slide_direction", &SlidingPanel::slide_direction, Engine::Vector2(0.0f, -1.0f))
        .Field("sliderDeuration", &SlidingPanel::sliderDeuration, 0.5f)
        .Method("ShowMenu", &SlidingPanel::ShowMenu);
    registry.Component<LanguageTextKey>("LanguageTextKey")
        .Base("Behaviour")
        .Field("text_key", &LanguageTextKey::text_key)
        .Field("defaultValue", &LanguageTextKey::defaultValue);
    // Naming LanguageTextKey as the base is what links text_key and defaultValue to this type;
    // only its extra field is listed.
    registry.Component<Linker::LanguageTextKey>("Vorn.Linker.LanguageTextKey")
        .Base("LanguageTextKey")
        .Field("editorWarning", &Linker::LanguageTextKey::editorWarning);
    registry.Component<LanguageText>("LanguageText").Base("Behaviour").Field("alias", &LanguageText::alias, AliasNames::play_btn);
}

}  // namespace Vorn::Localization
