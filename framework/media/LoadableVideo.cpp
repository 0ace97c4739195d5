/*
 * Fetches a video into the cache folder through a routine and hands its path to the receivers.
 * GetInstruction() starts Run(), which checks the address, looks for a cached file, waits for a
 * network, then opens or joins a download and polls it once a frame. Loaders of one address meet
 * in the static downloads_ map, whose weak entries own nothing; each loader holds the shared
 * download and is counted in its users. Every outcome goes through Deliver(), which passes on one
 * result only, so Dispose() and Run() may both try to finish a loader.
 */
#include "framework/media/LoadableVideo.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/CatchedException.h"
#include "framework/scenes/WaitAllowInternet.h"
#include "engine/core/Time.h"

namespace Vorn::Video {

namespace {
// The colon or slash after the host is part of the test, so a longer host name that merely begins
// with these digits does not match.
bool IsLoopbackHttp(const std::string& address) {
    return address.starts_with("http://127.0.0.1:") || address.starts_with("http://127.0.0.1/");
}

// The extension of the address's last path segment (".mp4"), or nothing when it has none that
// looks like one: names never come from the address itself.
std::string ExtensionOf(std::string_view url) {
    // The query and fragment go first, so their dots and slashes cannot be mistaken for the
    // path's: "a/Clip.MP4?v=1.2" becomes "Clip.MP4" and gives ".mp4".
    url = url.substr(0, url.find_first_of("?#"));
    const size_t slash = url.rfind('/');
    const std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash + 1);
    const size_t dot = segment.rfind('.');
    // The length counted here includes the dot, so at most five characters may follow it: ".mpeg4"
    // passes with 6, ".backup" with 7 gives nothing.
    if (dot == std::string_view::npos || dot + 1 == segment.size() || segment.size() - dot > 6) return {};
    std::string ext = ".";
    for (char c : segment.substr(dot + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
        ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

void Report(const std::string& value) {
    AnalyticsManager::Log("DownloadFromServer", AnalyticsFields{{"video_clip", value}});
}
}  // namespace

// The users are counted apart from the shared_ptr, because a running routine keeps its own
// reference even after its loader was disposed.
struct LoadableVideo::SharedDownload {
    std::shared_ptr<Engine::Net::HttpRequest> request;
    int users = 0;
};

LoadableVideo::LoadableVideo(std::string url) : LoadableObject(std::move(url)) {}

LoadableVideo& LoadableVideo::OnVideoCached(Receiver receiver) {
    if (receiver) videoCached_.push_back(std::move(receiver));
    return *this;
}

std::string LoadableVideo::CacheFolder() { return Engine::Platform::PersistentDataPath() + "/VideoCache/"; }

// The path depends on the address alone, so each loader of an address gets the same one. Asking
// for it also creates the folder.
std::string LoadableVideo::GetCachePath() const {
    const std::string folder = CacheFolder();
    try {
        std::filesystem::create_directories(folder);
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("cannot create " + folder);
    } catch (...) {
        CatchedException::LogCurrent("Vorn Video");
        return {};
    }
    return folder + Engine::Hash::Sha256Hex(identifier_).substr(0, 32) + ExtensionOf(identifier_);
}

bool LoadableVideo::IsCached() const {
    const std::string path = GetCachePath();
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

float LoadableVideo::progress() const {
    if (isDone_) return 1.0f;
    if (download_ && download_->request) return download_->request->Progress();
    return 0.0f;
}

bool LoadableVideo::IsAcceptedAddress() const {
    return IsValidURL() || (allowLoopbackHttpForTests && IsLoopbackHttp(identifier_));
}

// The flag is set and the list moved out before the first call, so a receiver may dispose this
// loader or add receivers without a second delivery or a broken loop. One that throws is logged
// and the rest still run.
void LoadableVideo::Deliver(const std::string& path) {
    if (delivered_) return;
    delivered_ = true;
    auto receivers = std::move(videoCached_);
    videoCached_.clear();
    for (auto& receiver : receivers) {
        try {
            receiver(path);
        } catch (...) {
            CatchedException::LogCurrent("Vorn Video");
        }
    }
}

// With two loaders, the first Dispose() takes users from 2 to 1 and the second to 0, which aborts
// the request. Receivers still waiting then get the empty path.
void LoadableVideo::Dispose() {
    if (download_) {
        // The last loader of an address ends its download; the others keep it.
        if (--download_->users == 0 && download_->request) download_->request->Abort();
        download_.reset();
    }
    Deliver({});
    LoadableObject::Dispose();
}

// The loader must be owned by a shared_ptr; the routine holds it until it ends.
LoadSteps LoadableVideo::GetInstruction() { return Run(std::static_pointer_cast<LoadableVideo>(shared_from_this())); }

LoadSteps LoadableVideo::Run(std::shared_ptr<LoadableVideo> self) {
    if (!self->IsAcceptedAddress()) {
        Engine::Log::Error("LoadableVideo Invalid URL: " + self->identifier_);
        self->Deliver({});
        co_return;
    }
    const std::string path = self->GetCachePath();
    std::error_code ec;
    if (path.empty()) {
        self->Deliver({});
        co_return;
    }
    if (std::filesystem::is_regular_file(path, ec)) {
        self->Deliver(path);
        co_return;
    }
    {
        // Offline, the download waits for a network, quietly, but not for good: a transition
        // waiting for it must not keep the child behind the fade.
        const double giveUp = Engine::Time::UnscaledTime() + kNetworkWaitSeconds;
        // A wait begun at second 100 ends by second 130 at the latest. Running out of time
        // delivers nothing by itself: the request is then tried anyway.
        std::weak_ptr<LoadableVideo> weak = self;
        co_yield std::shared_ptr<Engine::CustomWait>(std::make_shared<WaitAllowInternet>(
            [weak, giveUp] {
                auto alive = weak.lock();
                return alive && !alive->delivered_ && Engine::Time::UnscaledTime() < giveUp;
            },
            [] { return false; }));
        if (self->delivered_) co_return;
    }
    // A new address and an expired entry both lock to null. Nothing yields between this lookup and
    // the assignment to shared, so two loaders cannot both open a download.
    auto& shared = downloads_[self->identifier_];
    self->download_ = shared.lock();
    if (!self->download_) {
        self->download_ = std::make_shared<SharedDownload>();
        shared = self->download_;
        Report("Started");
        Engine::Net::HttpOptions options;
        options.filePath = path;
        options.requireHttps = !(allowLoopbackHttpForTests && IsLoopbackHttp(self->identifier_));
        options.stallTimeoutSeconds = stallTimeoutSeconds;
        self->download_->request = Engine::Net::HttpClient::Default().Get(self->identifier_, options);
    }
    ++self->download_->users;
    // This copy keeps the request readable when Dispose() clears download_ between two frames.
    auto download = self->download_;
    while (!download->request->IsDone()) {
        if (!self->download_) co_return;  // disposed meanwhile: told already
        if (self->content_length == 0) {
            const std::string length = download->request->ResponseHeader("Content-Length");
            if (!length.empty()) self->content_length = std::atoll(length.c_str());
        }
        co_yield Engine::NextFrame{};
    }
    // Leaving the finished download here means a later Dispose() has nothing to abort.
    if (self->download_) {
        --self->download_->users;
        self->download_.reset();
    }
    // Loaders sharing the download each get here. The first removes the entry; a later one may
    // find a newer download of the same address, which the comparison leaves alone.
    if (auto it = downloads_.find(self->identifier_); it != downloads_.end()) {
        auto current = it->second.lock();
        if (!current || current == download) downloads_.erase(it);
    }
    if (!download->request->Succeeded()) {
        const std::string text = "VideoClip " + download->request->Error() + "|Code:" + std::to_string(download->request->ResponseCode());
        Engine::Log::Error(text);
        Report(text);
        self->Deliver({});
        co_return;
    }
    Report("Done");
    self->Deliver(path);
}

}  // namespace Vorn::Video
