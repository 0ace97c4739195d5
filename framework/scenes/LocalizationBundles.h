#pragma once
// The sound storage for projects that keep their sounds on the content server: the clips of
// the language in force come from managed bundle 0 (one bundle per language), the
// language-independent clips from bundle 1. A language becomes ready (saved, its text table
// asked for, OnLanguageLoaded raised) only once its clips are in memory; until then the
// target language moves ahead of the loaded one and OnTargetChanged tells the progress
// widgets. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/scenes/LocalizationStorage.h"
#include "framework/scenes/ManagedBundle.h"

namespace Engine {
class BundleManifest;
class BundleClipsOperation;
}  // namespace Engine

namespace Vorn::AssetBundles {

class LocalizationBundles : public Localization::LocalizationStorage {
public:
    using TargetCallback = Engine::Delegate<void(Language)>;

    // Asks for the manifest; the first language is chosen when it arrives.
    LocalizationBundles();
    ~LocalizationBundles() override;

    void InitLanguage() override {}
    void InitLanguage(Language required) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override { return target_lang == loaded_lang && loaded_lang != Language::None; }

    void LanguageBundleFreeMemory();
    static std::string GetLangBundlePath(Language language);

    void AddTargetChanged(TargetCallback callback);
    void RemoveTargetChanged(const TargetCallback& callback);

    Language target_lang = Language::None;

    // The start-up hook "LocalizationBundlesStorage.Init".
    static void Init();

private:
    void InitMainManifest(std::shared_ptr<Engine::BundleManifest> manifest);
    void InitNonLanguage(ManagedBundle::Bundle bundle);
    void OnLanguageBundle(ManagedBundle::Bundle bundle);
    void LoadAudioAsync(const ManagedBundle::Bundle& bundle, bool localized);
    void BufferClips(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, bool localized);
    void SetTarget(Language language);

    std::vector<TargetCallback> targetChanged_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<Engine::BundleClipsOperation> languageRead_;
};

}  // namespace Vorn::AssetBundles
