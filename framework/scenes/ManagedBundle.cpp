/*
 * Turns a declared bundle into a running load. A load call first hands over the bundle in memory
 * if its name still fits; otherwise it prepares a loader, subscribes to it once and starts it.
 * When the load succeeds, the bundle is stored, the OnEachLoad receivers run and the loader is
 * dropped. What belongs to a run sits in a shared State, which the loader callbacks and the scene
 * offer reach through weak pointers, so a callback that comes after the ManagedBundle is gone
 * finds nothing to call.
 */
#include "framework/scenes/ManagedBundle.h"

#include <cctype>

#include "engine/bundles/BundleAssets.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Platform.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/MainManifest.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::AssetBundles {

using SceneManagement::SceneLoaderBase;
using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
void Info(const std::string& text) { VornDebugExtensions::Log(VornDebug::AssetBundles, text); }
}  // namespace

// Run-time half of a ManagedBundle, never copied with it. The owner is a raw pointer, valid
// because the State is held by its owner and others keep only weak pointers to it. The receivers
// in eachLoad outlive a loader; those given to OnComplete live in the loader and go with it.
struct ManagedBundle::State {
    ManagedBundle* owner = nullptr;
    Bundle bundle;
    std::shared_ptr<LoadAssetBundle> loader;
    std::vector<Receiver> eachLoad;
    std::shared_ptr<ISceneOffer> offer;
};

// Watches scene transitions on behalf of a bundle and never shows a scene itself. It holds the
// State weakly because the State owns the offer; a strong pointer back would keep both alive
// forever.
class ManagedBundle::SceneOffer : public ISceneOffer {
public:
    explicit SceneOffer(std::weak_ptr<State> state) : state_(std::move(state)) {}
    // A bundle needed by all scenes counts as empty here, because there is no particular
    // transition that should load or unload it.
    bool IsEmpty() override {
        auto* bundle = Owner();
        return !bundle || bundle->dependentAllScenes || bundle->dependentScenesArray.empty();
    }
    bool IsValid() override { return true; }
    int priority() const override { return offer_priority; }
    std::vector<std::string> ScenesList() override {
        auto* bundle = Owner();
        return bundle ? bundle->dependentScenesArray : std::vector<std::string>{};
    }
    std::string OfferScene() override {
        auto* bundle = Owner();
        return bundle ? bundle->name() : std::string();
    }
    // Replies Skipped on every path, as loading or unloading is only a side effect of being asked.
    // With the list {"Map"}, going from Reception to Map queues the load if the bundle is not in
    // memory; going from Map to Reception unloads it, but only with unloadOnOtherScenes set.
    OfferReply TryShow(const std::string& current, const std::string& target) override {
        auto* bundle = Owner();
        if (!bundle) return OfferReply::Skipped;
        Info("Check '" + bundle->name() + "'bundle dependencies for scene " + target);
        if (current == target) return OfferReply::Skipped;
        const auto& list = bundle->dependentScenesArray;
        const bool listed = std::find(list.begin(), list.end(), target) != list.end();
        if (bundle->isLoaded()) {
            if (bundle->unloadOnOtherScenes && !listed) bundle->Unload(false);
        } else if (listed) {
            bundle->LoadForNextScene();
        }
        return OfferReply::Skipped;
    }

private:
    ManagedBundle* Owner() const {
        auto state = state_.lock();
        return state ? state->owner : nullptr;
    }
    std::weak_ptr<State> state_;
};

ManagedBundle::ManagedBundle() : state_(std::make_shared<State>()) { state_->owner = this; }

ManagedBundle::ManagedBundle(PathInfo pathInfo) : ManagedBundle() { path = std::move(pathInfo); }

