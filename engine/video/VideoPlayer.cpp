/*
 * Drives a playback core from an entity's component and shows its frames on a SpriteRenderer.
 * Setters record what to play and how to fit it; Prepare() and Play() hand the source and audio
 * sink to the core through ApplySource(). From then on Update() advances the core, passes its
 * current frame to the picture and lets ShowOnTarget() put a sprite over the texture. The core's
 * callbacks, wired in the constructor, come out as the component's events. Generation counters
 * tell ShowOnTarget() when that sprite is out of date.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/video/VideoAudioOutput.h"

namespace Engine {
namespace {

// The box is measured in hundredths of a unit, the pixel size of a sprite at 100 pixels a unit.
constexpr float kBoxPixelsPerUnit = 100.0f;

}  // namespace

// The base is initialised before file_, so the name is read from `file` before the move:
// "Intro/Logo.mp4" is named "Logo".
VideoClipAsset::VideoClipAsset(std::string file)
    : Asset(std::filesystem::path(file).stem().string()), file_(std::move(file)) {}

VideoSpriteFit FitVideoToBox(VideoAspectMode mode, int frameWidth, int frameHeight, Vector2 box) {
    VideoSpriteFit fit;
    if (frameWidth <= 0 || frameHeight <= 0) return fit;
    const float fw = static_cast<float>(frameWidth);
    const float fh = static_cast<float>(frameHeight);
    // Written as negated tests so that a NaN side lands here too. One unusable side is enough: a
    // 640x360 frame then shows whole at 6.4 by 3.6 units.
    if (!(box.x > 0.0f) || !(box.y > 0.0f)) {
        fit.textureRect = Rect(0.0f, 0.0f, fw, fh);
        fit.size = {fw / kBoxPixelsPerUnit, fh / kBoxPixelsPerUnit};
        return fit;
    }
    // At least one pixel, so a tiny box such as 0.001 units (rounded to 0) still gives the
    // placement a usable size.
    const int boxW = std::max(1, static_cast<int>(std::lround(box.x * kBoxPixelsPerUnit)));
    const int boxH = std::max(1, static_cast<int>(std::lround(box.y * kBoxPixelsPerUnit)));
    const VideoRect placed = ComputeVideoRect(mode, frameWidth, frameHeight, boxW, boxH);
    if (placed.width <= 0.0f || placed.height <= 0.0f) return fit;
    // The part of the placed picture inside the box (origin top left, like the placement).
    const float x0 = std::max(placed.x, 0.0f);
    const float y0 = std::max(placed.y, 0.0f);
    const float x1 = std::min(placed.x + placed.width, static_cast<float>(boxW));
    const float y1 = std::min(placed.y + placed.height, static_cast<float>(boxH));
    if (x1 <= x0 || y1 <= y0) return fit;
    // Frame pixels per placed pixel, to carry the crop back to the texture. A 400 wide frame
    // placed at x = -50 with width 200 in a 100 wide box has sx = 2, so left = 100 and right =
    // 300: the middle half.
    const float sx = fw / placed.width;
    const float sy = fh / placed.height;
    const float left = (x0 - placed.x) * sx;
    const float right = (x1 - placed.x) * sx;
    const float top = (y0 - placed.y) * sy;
    const float bottom = (y1 - placed.y) * sy;
    // Texture rects count from the bottom row up.
    fit.textureRect = Rect::MinMaxRect(std::clamp(left, 0.0f, fw), std::clamp(fh - bottom, 0.0f, fh),
                                       std::clamp(right, 0.0f, fw), std::clamp(fh - top, 0.0f, fh));
    fit.size = {(x1 - x0) / kBoxPixelsPerUnit, (y1 - y0) / kBoxPixelsPerUnit};
    return fit;
}

VideoPlayer::VideoPlayer() {
    prepared_.SetName("VideoPlayer.prepared");
    started_.SetName("VideoPlayer.started");
    loopPointReached_.SetName("VideoPlayer.loopPointReached");
    errorReceived_.SetName("VideoPlayer.errorReceived");
    core_.Events().prepared = [this] { prepared_.Invoke(*this); };
    core_.Events().started = [this] { started_.Invoke(*this); };
    core_.Events().endReached = [this] {
        loopPointReached_.Invoke(*this);
        // A subscriber may have stopped, paused or restarted it; only a finished one loops.
        if (looping_ && core_.HasEnded() && IsActiveAndEnabled()) core_.Play();
    };
    // Logged before the event is raised, so a failure shows up even without subscribers. The
    // entity is asked for its name only while the component is alive.
    core_.Events().error = [this](const std::string& text) {
        const std::string where = IsAlive() ? GetEntity().GetName() : std::string("?");
        Log::Error("VideoPlayer on '" + where + "': " + text);
        errorReceived_.Invoke(*this, text);
    };
}

VideoPlayer::~VideoPlayer() = default;

// The core is not told here: a running video goes on until Prepare() or Play() sees that
// ResolvedSource() differs from the core's source.
void VideoPlayer::SetClip(std::shared_ptr<VideoClipAsset> clip) {
    clip_ = std::move(clip);
    source_ = VideoSource::VideoClip;
}

void VideoPlayer::SetUrl(std::string url) {
    url_ = std::move(url);
    source_ = VideoSource::Url;
}

std::string VideoPlayer::ResolvedSource() const {
    if (source_ == VideoSource::Url) return url_;
    return clip_ && clip_->IsAlive() ? clip_->FilePath() : std::string();
}

void VideoPlayer::SetLockstep(bool lockstep) {
    lockstep_ = lockstep;
    core_.SetLockstep(lockstep);
}

// Throws before anything is stored, so the old box stays in force.
void VideoPlayer::SetTargetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
        throw std::invalid_argument("targetSize must be finite and not negative");
    targetSize_ = size;
    ++fitGeneration_;
}

void VideoPlayer::ApplySource() {
    // Changing the source of a running core stops it; the same source keeps it going.
    core_.SetSource(ResolvedSource());
    if (audioMode_ == VideoAudioOutputMode::Direct) {
        // Made at the first Direct use, then reused by later calls.
        if (!output_) output_ = std::make_shared<VideoAudioOutput>();
        core_.SetAudioSink(output_);
    } else {
        core_.SetAudioSink(nullptr);
    }
}

void VideoPlayer::Prepare() {
    const bool current = core_.Source() == ResolvedSource();
    // The same source already under way is left alone, so a changed audio mode does not reach it
    // here.
    if (current && (core_.IsPreparing() || core_.IsPrepared())) return;
    ApplySource();
    core_.Prepare();
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("VideoPlayer: '" + GetEntity().GetName() + "' cannot play while it is disabled or inactive");
        return;
    }
    // A new source (or a first one) replaces whatever was playing.
    if (core_.Source() != ResolvedSource() || (!core_.IsPrepared() && !core_.IsPreparing())) ApplySource();
    // A paused video of the same source gets here without ApplySource(), so it resumes.
    core_.Play();
}

void VideoPlayer::Pause() { core_.Pause(); }

void VideoPlayer::Stop() { core_.Stop(); }

// Runs at each enabling. OnDisable() has stopped the core, so the video begins again from the
// start.
void VideoPlayer::OnEnable() {
    if (playOnAwake_) Play();
}

void VideoPlayer::OnDisable() { core_.Stop(); }

// The order matters: the core must advance before its frame is taken, and the texture must be
// current before the sprite is checked against it.
void VideoPlayer::Update() {
    core_.Update(Time::UnscaledDeltaTime());
    picture_.Take(core_.CurrentFrame());
    ShowOnTarget();
}

SpriteRenderer* VideoPlayer::ResolveTarget() {
    if (target_) return target_.Get();
    return GetEntity().GetComponent<SpriteRenderer>();
}

void VideoPlayer::ShowOnTarget() {
    const auto& texture = picture_.GetTexture();
    if (!texture) return;
    SpriteRenderer* renderer = ResolveTarget();
    if (!renderer) {
        // Update() comes here every frame, so the flag keeps the warning to one per component.
        if (!noTargetLogged_) {
            noTargetLogged_ = true;
            Log::Warning("VideoPlayer: '" + GetEntity().GetName() +
                         "' has no SpriteRenderer to show the picture on (set targetRenderer)");
        }
        return;
    }
    // New pixels arrive in the same texture and need no new sprite. One is made when the renderer,
    // the fit or the texture changed, or when other code put a different sprite on the renderer.
    if (shownOn_ == renderer->GetInstanceID() && shownFit_ == fitGeneration_ && shownTexture_ == picture_.TextureGeneration() &&
        renderer->GetSprite() == sprite_)
        return;
    const VideoSpriteFit fit = FitVideoToBox(aspect_, texture->Width(), texture->Height(), targetSize_);
    // Also catches the empty fit. Nothing is recorded as shown, so the next Update() tries again.
    if (fit.textureRect.width < 1.0f || fit.textureRect.height < 1.0f) return;
    SpriteOptions options;
    options.pixelsPerUnit = kBoxPixelsPerUnit;
    sprite_ = Sprite::Create(texture, fit.textureRect, options, "VideoPicture");
    // Sliced without a border stretches the one cell to the fitted size.
    renderer->SetSprite(sprite_);
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize(fit.size);
    shownOn_ = renderer->GetInstanceID();
    shownFit_ = fitGeneration_;
    shownTexture_ = picture_.TextureGeneration();
}

}  // namespace Engine
