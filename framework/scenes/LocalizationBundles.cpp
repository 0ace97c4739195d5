/*
 * Chooses the language whose sounds are used and fills two clip tables, one for that language and
 * one for sounds not tied to a language. Control starts with the main manifest's callback, goes
 * through InitLanguage to the bundle load, then to an asynchronous clip read, and ends in
 * SetReadyLanguage. target_lang is the language asked for and loaded_lang the one in force, so the
 * two differ while a switch is running. Delayed callbacks first check alive_, as they may arrive
 * after this object is gone.
 */
#include "framework/scenes/LocalizationBundles.h"

#include "engine/bundles/BundleAssets.h"
#include "engine/bundles/ContentBundle.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LoadableAsyncOperation.h"
#include "framework/scenes/LocalizationManager.h"
#include "framework/scenes/MainManifest.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::AssetBundles {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
bool ManifestLoaded() { return MainManifest::GetState() == MainManifest::State::Loaded; }
bool WaitForSounds() {
    const BundlesSettingsData* settings = BundlesManager::settings();
    return settings && settings->wait_network_for_sounds;
}
}  // namespace

LocalizationBundles::LocalizationBundles() {
    std::weak_ptr<bool> alive = alive_;
    MainManifest::GetManifest(
        [this, alive](std::shared_ptr<Engine::BundleManifest> manifest) {
            if (alive.lock()) InitMainManifest(std::move(manifest));
        },
        false);
}

// Dropped ahead of the members' own destruction, so a callback arriving during it already fails
// its alive check.
LocalizationBundles::~LocalizationBundles() { alive_.reset(); }

void LocalizationBundles::Init() {
    AwakeStatic::Done(typeid(LocalizationBundles));
    if (!VornSettings::settings().asset_bundle_storage_enabled) return;
    LocalizationManager::Initialize(std::make_unique<LocalizationBundles>(), Language::None);
}

Language LocalizationBundles::GetLoadedLang() const {
    return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

void LocalizationBundles::AddTargetChanged(TargetCallback callback) {
    if (callback.IsBound()) targetChanged_.push_back(std::move(callback));
}

void LocalizationBundles::RemoveTargetChanged(const TargetCallback& callback) {
    std::erase_if(targetChanged_, [&](const TargetCallback& c) { return c == callback; });
}

void LocalizationBundles::SetTarget(Language language) {
    // Set before the round so that listeners read the new value. The round walks a copy because a
    // listener may add or remove others, and one that throws does not stop the rest.
    target_lang = language;
    for (auto& callback : std::vector<TargetCallback>(targetChanged_)) {
        if (!callback.IsAlive()) continue;
        try {
            callback(language);
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::Localization, "OnTargetChanged", std::current_exception());
        }
    }
    std::erase_if(targetChanged_, [](const TargetCallback& c) { return !c.IsAlive(); });
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    if (language == Language::None || BundlesManager::CountBundles() == 0) return {};
    return BundlesManager::GetBundle(BundlesManager::localizedBundle).path.Path(language);
}

void LocalizationBundles::InitMainManifest(std::shared_ptr<Engine::BundleManifest> manifest) {
    if (BundlesManager::CountBundles() > BundlesManager::nonLocalizedBundle) {
        std::weak_ptr<bool> alive = alive_;
        ManagedBundle& nonLanguage = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle);
        nonLanguage.OnEachLoad([this, alive](ManagedBundle::Bundle bundle) {
            if (alive.lock()) InitNonLanguage(std::move(bundle));
        });
        nonLanguage.WaitNetworkReachable(WaitForSounds()).LoadOnZeroScene();
    }
    // The list must be current before InitLanguage, which asks IsAvailable.
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required) {
    if (required == target_lang) return;
    if (BundlesManager::CountBundles() == 0) return;
    ManagedBundle& bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    if (target_lang != Language::None) bundle.AbortLoad();
    // Forgetting the running read makes its completion handler discard the clips.
    languageRead_.reset();
    const Language main = Languages::GetMainLanguage();
    // Until the manifest is loaded, availability is unknown and the request goes ahead. With it
    // loaded and German missing, a loaded French becomes the target again; with nothing loaded,
    // English as the main language is tried instead, and if the main language itself is missing,
    // this stops with an error.
    if (ManifestLoaded() && !Languages::IsAvailable(required)) {
        if (loaded_lang != Language::None) {
            SetTarget(loaded_lang);
            return;
        }
        if (required == main) {
            VornDebugExtensions::Error(VornDebug::Localization, "Initialization language are skipped because " +
                                                                    LanguageName(main) + " bundles not found.");
            return;
        }
        required = main;
    }
    SetTarget(required);
    // Reached when a caller returns to the loaded language during a switch: the other load was
    // aborted above and nothing has to be loaded.
    if (required == loaded_lang) return;
    // Restarting after an error and updating the application are allowed once the manifest is
    // loaded, or for the main language even without it.
    const bool allow = ManifestLoaded() || main == target_lang;
    std::weak_ptr<bool> alive = alive_;
    bundle.SetTargetLang(target_lang)
        .OnNextLoad(
            [this, alive](ManagedBundle::Bundle loaded) {
                if (alive.lock()) OnLanguageBundle(std::move(loaded));
            },
            this)
        .AllowRestartAfterError(allow)
        .AllowUpdateApp(allow)
        .WaitNetworkReachable(WaitForSounds())
        .LoadOnZeroScene();
}

