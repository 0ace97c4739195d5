/*
 * Runs the bundle widgets from component callbacks. Awake calls Init only when content bundles are
 * allowed, and what Init sets gates later callbacks such as Update and the click. Progress widgets
 * poll their bundle in Update and finish through OnDone, queued for the next frame; the language
 * variant is started over whenever the bundle storage announces a new target language. The image
 * takes its sprite when enabled and, for a localized bundle, again after a language has loaded.
 */
#include "framework/scenes/BundleWidgets.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/scenes/LanguageWidgets.h"
#include "framework/scenes/LocalizationBundles.h"
#include "framework/scenes/LocalizationManager.h"

namespace Vorn::AssetBundles {

void BundleBehaviour::Awake() {
    if (VornSettings::AllowedAssetBundles()) Init();
    else Engine::Destroy(this);
}

// GetBundle throws for an index outside the declared bundles, so the authored index must be valid.
// The pointer leads into the settings record and owns nothing; it must not be used after
// BundlesManager::ResetState.
void BundleLoadingProgress::Init() { managedBundle = &BundlesManager::GetBundle(bundle); }

void BundleLoadingProgress::Update() {
    if (!managedBundle) return;
    const float value = managedBundle->progress();
    // Text, fill and OnDone react to changes only, so a finished bundle queues OnDone once and not
    // every frame. As lastValue starts at 0, a bundle still at 0 leaves the authored look
    // untouched.
    if (value == lastValue) return;
    if (progress) progress->SetFillAmount(value);
    // The cast cuts the fraction off, so 0.996 shows 99%, and 100% is never written: from 1 on, a
    // single space blanks the label.
    if (percent) percent->SetText(value >= 1.0f ? " " : std::to_string(static_cast<int>(value * 100.0f)) + "%");
    if (value >= 1.0f) NextFrameCall::Add([this] { OnDone(); }, this);
    lastValue = value;
}

void LanguageBundleProgress::Init() {
    BundleLoadingProgress::Init();
    langButton = GetComponent<Localization::LangButton>();
    // The first image below this object: the button's own image is the current flag.
    if (!progress)
        for (Engine::Image* image : GetEntity().GetComponentsInChildren<Engine::Image>(true))
            if (&image->GetEntity() != &GetEntity()) {
                progress = image;
                break;
            }
    // The flag stays hidden until OnTargetChanged gives it a sprite; OnDone hides it again.
    if (progress) progress->SetEnabled(false);
    if (!percent) percent = GetComponentInChildren<Engine::Text>(true);
}

void LanguageBundleProgress::Start() {
    // Only the bundle storage has this event. With another storage, or none, the cast gives null
    // and the widget does not subscribe.
    if (auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()))
        storage->AddTargetChanged(Engine::Delegate<void(Language)>::Bind(this, &LanguageBundleProgress::OnTargetChanged));
}

// Removal builds its delegate anew, so it must name the same object and method as Start did.
void LanguageBundleProgress::OnDestroy() {
    if (auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()))
        storage->RemoveTargetChanged(Engine::Delegate<void(Language)>::Bind(this, &LanguageBundleProgress::OnTargetChanged));
}

void LanguageBundleProgress::OnTargetChanged(Language language) {
    if (langButton && langButton->GetButtonImage()) langButton->GetButtonImage()->SetColor(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    if (progress) {
        progress->SetEnabled(true);
        if (langButton) progress->SetSprite(langButton->GetLangSprite(language));
    }
    // A new target starts from nothing: a last value of 1 would leave the button grey.
    lastValue = -1.0f;
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    if (langButton && langButton->GetButtonImage()) langButton->GetButtonImage()->SetColor(Engine::Color(1, 1, 1, 1));
    if (progress) {
        progress->SetSprite(nullptr);
        progress->SetEnabled(false);
    }
}

void ImageFromBundle::OnEnable() {
    if (!VornSettings::AllowedAssetBundles()) return;
    Refresh();
    // The sprite of a bundle that is not localized does not depend on the language, so one Refresh
    // per enabling is enough.
    if (BundlesManager::GetBundle(bundle).localized)
        LocalizationManager::OnLanguageLoaded() += Engine::Delegate<void(Language)>::Bind(this, &ImageFromBundle::Refresh);
}

void ImageFromBundle::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= Engine::Delegate<void(Language)>::Bind(this, &ImageFromBundle::Refresh);
}

void ImageFromBundle::Refresh(Language) {
    auto* image = GetComponent<Engine::Image>();
    if (!image || bundle < 0 || bundle >= BundlesManager::CountBundles()) return;
    // When the bundle yields no sprite, the image keeps the one it has.
    if (auto sprite = BundlesManager::GetBundle(bundle).TryLoadSprite(sprite_name)) image->SetSprite(std::move(sprite));
}

void UpdateAssetBundlesButton::OnPointerClick(Engine::PointerEventData&) {
    // Init sets the flag and the first click clears it, so further clicks on this button do not
    // start a second reload.
    if (!valid) return;
    valid = false;
    BundlesManager::UpdateAndReloadAllBundles();
}

void RegisterBundleWidgets(Engine::TypeRegistry& registry) {
    // Only authored fields are registered; managedBundle, lastValue, langButton and valid are
    // filled at run time.
    registry.Component<BundleBehaviour>("BundleBehaviour").Base("Behaviour");
    registry.Component<BundleLoadingProgress>("BundleLoadingProgress")
        .Base("BundleBehaviour")
        .Field("bundle", &BundleLoadingProgress::bundle, 0)
        .Field("progress", &BundleLoadingProgress::progress)
        .Field("percent", &BundleLoadingProgress::percent);
    registry.Component<LanguageBundleProgress>("LanguageBundleProgress").Base("BundleLoadingProgress");
    registry.Component<ImageFromBundle>("ImageFromBundle")
        .Base("BundleBehaviour")
        .Field("sprite_name", &ImageFromBundle::sprite_name)
        .Field("bundle", &ImageFromBundle::bundle, 0);
    registry.Component<UpdateAssetBundlesButton>("UpdateAssetBundlesButton").Base("BundleBehaviour");
}

}  // namespace Vorn::AssetBundles
