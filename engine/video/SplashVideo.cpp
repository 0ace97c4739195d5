/*
 * Plays one video over the whole screen and reports once per showing how it ended. Play starts the
 * core and registers this object as a render source; Update advances the video and picks up its
 * frame, and CollectOverlay draws that frame over a background. The end of the video, an error, a
 * skip and disabling all go through Finish, which showing_ guards against running twice.
 */
#include "engine/video/SplashVideo.h"

#include <climits>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/video/VideoAudioOutput.h"

namespace Engine {
namespace {

// In front of every canvas and overlay item: the largest layer and order there are.
SortKey FrontKey(uint64_t sequence) {
    // All other fields tie at the maximum, so the sequence alone puts the picture (1) over the
    // background (0).
    SortKey key;
    key.groupLayer = INT_MAX;
    key.groupOrder = INT_MAX;
    key.layer = INT_MAX;
    key.order = INT_MAX;
    key.groupSequence = sequence;
    key.sequence = sequence;
    return key;
}

void SubmitRect(RenderQueue& queue, const DrawItem& item, float x0, float y0, float x1, float y1, Color32 color) {
    RenderVertex corners[4];
    corners[0] = {{x0, y0, 0.0f}, color, {0.0f, 0.0f}};
    corners[1] = {{x1, y0, 0.0f}, color, {1.0f, 0.0f}};
    corners[2] = {{x1, y1, 0.0f}, color, {1.0f, 1.0f}};
    corners[3] = {{x0, y1, 0.0f}, color, {0.0f, 1.0f}};
    queue.SubmitQuad(item, corners);
}

}  // namespace

SplashVideo::SplashVideo() {
    done_.SetName("SplashVideo.done");
    // Both handlers can run while core_ is still inside its own call, so Finish must cope with
    // that.
    core_.Events().endReached = [this] { Finish(SplashVideoEnd::Finished); };
    core_.Events().error = [this](const std::string& text) {
        Log::Error("SplashVideo: " + text);
        Finish(SplashVideoEnd::Failed);
    };
}

SplashVideo::~SplashVideo() {
    if (registered_) IRenderSource::Unregister(this);
}

// Returns null without a runtime, and done is then not called. Otherwise the last SetActive leads
// to OnEnable, which starts the video if playOnAwake_ is set.
Ref<SplashVideo> SplashVideo::Show(const std::string& pathOrUrl, std::function<void(SplashVideoEnd)> done) {
    if (!Runtime::CurrentOrNull()) {
        Log::Error("SplashVideo.Show: needs a running engine");
        return nullptr;
    }
    Entity& entity = Entity::Create("SplashVideo");
    KeepAcrossSceneLoads(entity);
    // Configured while inactive, so that enabling starts it with everything set.
    entity.SetActive(false);
    auto& splash = entity.AddComponent<SplashVideo>();
    splash.SetUrl(pathOrUrl);
    splash.SetDestroyWhenDone(true);
    splash.callback_ = std::move(done);
    entity.SetActive(true);
    return Ref<SplashVideo>(&splash);
}

void SplashVideo::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("SplashVideo: '" + GetEntity().GetName() + "' cannot play while it is disabled or inactive");
        return;
    }
    // A live clip takes precedence over the URL.
    const std::string source = clip_ && clip_->IsAlive() ? clip_->FilePath() : url_;
    core_.SetSource(source);
    if (audioMode_ == VideoAudioOutputMode::Direct) {
        if (!output_) output_ = std::make_shared<VideoAudioOutput>();
        core_.SetAudioSink(output_);
    } else {
        core_.SetAudioSink(nullptr);
    }
    if (skippable_) Input::Attach();
    // Set before core_.Play(), because Finish ignores an error that arrives while nothing is
    // showing.
    showing_ = true;
    playFrame_ = Time::FrameCount();
    if (!registered_) {
        IRenderSource::Register(this);
        registered_ = true;
    }
    core_.Play();
}

void SplashVideo::Skip() {
    if (showing_) Finish(SplashVideoEnd::Skipped);
}

// Clears showing_ first, so a listener or core event that calls back in returns at once.
void SplashVideo::Finish(SplashVideoEnd end, bool mayDestroy) {
    if (!showing_) return;
    showing_ = false;
    // Stopping from inside the core's own event is allowed; destroying it is not, hence the
    // deferred Destroy below.
    core_.Stop();
    if (registered_) {
        IRenderSource::Unregister(this);
        registered_ = false;
    }
    done_.Invoke(end);
    // Moved into a local before the call, so it runs at most once even if it starts the video
    // again.
    if (auto callback = std::move(callback_)) {
        callback_ = nullptr;
        try {
            callback(end);
        } catch (...) {
            LogCurrentException("SplashVideo done callback");
        }
    }
    if (mayDestroy && destroyWhenDone_ && IsAlive()) Destroy(&GetEntity());
}

void SplashVideo::OnEnable() {
    if (playOnAwake_) Play();
}

// Passes false so that merely disabling the component does not destroy its entity.
void SplashVideo::OnDisable() {
    // Switched off half-way counts as skipped: the caller still hears the end once.
    Finish(SplashVideoEnd::Skipped, false);
}

void SplashVideo::OnDestroy() {
    if (registered_) {
        IRenderSource::Unregister(this);
        registered_ = false;
    }
}

bool SplashVideo::SkipAsked() const {
    // Input from the frame that started the video does not count, or the click that opened it
    // could also skip it.
    if (!skippable_ || Time::FrameCount() == playFrame_) return false;
    // A touch also acts as mouse button 0.
    return Input::GetMouseButtonDown(0) || Input::GetKeyDown(KeyCode::Escape);
}

void SplashVideo::Update() {
    if (!showing_) return;
    // Unscaled time keeps the video running while the game's time scale is zero.
    core_.Update(Time::UnscaledDeltaTime());
    if (!showing_) return;  // an event above ended it
    picture_.Take(core_.CurrentFrame());
    if (SkipAsked()) Finish(SplashVideoEnd::Skipped);
}

void SplashVideo::CollectOverlay(int screenWidth, int screenHeight, RenderQueue& queue) {
    if (!showing_ || screenWidth <= 0 || screenHeight <= 0) return;
    DrawItem back;
    back.key = FrontKey(0);
    // Submitted even before the first frame is decoded, so the scene does not show through in the
    // meantime.
    SubmitRect(queue, back, 0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight), background_);
    const auto& texture = picture_.GetTexture();
    if (!texture) return;
    const VideoRect placed = ComputeVideoRect(aspect_, texture->Width(), texture->Height(), screenWidth, screenHeight);
    if (placed.width <= 0.0f || placed.height <= 0.0f) return;
    DrawItem picture;
    picture.key = FrontKey(1);
    picture.texture = texture.get();
    // The placement counts from the top, overlay pixels from the bottom.
    const float top = static_cast<float>(screenHeight) - placed.y;
    // On a screen 1080 high, a placement with y 100 and height 800 gives top 980 and bottom 180.
    SubmitRect(queue, picture, placed.x, top - placed.height, placed.x + placed.width, top, Color32(255, 255, 255, 255));
}

}  // namespace Engine