void LocalizationBundles::OnLanguageBundle(ManagedBundle::Bundle bundle) {
    if (bundle) {
        LoadAudioAsync(bundle, true);
        return;
    }
    const BundlesSettingsData* settings = BundlesManager::settings();
    if (settings && settings->debug_mode)
        VornDebugExtensions::Warning(VornDebug::Localization, "InitLanguage failure - AssetBundle is null!");
    if (loaded_lang != Language::None) {
        // The failed choice does not stay the target: the loaded language is in force again.
        SetTarget(loaded_lang);
        return;
    }
    const Language main = Languages::GetMainLanguage();
    if (target_lang == main) {
        SetReadyLanguage(main, false);
        return;
    }
    // None keeps InitLanguage from aborting the load that has just ended. The main language is the
    // last resort: if its bundle fails too, the branch above reports it with false, so the
    // fallback does not repeat.
    target_lang = Language::None;
    InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(ManagedBundle::Bundle bundle) {
    if (!bundle) {
        VornDebugExtensions::Error(VornDebug::Localization, "InitNonLanguage failure - AssetBundle is null!");
        return;
    }
    LoadAudioAsync(bundle, false);
}

void LocalizationBundles::LoadAudioAsync(const ManagedBundle::Bundle& bundle, bool localized) {
    auto operation = Engine::BundleClipsOperation::Start(*bundle);
    // Marks the newest localized read. Going from English to French and back makes the language
    // match again, yet the first English read is still dropped because the pointer differs.
    if (localized) languageRead_ = operation;
    std::weak_ptr<bool> alive = alive_;
    const Language language = target_lang;
    // A strong pointer here would let the operation own itself through its own handler.
    std::weak_ptr<Engine::BundleClipsOperation> weakOperation = operation;
    operation->OnCompleted([this, alive, localized, language, weakOperation](Engine::AsyncOperation&) {
        auto done = weakOperation.lock();
        if (!alive.lock() || !done) return;
        // A read for a language given up meanwhile installs nothing.
        if (localized && (language != target_lang || languageRead_ != done)) return;
        BufferClips(done->Clips(), localized);
        if (localized) {
            languageRead_.reset();
            SetReadyLanguage(target_lang, true);
        }
    });
    // The next transition waits until the clips are in memory.
    std::make_shared<LoadableAsyncOperation>(operation)->LoadForNextScene();
}

void LocalizationBundles::BufferClips(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, bool localized) {
    if (clips.empty()) {
        // An empty read keeps the earlier table, and for a localized one the handler still goes on
        // to SetReadyLanguage.
        VornDebugExtensions::Error(VornDebug::Localization,
                                   std::string(localized ? "Localized" : "Non-Localized") + " AssetBundle have no AudioClips");
        return;
    }
    auto& sounds = localized ? language_sounds : nonlanguage_sounds;
    sounds.clear();
    for (const auto& clip : clips) AddSound(clip, sounds);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    language_sounds.clear();
    if (BundlesManager::CountBundles() > 0) BundlesManager::GetBundle(BundlesManager::localizedBundle).Unload(true);
    // target_lang stays as it was; with loaded_lang at None, InitLanguage no longer falls back to
    // the language just unloaded.
    loaded_lang = Language::None;
}

}  // namespace Vorn::AssetBundles
