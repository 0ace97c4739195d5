#pragma once
// Content bundles on screen: the progress of one managed bundle, its variant on the language
// button (the new language's flag fills up while its bundle downloads and the current one is
// greyed), an image whose sprite comes from a bundle, and a button that refreshes every
// bundle. Each removes itself at creation when content bundles are off.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/core/Language.h"
#include "framework/core/PointerClickHandler.h"

namespace Engine {
class Image;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Vorn::Localization {
class LangButton;
}

namespace Vorn::AssetBundles {

class ManagedBundle;

class BundleBehaviour : public Engine::Behaviour {
public:
    void Awake() override;

protected:
    virtual void Init() {}
};

class BundleLoadingProgress : public BundleBehaviour {
public:
    void Update() override;

    int32_t bundle = 0;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Text> percent;
    ManagedBundle* managedBundle = nullptr;
    float lastValue = 0.0f;

protected:
    void Init() override;
    virtual void OnDone() {}
};

class LanguageBundleProgress : public BundleLoadingProgress {
public:
    void Start() override;
    void OnDestroy() override;
    void OnTargetChanged(Language language);

    Engine::Ref<Localization::LangButton> langButton;

protected:
    void Init() override;
    void OnDone() override;
};

class ImageFromBundle : public BundleBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language ignored = Language::None);

    std::string sprite_name;
    int32_t bundle = 0;
};

class UpdateAssetBundlesButton : public BundleBehaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    bool valid = false;

protected:
    void Init() override { valid = true; }
};

void RegisterBundleWidgets(Engine::TypeRegistry& registry);

}  // namespace Vorn::AssetBundles
