/*
 * Fetches one content bundle, from a local path or from a server through a cache on disk, and
 * hands it to the registered receivers. GetInstruction starts the coroutine Run, which waits for
 * the network if told to, downloads with retries, opens the file through LoadLocal and ends in
 * OnLoadDoneReturn, with null on failure. Each run carries a number, and raising run_ makes older
 * runs leave at their next check without calling receivers, so every wait must be followed by such
 * a check. Receivers serve one result and are then dropped.
 */
#include "framework/scenes/LoadAssetBundle.h"

#include <filesystem>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleDownloader.h"
#include "engine/bundles/BundleLoadOperation.h"
#include "engine/bundles/HttpBundleFetcher.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/core/WarningPanel.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/WaitAllowInternet.h"

namespace Vorn::AssetBundles {

using SceneManagement::SceneLoaderBase;
using Utility::VornDebug;
using Utility::VornDebugExtensions;

namespace {
void Info(const std::string& text) { VornDebugExtensions::Log(VornDebug::AssetBundles, text); }
void Error(const std::string& text) { VornDebugExtensions::Error(VornDebug::AssetBundles, text); }
const char* Flag(bool value) { return value ? "True" : "False"; }

bool Reachable() { return Engine::Net::Reachability::Current() != Engine::Net::NetworkReachability::NotReachable; }
// The colon or slash after the address is part of the test, so a longer host name that merely
// begins with these digits does not match.
bool IsLoopbackHttp(const std::string& address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://127.0.0.1/");
}
// The desktop player takes the branches of the specified desktop players: no update box,
// the short editor wait only in the editor.
bool OnPhone() { return Engine::Platform::IsMobile(); }

// One fetcher, made on first use, serves all loaders. The timeouts and the test switch that Run
// sets on it therefore apply to every loader.
Engine::HttpBundleFetcher& Fetcher() {
    static Engine::HttpBundleFetcher fetcher;
    return fetcher;
}
}  // namespace

// State of one download attempt, shared between the loader and the coroutine. The completion
// callback holds it weakly, so a result that arrives after both have let go is dropped.
struct LoadAssetBundle::Download {
    std::shared_ptr<Engine::BundleFetcher::Transfer> transfer;
    bool done = false;
    Engine::BundleDownloadResult result;
};

LoadAssetBundle::LoadAssetBundle(std::string url) : LoadableObject(std::move(url)) {}

// Stops a transfer still under way and takes down any panel this loader has opened.
LoadAssetBundle::~LoadAssetBundle() { Abandon(); }

// An empty receiver is ignored. The key serves only to find or remove entries; it need not be
// unique, and RemoveReceiver drops every entry that carries it.
LoadAssetBundle& LoadAssetBundle::OnComplete(Receiver receiver, const void* key) {
    if (receiver) receivers_.push_back({std::move(receiver), key});
    return *this;
}

bool LoadAssetBundle::HasReceiver(const void* key) const {
    for (const auto& entry : receivers_)
        if (entry.key == key) return true;
    return false;
}

void LoadAssetBundle::RemoveReceiver(const void* key) {
    std::erase_if(receivers_, [key](const Entry& entry) { return entry.key == key; });
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() { return SetVersion(VornSettings::settings().global_assets_version()); }

LoadAssetBundle& LoadAssetBundle::SetVersion(uint32_t version) { return SetHash(BundleHash::FromVersion(version)); }

LoadAssetBundle& LoadAssetBundle::SetHash(const BundleHash& hash) {
    bundle_hash = hash;
    // The expected size and checksum belonged to the former version, so they must not be applied
    // to the new one.
    expectedSize_.reset();
    expectedSha256_.clear();
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetHash(const Engine::BundleVersion& version) {
    // This comes first because the other SetHash clears the size and checksum that the next two
    // lines fill in.
    if (const auto hash = BundleHash::FromHex(version.hash)) SetHash(*hash);
    expectedSize_ = version.size;
    expectedSha256_ = version.sha256;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
    allow_wait_connection = wait;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    allow_update_app_dialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    allowed_attempts = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
    Cache().ClearOtherVersions(BundleName(), std::string(32, 'z'));  // no hash matches: every version goes
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
    // The running load is ended before the address changes, because its error messages and server
    // checks read identifier_. Receivers stay registered here and in Reset; Dispose drops them.
    Abandon();
    identifier_ = std::move(url);
    isDone_ = false;
    loadPrepared = false;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::Reset() {
    Abandon();
    isDone_ = false;
    loadPrepared = false;
    return *this;
}

void LoadAssetBundle::Dispose() {
    Abandon();
    receivers_.clear();
    LoadableObject::Dispose();
}

// Common end for a load that is no longer wanted. Calling it with nothing under way only raises
// the run number.
void LoadAssetBundle::Abandon() {
    // A running coroutine keeps the number it was started with and learns from the difference that
    // it has been replaced.
    ++run_;
    // The transfer is reached through download_, so it has to be aborted before the pointer is
    // reset. One that is already done is left alone.
    if (download_ && !download_->done && download_->transfer) download_->transfer->Abort();
    download_.reset();
    hasOperation_ = false;
    HideMessages();
}

// For "bundles/phone/menu" the name is "menu"; an address without a slash is its own name.
std::string LoadAssetBundle::NameOf(const std::string& address) {
    const auto slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// Two phases report in turn: the transfer's own progress while it runs, then operationProgress_,
// which LoadLocal holds at 0 until the file is open and then sets to 1.
float LoadAssetBundle::progress() const {
    if (isDone_) return 1.0f;
    if (download_ && download_->transfer && !download_->done) return download_->transfer->Progress();
    return hasOperation_ ? operationProgress_ : 0.0f;
}

Engine::BundleCache LoadAssetBundle::Cache() {
    return Engine::BundleCache(Engine::Platform::PersistentDataPath() + "/ContentBundles");
}

bool LoadAssetBundle::IsCached() const { return Cache().IsCached(BundleName(), bundle_hash.ToHex()); }

void LoadAssetBundle::ClearOtherCachedVersions(const std::string& address, const BundleHash& keep) {
    Cache().ClearOtherVersions(NameOf(address), keep.ToHex());
}

// Opens identifier_ as a file path at once, without cache, download or waiting for frames, and
// calls the receivers before returning.
LoadAssetBundle::Bundle LoadAssetBundle::Load() {
    auto loaded = Engine::ContentBundle::LoadFromFile(identifier_);
    Bundle bundle(std::move(loaded.bundle));
    OnLoadDoneReturn(bundle);
    isDone_ = true;
    return bundle;
}

bool LoadAssetBundle::IsServerAddress() const {
    return IsValidURL() || (allowLoopbackHttpForTests && IsLoopbackHttp(identifier_));
}

// Returns the address with the main storage path exchanged for the alternative one. An empty
// result means there is no second server to try, which is also the case when the address does not
// contain the main path.
std::string LoadAssetBundle::AlternativeURL() const {
    const BundlesSettingsData* settings = BundlesManager::settings();
    const std::string& main = VornSettings::settings().global_bundle_storage_path;
    // An empty main path would match at every position, so it has to be ruled out before the loop.
    if (!settings || settings->global_bundle_storage_alernativePath.empty() || main.empty()) return {};
    std::string address = identifier_;
    // The search goes on behind the inserted text. With "cdn1/" replaced by "cdn1/b/", "cdn1/x"
    // becomes "cdn1/b/x" and the search resumes at 7; resuming at 0 would find the same text again
    // without end.
    for (size_t at = address.find(main); at != std::string::npos; at = address.find(main, at + settings->global_bundle_storage_alernativePath.size()))
        address.replace(at, main.size(), settings->global_bundle_storage_alernativePath);
    return address == identifier_ ? std::string() : address;
}

void LoadAssetBundle::UseAlternativeServer() {
    // The flag is shared by all loaders, so once one has changed server, every load that has an
    // alternative address uses it.
    isUsingAlternativeServer = true;
    const BundlesSettingsData* settings = BundlesManager::settings();
    Error("Change server from: " + VornSettings::settings().global_bundle_storage_path +
          " to: " + (settings ? settings->global_bundle_storage_alernativePath : std::string()));
    Report("Change server");
}

void LoadAssetBundle::Report(const std::string& text) {
    AnalyticsManager::Log("DownloadFromServer", analyticsTable, AnalyticsValue(text));
}

// Records a failure and tells whether to give up. With allowed_attempts at 2 there are three
// tries: the first failure leaves 1, the second leaves 0, and the third returns true.
bool LoadAssetBundle::IsBreakOnError(std::string error) {
    if (error.empty()) error = "Skip on lost connection";
    Error("Load error: " + error + ". URL: " + identifier_);
    // The same error twice in a row is reported once, so repeated tries on a dead connection do
    // not fill the analytics. The comparison must come before last_error is overwritten.
    if (error != last_error) Report(error);
    if (attempts_left <= 0) {
        HideMessages();
        return true;
    }
    --attempts_left;
    Info("Attempts left:" + std::to_string(attempts_left));
    last_error = error;
    return false;
}

// Hands the result, null included, to each receiver in the order they were added. With no
// receivers the bundle has no one to manage it, hence the error.
void LoadAssetBundle::OnLoadDoneReturn(const Bundle& bundle) {
    if (receivers_.empty()) {
        Error("Load '" + BundleName() +
              "' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
              "recommended to manage the downloaded AssetBundles for free resources.");
        return;
    }
    // The list is emptied before the calls, so a receiver may register a new one or start another
    // load without disturbing this loop. Such additions wait for the next result.
    auto batch = std::move(receivers_);
    receivers_.clear();
    for (auto& entry : batch) {
        // An exception from one receiver is logged and does not keep the result from the others.
        try {
            entry.receiver(bundle);
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::AssetBundles, "LoadAssetBundle receiver", std::current_exception());
        }
    }
}

void LoadAssetBundle::HideMessages() {
    if (network_panel) network_panel->HideMessage();
    network_panel = nullptr;
    if (server_panel) server_panel->HideMessage();
    server_panel = nullptr;
}

// Called every frame of an uncached download. It shows the panel while a level is loading without
// a network, and hides it when either condition ends. After a first failed attempt it does
// nothing, as last_error is then set.
void LoadAssetBundle::HandleNotReachableMessage() {
    if (!last_error.empty()) return;
    if (network_panel) {
        if (!SceneLoaderBase::IsLoadingLevel() || Reachable()) {
            network_panel->HideMessage();
            network_panel = nullptr;
        }
        return;
    }
    if (SceneLoaderBase::IsLoadingLevel() && !Reachable())
        network_panel = &WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, true);
}

// Starts a new run and makes an earlier one obsolete. The loader must be owned by a shared
// pointer, and the coroutine holds a share, so it lives until the run ends.
LoadSteps LoadAssetBundle::GetInstruction() {
    ++run_;
    return Supersede(std::static_pointer_cast<LoadAssetBundle>(shared_from_this()), run_);
}

LoadSteps LoadAssetBundle::Supersede(std::shared_ptr<LoadAssetBundle> self, int run) {
    co_yield Run(self, run);
    // An abandoned run ends only with the run that replaced it: its driver marks the loader
    // done when it ends, which must not cut the newer run short.
    while (run != self->run_ && !self->isDone_) co_yield Engine::NextFrame{};
}

// Opens a bundle file without blocking the frame. The flag points into the caller's coroutine
// frame, which stays in place while the caller waits. An abandoned run leaves without writing it,
// so the caller has to check for that before reading the flag.
LoadSteps LoadAssetBundle::LoadLocal(std::shared_ptr<LoadAssetBundle> self, int run, std::string path, bool* failed) {
    auto operation = Engine::BundleLoadOperation::Start(path);
    self->hasOperation_ = true;
    self->operationProgress_ = 0.0f;
    while (!operation->IsDone()) {
        co_yield Engine::NextFrame{};
        if (self->Abandoned(run)) co_return;
    }
    auto loaded = operation->TakeResult();
    self->operationProgress_ = 1.0f;
    self->loaddedBundle = Bundle(std::move(loaded.bundle));
    *failed = self->loaddedBundle == nullptr;
}

LoadSteps LoadAssetBundle::Run(std::shared_ptr<LoadAssetBundle> self, int run) {
    // A hash has to be set before the cache is asked, because cached copies are found by name and
    // hash.
    if (self->bundle_hash.IsZero()) self->SetGlobalVersion();
    self->loaddedBundle.reset();
    self->last_error.clear();
    const std::string address = self->identifier_;

    if (PathInfo::IsRefusedScheme(address) && !self->IsServerAddress()) {
        Error("Refused address " + address + ": only https addresses are downloaded");
        self->OnLoadDoneReturn(nullptr);
        co_return;
    }
    // Anything that is neither refused nor a server address is treated as a file path, and goes
    // without cache, retries or network wait.
    if (!self->IsServerAddress()) {
        Info("Start Local load: " + address);
        bool failed = false;
        co_yield LoadLocal(self, run, address, &failed);
        if (self->Abandoned(run)) co_return;
        self->OnLoadDoneReturn(self->loaddedBundle);
        co_return;
    }

    self->attempts_left = self->allowed_attempts;
    self->cached_version = self->IsCached();
    Info("Start Load: " + address + " Cached: " + Flag(self->cached_version));
    // A cached bundle needs no network, so neither the wait nor the reachability test applies to
    // it.
    if (!self->cached_version) {
        Info("Is Cached: " + address + " Cached: " + Flag(self->cached_version));
        if (self->allow_wait_connection) {
            // The wait's callbacks hold the loader weakly, so the wait object does not keep it
            // alive by itself; if the loader is gone, both answer false.
            std::weak_ptr<LoadAssetBundle> weak = self;
            auto wait = NetworkReachabilityHandler::WaitAllowLoading(
                [weak, run] {
                    auto loader = weak.lock();
                    return loader && loader->allow_wait_connection && !loader->Abandoned(run);
                },
                [weak] {
                    auto loader = weak.lock();
                    return loader && loader->loadMode == modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
                });
            co_yield std::shared_ptr<Engine::CustomWait>(wait);
            if (self->Abandoned(run)) co_return;
            Report("Started");
        } else if (Reachable()) {
            Report("Started");
        } else {
            Info("Skip Load: " + address + " Not Reachable network");
            self->OnLoadDoneReturn(nullptr);
            co_return;
        }
    }

    const std::string alternative = self->AlternativeURL();
    Engine::BundleDownloader downloader;
    downloader.SetAllowLoopbackHttpForTests(allowLoopbackHttpForTests);
    Fetcher().SetAllowHttpForTests(allowLoopbackHttpForTests);
    // The stall watch below replaces the client's own: a slow body that still moves finishes.
    Fetcher().SetTimeouts(connect_timeout_seconds, 0);
    // Each turn is one attempt. It ends the run with a result, moves to the alternative server, or
    // falls through to the retry wait at the bottom.
    while (true) {
        if (self->Abandoned(run)) co_return;
        // Chosen anew on every turn, because this or another loader may have changed server in the
        // meantime.
        const std::string url = isUsingAlternativeServer && !alternative.empty() ? alternative : address;
        Engine::BundleVersion version;
        version.name = self->BundleName();
        version.hash = self->bundle_hash.ToHex();
        version.size = self->expectedSize_;
        version.sha256 = self->expectedSha256_;
        auto download = std::make_shared<Download>();
        self->download_ = download;
        std::weak_ptr<Download> weakDownload = download;
        download->transfer = downloader.DownloadBundle(version, url, Fetcher(), Cache(),
                                                       [weakDownload](const Engine::BundleDownloadResult& result) {
                                                           if (auto d = weakDownload.lock()) {
                                                               d->result = result;
                                                               d->done = true;
                                                           }
                                                       });
        uint64_t lastBytes = 0;
        std::optional<double> abortAt;
        bool timedOut = false;
        bool lengthRead = false;
        while (!download->done) {
            co_yield Engine::NextFrame{};
            if (self->Abandoned(run)) co_return;  // Abandon aborted the transfer
            const auto& transfer = download->transfer;
            const uint64_t bytes = transfer ? transfer->BytesReceived() : 0;
            const double now = Engine::Time::RealtimeSinceStartup();
            // Watches for a transfer that has stopped moving. If stall_seconds were 10 and no new
            // bytes were seen from second 100 on, the first frame after 110 aborts; a byte at 109
            // clears the deadline. The time before the first byte counts as well.
            if (bytes == lastBytes) {
                if (!abortAt) abortAt = now + stall_seconds;
                else if (now > *abortAt && !timedOut) {
                    // The loop goes on after the abort until the callback reports the end; the
                    // flag keeps Abort from being called on every frame until then.
                    timedOut = true;
                    if (transfer) transfer->Abort();
                }
            } else {
                abortAt.reset();
                lastBytes = bytes;
            }
            if (!self->cached_version) {
                // The length is not known until the server has announced it, so it is looked for
                // each frame and taken once per attempt.
                if (!lengthRead && transfer && transfer->AnnouncedLength() > 0) {
                    self->content_length = transfer->AnnouncedLength();
                    lengthRead = true;
                }
                self->HandleNotReachableMessage();
            }
        }
        const long code = download->transfer ? download->transfer->ResponseCode() : 0;
        std::string failure;
        // Tested before the result, because an aborted transfer would otherwise be taken for a
        // server error and could cause a change of server.
        if (timedOut) {
            failure = "Timeout";
        } else if (!download->result.ok) {
            // A missing file ends the load at once, without a retry or a try on the other server.
            if (code == 404) {
                if (self->allow_update_app_dialogue && OnPhone()) {
                    ServiceMessage::Hide(0.0f);
                    Report("Not found " + url);
                    self->server_panel = &WarningPanel::ShowUpdateApplication();
                }
                // The content is newer than this application: the box stays, the load fails,
                // so a transition waiting for it ends.
                Error("Load error: not found. URL: " + url);
                self->download_.reset();
                self->OnLoadDoneReturn(nullptr);
                co_return;
            }
            // The change of server uses up no attempt and starts again without a pause. The flag
            // stays set, so this branch is not taken a second time.
            if (!alternative.empty() && !isUsingAlternativeServer) {
                self->UseAlternativeServer();
                continue;
            }
            failure = download->result.error + "|Code:" + std::to_string(code);
        } else {
            Info("Complete: " + url + " Cached: " + Flag(download->result.fromCache));
            // Lets progress() move on from the transfer to the opening of the file. The local
            // pointer still holds the result, whose path is needed below.
            self->download_.reset();
            bool failed = false;
            co_yield LoadLocal(self, run, download->result.path, &failed);
            if (self->Abandoned(run)) co_return;
            if (!failed) {
                // Older versions are removed only after a newly downloaded one has opened. A
                // bundle taken from the cache leaves the others as they are.
                if (!download->result.fromCache) {
                    Report("Done");
                    ClearOtherCachedVersions(address, self->bundle_hash);
                }
                ServiceMessage::Hide(0.0f);
                self->HideMessages();
                self->OnLoadDoneReturn(self->loaddedBundle);
                co_return;
            }
            // A cached copy that does not open is of no use: the next attempt downloads it again.
            std::error_code ec;
            // The error code form is used so that a failed removal does not throw out of the
            // coroutine.
            std::filesystem::remove(download->result.path, ec);
            // The next attempt is a real download, so the announced length and the network message
            // apply to it again.
            self->cached_version = false;
            failure = "Bundle is Null|Code:" + std::to_string(code);
        }
        self->download_.reset();
        // When the attempts are used up, the receivers still get their call, with null, so whoever
        // waits for the bundle is not left waiting.
        if (self->IsBreakOnError(failure)) {
            self->OnLoadDoneReturn(nullptr);
            co_return;
        }
        const float wait = Utility::EditorBridge::isEditor() ? retry_seconds_editor : retry_seconds;
        co_yield Engine::WaitForSeconds{wait};
    }
}

}  // namespace Vorn::AssetBundles