// State is deliberately not taken over: sharing it would leave two bundles with one owner pointer
// and one loader.
ManagedBundle::ManagedBundle(const ManagedBundle& other)
    : path(other.path),
      versionFolder(other.versionFolder),
      allowRestartAfterErrorAttemts(other.allowRestartAfterErrorAttemts),
      dependentScenesArray(other.dependentScenesArray),
      dependentAllScenes(other.dependentAllScenes),
      localized(other.localized),
      awakePrepare(other.awakePrepare),
      unloadOnOtherScenes(other.unloadOnOtherScenes),
      state_(std::make_shared<State>()) {
    state_->owner = this;
}

ManagedBundle& ManagedBundle::operator=(const ManagedBundle& other) {
    if (this == &other) return *this;
    path = other.path;
    versionFolder = other.versionFolder;
    allowRestartAfterErrorAttemts = other.allowRestartAfterErrorAttemts;
    dependentScenesArray = other.dependentScenesArray;
    dependentAllScenes = other.dependentAllScenes;
    localized = other.localized;
    awakePrepare = other.awakePrepare;
    unloadOnOtherScenes = other.unloadOnOtherScenes;
    // A fresh State also cuts off the earlier subscriptions and offers, whose weak pointers no
    // longer lock; such an offer then reports itself empty.
    state_ = std::make_shared<State>();
    state_->owner = this;
    return *this;
}

Language ManagedBundle::CurrentLanguage() const { return Languages::GetLanguage(); }

// The marker "gvf" is replaced by the folder from the settings at each call; any other
// versionFolder goes into the address as it stands.
std::string ManagedBundle::GetURL(Language language) const {
    const std::string version =
        versionFolder == globalVersionFolder ? VornSettings::settings().global_assets_version_folder() : versionFolder;
    return path.Path(language, Engine::Platform::StreamingAssetsPath(), PathInfo::GetPlatformFolderName(), version, true, true);
}

std::string ManagedBundle::ToString() const { return GetURL(localized ? CurrentLanguage() : Language::None); }

// An existing loader decides the name, so after SetTargetLang it follows the loader's address and
// not the current language. Without a loader the name is built from the authored fields.
std::string ManagedBundle::name() const {
    if (state_->loader) return state_->loader->BundleName();
    if (localized) return LanguageLowerName(CurrentLanguage()) + path.postfix;
    return LoadAssetBundle::NameOf(path.postfix);
}

// Picks one version source for the loader: the manifest's hash if the settings ask for that check,
// else the global version, else a number from the folder name. Needs an existing loader.
void ManagedBundle::InitHash() {
    auto loader = state_->loader;
    const BundlesSettingsData* settings = BundlesManager::settings();
    if (settings && BundleManifestStateExtension::HasState(settings->manifest_state, ManifestLogic::CheckHashVersion)) {
        // The manifest may arrive after this loader has been dropped or replaced, so the callback
        // must not keep it alive. A bundle the manifest does not list leaves the loader's hash
        // untouched.
        std::weak_ptr<LoadAssetBundle> weak = loader;
        MainManifest::GetManifest(
            [weak](std::shared_ptr<Engine::BundleManifest> manifest) {
                auto target = weak.lock();
                if (!target || !manifest) return;
                if (const auto* version = manifest->Find(target->BundleName())) target->SetHash(*version);
            },
            false);
        return;
    }
    if (versionFolder == globalVersionFolder) {
        loader->SetGlobalVersion();
        return;
    }
    // Only the digits count: "v2_05" gives "205" and so version 205, while a folder name without
    // digits gives version 1.
    std::string digits;
    for (char c : versionFolder)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    uint32_t version = 1;
    try {
        if (!digits.empty()) version = static_cast<uint32_t>(std::stoul(digits));
    } catch (const std::exception&) {
        version = 1;  // more digits than a version holds
    }
    loader->SetVersion(version);
}

