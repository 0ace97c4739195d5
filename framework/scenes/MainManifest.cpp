/*
 * Loads the bundle manifest, keeps it in memory for later callers and derives the list of
 * available languages from it. GetManifest answers from memory, joins a running load or starts a
 * new one; LoadManifestBundle parses the bundle and passes the result to its receivers, the first
 * of which, BufferManifest, stores it. A cycling counter in the preferences becomes part of the
 * bundle hash, so a refresh asks under a different hash. Receivers get null when there is no
 * manifest.
 */
#include "framework/scenes/MainManifest.h"

#include <stdexcept>

#include "engine/bundles/ContentBundle.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/BundlesManager.h"

namespace Vorn::AssetBundles {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(url.empty() ? MainManifest::ManifestAddress() : std::move(url)) {
    AllowUpdateApp(false);
    AllowRestartAfterError(0);
}

LoadManifestBundle& LoadManifestBundle::OnManifest(ManifestReceiver receiver) {
    if (receiver) manifestReceivers_.push_back(std::move(receiver));
    // Subscribes to the completion once however many receivers are added, so the bundle is parsed
    // and unloaded a single time.
    if (!HasReceiver(this)) OnComplete([this](Bundle bundle) { Arrived(std::move(bundle)); }, this);
    return *this;
}

void LoadManifestBundle::Arrived(Bundle bundle) {
    // Stays null both when no bundle came and when it could not be parsed; the receivers are
    // called in either case.
    std::shared_ptr<Engine::BundleManifest> manifest;
    if (bundle) {
        std::string error;
        if (auto parsed = Engine::BundleManifest::FromBundle(*bundle, &error))
            manifest = std::make_shared<Engine::BundleManifest>(std::move(*parsed));
        else
            VornDebugExtensions::Error(VornDebug::AssetBundles, "Manifest bundle " + bundle->Name() + " is broken: " + error);
        // The manifest object stays; the bundle that carried it goes next frame.
        NextFrameCall::Add([bundle] { bundle->Unload(false); });
    }
    // Taken out of the member first, so a receiver that adds another one does not change the list
    // being walked. Each call has its own try, so one that throws does not keep the rest from
    // their answer.
    auto receivers = std::move(manifestReceivers_);
    manifestReceivers_.clear();
    for (auto& receiver : receivers) {
        try {
            receiver(manifest);
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::AssetBundles, "MainManifest receiver", std::current_exception());
        }
    }
}

std::string MainManifest::ManifestAddress() {
    const BundlesSettingsData* settings = BundlesManager::settings();
    // The first bundle's prefix decides the folder; without settings or bundles the main project
    // folder is used.
    const std::string prefix = settings && !settings->bundles.empty() ? settings->bundles.front().path.prefix
                                                                      : std::string(PathInfo::main_project_folder);
    return PathInfo(prefix, PathInfo::GetPlatformFolderName()).Path(Language::None);
}

bool MainManifest::IsEnabledManifestLogic() {
    const BundlesSettingsData* settings = BundlesManager::settings();
    return VornSettings::AllowedAssetBundles() && settings &&
           !BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::Disabled);
}

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(Receiver resul_call, bool force) {
    if (!resul_call) throw std::invalid_argument("resul_call");
    // NotFound is a remembered answer too: after a failed load, later calls get null at once until
    // one is forced. Unloaded is not listed, so a call after Unload loads again.
    if (!force && (manifest_state == State::Loaded || manifest_state == State::NotFound)) {
        resul_call(manifest_state == State::Loaded ? instance : nullptr);
        return nullptr;
    }
    // A running load is shared, even with a forced call, so two loads never compete for the stored
    // result.
    if (loader && !loader->isDone()) {
        loader->OnManifest(std::move(resul_call));
        return loader;
    }
    if (!IsEnabledManifestLogic()) {
        manifest_state = State::NotFound;
        resul_call(nullptr);
        return nullptr;
    }
    const BundlesSettingsData& settings = *BundlesManager::settings();
    // Modulo the cycle: 15 moves on to 0, and a stored 15 is read as 15.
    int counter = Engine::Prefs::GetInt(lastManifestCachePref, 0) % counter_cycle;
    // The remainder keeps the sign in C++: with a cycle of 16, a stored -3 stays -3 and becomes 13
    // here.
    if (counter < 0) counter += counter_cycle;
    const bool online = Engine::Net::Reachability::Current() != Engine::Net::NetworkReachability::NotReachable;
    // A delay of zero or less makes every first load due.
    const bool due = settings.update_manifest_delay <= 0 ||
                     Utils::HasTimePassed(timeCheckManifestPref, settings.update_manifest_delay, true);
    // Offline the counter stays, so the hash is the one used last time. Without force only the
    // Empty state can refresh, so reloading after Unload also keeps the old counter.
    const bool refresh = online && (force || (manifest_state == State::Empty && due));
    if (refresh) counter = (counter + 1) % counter_cycle;

    manifest_state = State::Empty;
    loader = std::make_shared<LoadManifestBundle>();
    // Registered before the caller's receiver because receivers run in order: by the time the
    // caller is told, the instance and state are set, and a nested GetManifest is answered from
    // memory.
    loader->OnManifest([counter, refresh](std::shared_ptr<Engine::BundleManifest> manifest) {
        BufferManifest(std::move(manifest), counter, refresh);
    });
    loader->OnManifest(std::move(resul_call));
    // The counter and the content version in words of their own: no two pairs share a hash.
    BundleHash hash = BundleHash::FromVersion(VornSettings::settings().global_assets_version());
    hash.words[2] = static_cast<uint32_t>(counter);
    loader->SetHash(hash);
    loader->AllowUpdateApp(false).AllowRestartAfterError(0).SetWaitNetworkReachable(settings.wait_network_for_sounds);
    // BufferManifest clears the shared pointer, possibly before LoadOnZeroScene returns, so this
    // copy keeps the loader alive for the call and for the result.
    auto keep = loader;
    loader->LoadOnZeroScene();
    return keep;
}

