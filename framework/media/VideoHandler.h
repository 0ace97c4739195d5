#pragma once
// One video to play full screen, and the process-wide queue of them. Play() queues the video
// and switches to the video scene (the settings' `video_player_scene_name`), which plays the
// queue in order and then opens the last video's `nextScene` (the first scene when it names
// none). A video comes from a clip, a file below the streaming-assets folder, a content
// bundle, or an https address downloaded once into the cache; its sound comes from the video
// itself or from a clip or sound name played in the VOICE group. Main thread only.
//
//   auto video = std::make_shared<Vorn::Video::VideoHandler>();
//   video->videoSource = "Video/BrushTime.mp4";
//   video->nextScene = "Map";
//   video->Play();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoFit.h"

namespace Engine {
class AudioClipAsset;
class VideoClipAsset;
}  // namespace Engine

namespace Vorn::Video {

enum class VideoMode : int32_t { VideoClip = 0, LocalPath = 1, AssetBundle = 2, URLAndCache = 3 };
enum class AudioMode : int32_t { FromVideo = 0, AudioName = 1, AudioClip = 2 };

class VideoHandler : public std::enable_shared_from_this<VideoHandler> {
public:
    static constexpr const char* log_prefix = "VideoHandler: ";

    VideoMode videoMode = VideoMode::LocalPath;
    std::shared_ptr<Engine::VideoClipAsset> videoClip;
    std::string videoSource;
    int bundleIndex = 0;
    Engine::VideoAspectMode aspectRatio = Engine::VideoAspectMode::FitHorizontally;
    AudioMode audioMode = AudioMode::FromVideo;
    std::shared_ptr<Engine::AudioClipAsset> audioClip;
    std::string audioName;
    float volume = 1.0f;
    std::string nextScene;
    std::function<void()> complete;

    // Queues this record (kept alive by the queue) and opens the video scene unless a
    // transition runs or the video scene already plays; returns it.
    std::shared_ptr<VideoHandler> Play();
    void SetLocalVideoPath(const std::string& path);
    void CallComplete();

    static std::vector<std::shared_ptr<VideoHandler>>* Queue() { return videoQueue.get(); }
    static void DiscardQueue() { videoQueue.reset(); }

private:
    bool QueueBundleVideo();
    static inline std::unique_ptr<std::vector<std::shared_ptr<VideoHandler>>> videoQueue;
};

}  // namespace Vorn::Video