// Creates the loader on first need. A given address redirects an existing loader, and the hash is
// then set up again because it belongs to the bundle at the old address; without an address an
// existing loader keeps both.
void ManagedBundle::PrepareLoader(const std::string& address) {
    state_->owner = this;
    if (!state_->loader) {
        state_->loader = std::make_shared<LoadAssetBundle>(address.empty() ? ToString() : address);
        InitHash();
    } else if (!address.empty()) {
        state_->loader->SetURL(address);
        InitHash();
    }
    state_->loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

void ManagedBundle::EnsureSubscribed() {
    PrepareLoader();
    // The State's address serves as the key, so repeated load calls on the same loader do not
    // store and announce one bundle twice.
    if (state_->loader->HasReceiver(state_.get())) return;
    std::weak_ptr<State> weak = state_;
    state_->loader->OnComplete(
        [weak](Bundle bundle) {
            if (auto state = weak.lock(); state && state->owner) state->owner->OnBundleLoaded(std::move(bundle));
        },
        state_.get());
}

// The name comparison matters for localized bundles: after a language change the one in memory has
// another name, so this returns false and a real load follows. PrepareLoader is needed because a
// finished load has dropped its loader.
bool ManagedBundle::HandOverLoaded() {
    if (!state_->bundle || state_->bundle->Name() != name()) return false;
    PrepareLoader();
    state_->loader->OnLoadDoneReturn(state_->bundle);
    Info("Already loaded bundle: " + name());
    return true;
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
    state_->owner = this;
    // A loader that is done while nothing is in memory, as after an unload, cannot serve another
    // load, so a new one takes its place. Receivers added to it with OnComplete go too; those from
    // OnEachLoad stay.
    if (!isLoaded() && state_->loader && state_->loader->isDone()) {
        state_->loader->Dispose();
        state_->loader.reset();
    }
    Info(std::string("State: ") + (state_->loader && state_->loader->isDone() ? "True" : "False"));
    if (HandOverLoaded()) return *this;
    EnsureSubscribed();
    Info("Init load for next scene bundle: " + name());
    state_->loader->LoadForNextScene();
    return *this;
}

// The order matters here and in LoadOnZeroScene: check memory first, then subscribe, then start,
// so that a load that finishes at once still reaches OnBundleLoaded.
ManagedBundle& ManagedBundle::LoadAsync() {
    state_->owner = this;
    if (HandOverLoaded()) return *this;
    EnsureSubscribed();
    Info("Init Async load bundle: " + name());
    state_->loader->LoadAsync();
    return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
    state_->owner = this;
    if (HandOverLoaded()) return *this;
    EnsureSubscribed();
    Info("Init Zero scene load bundle: " + name());
    state_->loader->LoadOnZeroScene();
    return *this;
}

ManagedBundle& ManagedBundle::OnComplete(Receiver receiver, const void* key) {
    PrepareLoader();
    state_->loader->OnComplete(std::move(receiver), key);
    return *this;
}

// Does not create a loader, since without one there is no receiver to remove.
ManagedBundle& ManagedBundle::Unsubscripted(const void* key) {
    if (state_->loader) state_->loader->RemoveReceiver(key);
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Receiver receiver) {
    if (receiver) state_->eachLoad.push_back(std::move(receiver));
    return *this;
}

// Only redirects the loader; a load call must still follow.
ManagedBundle& ManagedBundle::SetTargetLang(Language language) {
    PrepareLoader(GetURL(language));
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
    PrepareLoader();
    state_->loader->SetWaitNetworkReachable(wait);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    PrepareLoader();
    state_->loader->AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
    PrepareLoader();
    state_->loader->AllowRestartAfterError(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    PrepareLoader();
    state_->loader->AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(const BundleHash& hash) {
    PrepareLoader();
    state_->loader->SetHash(hash);
    return *this;
}

// Leaves the hash as it was if the manifest has no entry under this bundle's name.
ManagedBundle& ManagedBundle::SetHash(const Engine::BundleManifest& manifest) {
    PrepareLoader();
    if (const auto* version = manifest.Find(name())) state_->loader->SetHash(*version);
    return *this;
}

BundleHash ManagedBundle::GetHash() {
    PrepareLoader();
    return state_->loader->bundle_hash;
}

// Asks about the loader's address and hash, and creates the loader if there is none.
bool ManagedBundle::IsCached() {
    PrepareLoader();
    const bool cached = state_->loader->IsCached();
    Info(std::string("Cached ") + (cached ? "True" : "False"));
    return cached;
}

// Goes straight to the cache, so neither the loader nor its target language changes.
bool ManagedBundle::IsCached(Language language, const BundleHash& hash) {
    const bool cached = LoadAssetBundle::Cache().IsCached(LoadAssetBundle::NameOf(GetURL(language)), hash.ToHex());
    Info(std::string("Cached ") + (cached ? "True" : "False"));
    return cached;
}

// A null bundle means there is nothing to store: the previous bundle and the loader both stay.
void ManagedBundle::OnBundleLoaded(Bundle bundle) {
    if (!bundle) {
        Info("OnBundleLoaded is Null");
        return;
    }
    // The replaced bundle goes together with the objects loaded from it; the comparison keeps a
    // bundle that is delivered again from being unloaded.
    if (state_->bundle && state_->bundle != bundle) state_->bundle->Unload(true);
    state_->bundle = bundle;
    // Runs over a copy, so a receiver may call OnEachLoad without breaking the loop; the addition
    // is first heard at the next load. An exception is logged and the remaining receivers still
    // run.
    for (auto& receiver : std::vector<Receiver>(state_->eachLoad)) {
        try {
            receiver(bundle);
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::AssetBundles, "ManagedBundle eachLoad", std::current_exception());
        }
    }
    state_->loader.reset();
    Info("Loaded in memory " + bundle->Name());
}

// For a bundle needed by all scenes this logs an error but unloads all the same.
void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
    if (!state_->bundle) return;
    Info("Unload from memory " + state_->bundle->Name());
    if (dependentAllScenes)
        VornDebugExtensions::Error(VornDebug::AssetBundles,
                                   state_->bundle->Name() +
                                       " is dependent all scenes but you call unload Bundle. You must Load again for use Assets from Bundle");
    state_->bundle->Unload(unloadAllLoadedObjects);
    state_->bundle.reset();
}

void ManagedBundle::AbortLoad() {
    if (state_->loader) state_->loader->Dispose();
}

void ManagedBundle::Dispose() {
    AbortLoad();
    Unload(false);
}

std::shared_ptr<Engine::Sprite> ManagedBundle::TryLoadSprite(const std::string& spriteName) const {
    if (!state_->bundle || !state_->bundle->Contains(spriteName)) return nullptr;
    return Engine::BundleAssets::LoadSprite(*state_->bundle, spriteName);
}

std::shared_ptr<ILoadable> ManagedBundle::GetLoader() const { return state_->loader; }
std::shared_ptr<LoadAssetBundle> ManagedBundle::loader() const { return state_->loader; }

// A loader takes precedence over the bundle in memory, so while a second language loads, the value
// is that load's progress and not 1.
float ManagedBundle::progress() const {
    if (state_->loader) return state_->loader->progress();
    return isLoaded() ? 1.0f : 0.0f;
}

// Holding the pointer is not enough, because the bundle itself can report that it is no longer
// loaded.
bool ManagedBundle::isLoaded() const { return state_->bundle && state_->bundle->IsLoaded(); }
ManagedBundle::Bundle ManagedBundle::loadedBundle() const { return state_->bundle; }

// Repeated calls return the same offer until an assignment replaces the State.
std::shared_ptr<ISceneOffer> ManagedBundle::Offer() {
    state_->owner = this;
    if (!state_->offer) state_->offer = std::make_shared<SceneOffer>(state_);
    return state_->offer;
}

}  // namespace Vorn::AssetBundles