void MainManifest::BufferManifest(std::shared_ptr<Engine::BundleManifest> manifest, int counter, bool refreshed) {
    instance = manifest;
    manifest_state = manifest ? State::Loaded : State::NotFound;
    loader.reset();
    // The counter is stored only when a refresh really brought a manifest. With 4 stored, a
    // refresh asks with 5; if it fails, 4 remains and the next refresh tries 5 again.
    if (manifest && refreshed) {
        Engine::Prefs::SetInt(lastManifestCachePref, counter);
        const BundlesSettingsData* settings = BundlesManager::settings();
        if (settings && settings->update_manifest_delay > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
        NextFrameCall::SavePrefs();
    }
}

// Unloaded is kept apart from Empty so that the next load does not count as the first one and
// advance the counter.
void MainManifest::Unload() {
    instance.reset();
    manifest_state = State::Unloaded;
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(const Engine::BundleManifest* manifest,
                                                                         std::vector<std::string>* others) {
    if (!manifest) {
        if (Engine::Platform::IsDevelopmentBuild() && Utility::EditorBridge::isPlaying())
            VornDebugExtensions::Warning(VornDebug::AssetBundles,
                                         "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                                         "Asset Bundle with main Manifest must be placed: " +
                                             ManifestAddress());
        return std::nullopt;
    }
    // The languages stored locally come first and remain available even when the manifest has no
    // bundle for them.
    std::vector<Language> languages = VornSettings::settings().localized_local_storage;
    const BundlesSettingsData* settings = BundlesManager::settings();
    const std::string postfix = settings && !settings->bundles.empty() ? settings->bundles.front().path.postfix : "";
    for (const std::string& name : manifest->AllBundles()) {
        std::optional<Language> language;
        // The name must be longer than the postfix, so some language name is left to read: with
        // the postfix ".ab", "English.ab" is looked up as "English". An empty postfix leaves the
        // whole name.
        if (name.size() > postfix.size() && name.ends_with(postfix))
            language = LanguageFromName(std::string_view(name).substr(0, name.size() - postfix.size()), true);
        if (!language || *language == Language::None) {
            if (others) others->push_back(name);
            continue;
        }
        // Guards against listing a language twice when it is both stored locally and present as a
        // bundle.
        if (std::find(languages.begin(), languages.end(), *language) == languages.end()) languages.push_back(*language);
    }
    return languages;
}

void MainManifest::UpdateAvailableLanguagesList(std::shared_ptr<Engine::BundleManifest> manifest) {
    const BundlesSettingsData* settings = BundlesManager::settings();
    // The list of languages is left as it is without a manifest or settings, in the editor, or
    // when the project has not switched this check on.
    if (!manifest || !settings || Utility::EditorBridge::isEditor() ||
        !BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::CheckLanguages))
        return;
    if (auto languages = GetAvailableInManifes(manifest.get())) VornSettings::SetAvailableLanguages(std::move(*languages));
}

void MainManifest::ResetState() {
    instance.reset();
    manifest_state = State::Empty;
    // Callers may still hold the loader that GetManifest returned, so it is disposed of explicitly
    // instead of relying on the last reference. The counter and time in the preferences are kept.
    if (loader) loader->Dispose();
    loader.reset();
}

}  // namespace Vorn::AssetBundles
