/*
 * Starts videos from scene objects and at start-up. The button hands a fresh record to the video
 * queue, the downloader walks its list with each finished download starting the next, and the
 * splash is shown straight from a settings path.
 */
#include "framework/media/VideoComponents.h"

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/video/SplashVideo.h"
#include "framework/core/VornSettings.h"
#include "framework/media/LoadableVideo.h"

namespace Vorn::Video {

// The base has already dropped clicks on a control that is not interactable.
void PlayVideoButton::Click(Engine::PointerEventData&) { Click(); }

// Play() needs a record owned by a shared_ptr, which the member is not, so each click queues its
// own copy.
void PlayVideoButton::Click() { std::make_shared<VideoHandler>(videoInfo)->Play(); }

void DownloadAndCacheVideos::Start() {
    Engine::KeepAcrossSceneLoads(GetEntity());
    if (!Engine::Platform::IsEditor() || awakeCacheInEditor) PrepareAll();
}

void DownloadAndCacheVideos::PrepareAll() {
    index = 0;
    LoadVideo();
}

void DownloadAndCacheVideos::LoadVideo() {
    while (index >= 0 && static_cast<size_t>(index) < urlVideo.size()) {
        // The index moves on before the download, so the callback resumes at the next entry. With
        // {"", "a", "b"} and "a" cached, entries 0 and 1 are passed over and "b" loads with index
        // at 3.
        const std::string entry = urlVideo[static_cast<size_t>(index++)];
        if (entry.empty()) continue;
        auto loader = std::make_shared<LoadableVideo>(root + entry);
        if (loader->IsCached()) continue;
        Engine::Ref<DownloadAndCacheVideos> self(this);
        loader->OnVideoCached([self](const std::string&) {
            if (self) self->LoadVideo();
        });
        // Holds the loader while its download runs.
        loading_ = loader;
        loader->LoadAsync();
        return;
    }
    loading_.reset();
}

void SplashMovie::Play() {
    const std::string& path = VornSettings::settings().splash_video_path;
    if (path.empty()) return;
    auto splash = Engine::SplashVideo::Show(Engine::Platform::StreamingAssetsPath() + "/" + path);
    if (auto* video = splash.Get()) {
        video->SetBackgroundColor(Engine::Color{1, 1, 1, 1});
        video->SetAspectRatio(Engine::VideoAspectMode::FitOutside);
        video->SetSkippable(false);
    }
}

}  // namespace Vorn::Video
