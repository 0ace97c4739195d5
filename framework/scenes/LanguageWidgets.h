#pragma once
// The language choice on screen: a button with the current language's flag and caption, a
// sliding panel with one toggle per available language, and text widgets that rewrite
// themselves when the language changes. They talk only to Languages and LocalizationManager,
// and listen to the language-loaded event only while enabled.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/math/Vector2.h"
#include "framework/core/Language.h"

namespace Engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Toggle;
class TypeRegistry;
}  // namespace Engine

namespace Vorn::Localization {

class LangButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The language's flag on the image and its caption on the caption widget.
    void SetSprite(Language language);
    std::shared_ptr<Engine::Sprite> GetLangSprite(Language language) const;
    // "Язык: Русский", "Language: English" ...
    static std::string GetLangText(Language language);
    Engine::Image* GetButtonImage() const { return img.Get(); }
    void ParseIcons();
    // Makes one toggle per flag under `toggles_parrent` from `toggle_prefab`.
    void SpawnToggles();

    std::map<Language, size_t> lang_icons;
    std::vector<size_t> icon_order;  // indices into lang_array, in flag order
    Engine::Ref<Engine::Image> img;
    std::vector<std::shared_ptr<Engine::Sprite>> lang_array;
    Engine::Ref<Engine::Entity> parentSettings;
    Engine::Ref<Engine::RectTransform> toggles_parrent;
    Engine::Ref<Engine::EntityTemplate> toggle_prefab;
    Engine::Ref<Engine::Text> language_text;

private:
    void OnLanguage(Language language) { SetSprite(language); }
};

class LangToggle : public Engine::Behaviour {
public:
    void Awake() override;
    void OnValueChanged(bool on);

    Language lang = Language::None;

private:
    Engine::Ref<Engine::Toggle> toggle_;
};

class SlidingPanel : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override { Init(); }

    // Opens or closes the panel (wired to the language button); a slide under way turns round.
    void ShowMenu();
    virtual void Init();
    Engine::Vector2 GetSlidingTarget(bool shown) const;
    // 0..1 along the scroll view for the toggle at `index` of `count`.
    static float GetScrollPos(size_t index, size_t count);
    void ScrollToActive();
    void OnStopMove() { isMoving = false; }

    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    Engine::Ref<Engine::RectTransform> Slider;
    Engine::Ref<Engine::RectTransform> Rotator;
    Engine::Ref<Engine::ScrollRect> scroller;
    Engine::Vector2 slide_direction{0.0f, -1.0f};
    float sliderDeuration = 0.5f;
    std::vector<Engine::Ref<LangToggle>> children;
};

// A text widget showing the table's text for its key; the authored text while the key is missing.
class LanguageTextKey : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language ignored = Language::None);

    std::string text_key;
    std::string defaultValue;
};

enum class AliasNames : int32_t { play_btn = 0 };

// The older form: the key is an alias's name, the default "####".
class LanguageText : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language ignored = Language::None);

    AliasNames alias = AliasNames::play_btn;
};

void RegisterLanguageWidgets(Engine::TypeRegistry& registry);

}  // namespace Vorn::Localization

namespace Vorn::Linker {
// Kept for scenes authored against the older name; behaves as LanguageTextKey.
class LanguageTextKey : public Localization::LanguageTextKey {
public:
    std::string editorWarning;
};
}  // namespace Vorn::Linker
