/*
 * Lets the pointer paint a sprite by stamping a brush into a mask texture that the material reads.
 * Awake builds the material, the brush and the mask; Update then either paints, idles or plays the
 * closing fade. Sprite texture, mask and _texels share one size and one top-down index, so a texel
 * has the same place in all three. Stamp keeps a running count of painted opaque texels, and Paint
 * compares its share with _neededProgress. Once that is reached, painting ends, _MinAlpha rises to
 * 1 and OnDrawed is raised.
 */
#include "game/cabinet/DrawingSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/media/AudioController.h"

namespace Velmora {

namespace {

// The painting sound stops this long after the painted area last grew (scaled time).
constexpr float kSoundStopDelay = 0.4f;
// Goes into the first channel of a mask texel; GetDrawedPixels takes any nonzero value there as
// painted.
constexpr std::uint8_t kPainted = 255;
// Bits of a texel's flags.
constexpr std::uint8_t kOpaqueTexel = 1, kPaintedTexel = 2;

bool PrimaryPointerHeld() {
    return Engine::Input::GetMouseButton(0) || (Engine::Input::TouchCount() > 0);
}

// Calls `visit` with the texel index (rows top-down, as the texture's pixels) of every texel of
// the sprite's own rectangle of its texture.
template <class Visit>
void ForEachTexelOfRect(const Engine::Sprite& sprite, Visit&& visit) {
    const Engine::Texture& texture = *sprite.GetTexture();
    const Engine::Rect& rect = sprite.GetRect();
    const int x0 = static_cast<int>(rect.x), x1 = static_cast<int>(rect.x + rect.width);
    // The sprite's rectangle is measured from the bottom, the pixel rows from the top. In a
    // texture 100 high, a rectangle at y 10 with height 20 covers rows 70 to 89.
    const int top = texture.Height() - static_cast<int>(rect.y + rect.height), bottom = texture.Height() - static_cast<int>(rect.y);
    for (int row = std::max(0, top); row < std::min(texture.Height(), bottom); ++row)
        for (int x = std::max(0, x0); x < std::min(texture.Width(), x1); ++x) visit(static_cast<size_t>(row) * texture.Width() + x);
}

void Unpaint(Engine::Texture& mask) {
    mask.Fill({0, 0, 0, 255});
    mask.Apply();
}

}  // namespace

void DrawingSprite::Awake() {
    Engine::Transform& self = GetTransform();
    // Walks backwards because each immediate destruction shortens the child list.
    for (size_t i = self.ChildCount(); i-- > 0;)
        if (Engine::Transform* child = self.GetChild(i)) Engine::DestroyImmediate(&child->GetEntity());
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (!_spriteRenderer) {
        Engine::Log::Error(GetEntity().GetName() + ": a drawing needs a sprite renderer");
        // Leaves material, mask and brush unset; Update tests the renderer and never gets to
        // Paint.
        return;
    }
    // An unknown shader name falls back to the standard mask shader.
    const std::string shader = Engine::Material::IsKnownShader(_drawingShader) ? _drawingShader : "DrawingMask";
    _material = std::make_shared<Engine::Material>(shader, GetEntity().GetName() + " drawing");
    _spriteRenderer->SetSharedMaterial(_material);
    if (!_brushSprite) _brushSprite = Engine::Resources::Load<Engine::Sprite>(brushResource);

    const int layer = Engine::Layers::NameToLayer(layerName);
    Engine::Entity& camera = Engine::Entity::Create("[DrawingCamera]", &GetEntity());
    // A negative layer means the name was not found, and the new entities then keep the layer they
    // were created with.
    if (layer >= 0) camera.SetLayer(layer);
    camera.GetTransform().SetLocalPosition({0, 0, 0});
    _drawingCamera = &camera;
    Engine::Entity& brush = Engine::Entity::Create("[Brush]", &camera);
    if (layer >= 0) brush.SetLayer(layer);
    brush.GetTransform().SetLocalPosition({0, 0, 0});
    // Zero scale is the brush's resting state; Update gives it its size while painting and sets it
    // back to zero otherwise.
    brush.GetTransform().SetLocalScale({0, 0, 0});
    _brush = &brush;
    _brushRenderer = &brush.AddComponent<Engine::SpriteRenderer>();
    _brushRenderer->SetSprite(_brushSprite);
    _brushRenderer->SetEnabled(false);  // the brush stamps the mask; it is never drawn itself
    camera.SetActive(false);

    const auto& sprite = _spriteRenderer->GetSprite();
    _texture = sprite ? sprite->GetTexture() : nullptr;
    // The mask covers the whole texture, not just the sprite's rectangle, so that texel indices
    // match.
    if (_texture) MakeMask(_texture->Width(), _texture->Height());
    Clean();
    _pixelsCount = sprite ? CountOpaqueTexels(*sprite) : 0;
}

void DrawingSprite::OnDestroy() { StopSound(); }

// Only creates the mask and hands it to the material; both callers follow with Clean to set its
// contents to unpainted.
void DrawingSprite::MakeMask(int width, int height) {
    _drawedTexture = std::make_shared<Engine::Texture>(width, height, GetEntity().GetName() + " mask");
    _drawedTexture->SetFilterMode(Engine::FilterMode::Point);
    if (_material) _material->SetTexture("_MaskTex", _drawedTexture);
}

float DrawingSprite::MinAlpha() const { return _material ? _material->GetFloat("_MinAlpha") : 0.0f; }

void DrawingSprite::SetMinAlpha(float value) {
    // Ignored once finished, because from then on StepFade drives this value.
    if (!_isFinished && _material) _material->SetFloat("_MinAlpha", value);
}

void DrawingSprite::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (!_spriteRenderer) return;
    _spriteRenderer->SetSprite(sprite);
    _texture = sprite ? sprite->GetTexture() : nullptr;
    // The flags are rebuilt for the new texture, and the Clean below brings the painted count and
    // the mask back in step with them.
    _pixelsCount = sprite ? CountOpaqueTexels(*sprite) : 0;
    // A mask of another size would never match the new texture: make it anew.
    if (_texture && (!_drawedTexture || _drawedTexture->Width() != _texture->Width() ||
                     _drawedTexture->Height() != _texture->Height()))
        MakeMask(_texture->Width(), _texture->Height());
    // Clean resets the flag, so it is saved and restored: changing the sprite of a finished
    // drawing does not open it for painting again.
    const bool finished = _isFinished;
    Clean();
    _isFinished = finished;
}

void DrawingSprite::SetBrushSprite(std::shared_ptr<Engine::Sprite> sprite) {
    _brushSprite = std::move(sprite);
    if (_brushRenderer) _brushRenderer->SetSprite(_brushSprite);
}

void DrawingSprite::Clean() {
    if (_drawedTexture) Unpaint(*_drawedTexture);
    // Clears just the painted bit, so flags of 3 become 1. The opaque bits stay valid and
    // _pixelsCount needs no recount.
    for (std::uint8_t& texel : _texels) texel &= static_cast<std::uint8_t>(~kPaintedTexel);
    _paintedCount = 0;
    _isFinished = false;
}

int DrawingSprite::GetPixels(const Engine::Sprite& sprite) {
    const auto& pixels = sprite.GetTexture()->Pixels();
    int count = 0;
    // Pixels hold four bytes per texel, the fourth being alpha; any nonzero alpha counts as
    // opaque. The sprite must have a texture.
    ForEachTexelOfRect(sprite, [&](size_t at) { count += pixels[at * 4 + 3] != 0 ? 1 : 0; });
    return count;
}

int DrawingSprite::CountOpaqueTexels(const Engine::Sprite& sprite) {
    const Engine::Texture& texture = *sprite.GetTexture();
    // Sized for the whole texture and zeroed, which also forgets painted bits; texels outside the
    // sprite's rectangle stay 0 and never count towards progress.
    _texels.assign(static_cast<size_t>(texture.Width()) * texture.Height(), 0);
    const auto& pixels = texture.Pixels();
    int count = 0;
    ForEachTexelOfRect(sprite, [&](size_t at) {
        if (pixels[at * 4 + 3] == 0) return;
        _texels[at] = kOpaqueTexel;
        ++count;
    });
    return count;
}

// Recounts from the mask itself, while painting relies on the running _paintedCount. A mask of
// another size gives an error and 0.
int DrawingSprite::GetDrawedPixels(const Engine::Sprite& sprite, const Engine::Texture& mask) {
    const Engine::Texture& texture = *sprite.GetTexture();
    if (texture.Width() != mask.Width() || texture.Height() != mask.Height()) {
        Engine::Log::Error("Розміри текстур не співпадають!");
        return 0;
    }
    const auto& pixels = texture.Pixels();
    const auto& painted = mask.Pixels();
    int count = 0;
    ForEachTexelOfRect(sprite, [&](size_t at) { count += (pixels[at * 4 + 3] != 0 && painted[at * 4] != 0) ? 1 : 0; });
    return count;
}

void DrawingSprite::StopSound() {
    // A paused sound is stopped too, as it would otherwise be left behind when the handle is
    // dropped.
    if (_sound.IsPlaying() || _sound.IsPaused()) _sound.Stop();
    _sound = {};
}

void DrawingSprite::Update() {
    // Runs ahead of the early returns below so that the sound also ends after the pointer is
    // lifted or the instrument put down.
    if (!_soundKey.empty() && !_isStoped) {
        _stopTimer -= Engine::Time::DeltaTime();
        if (_stopTimer <= 0.0f) {
            _isStoped = true;
            StopSound();
        }
    }
    if (_isFinished) {
        StepFade();
        return;
    }
    Engine::Entity* camera = _drawingCamera.Get();
    Engine::Entity* brush = _brush.Get();
    // Painting needs all of these at once: an active drawing, a held pointer, a picked instrument
    // and a renderer.
    if (!_isActive || !PrimaryPointerHeld() || !instrumentPicked || !_spriteRenderer) {
        if (camera) camera->SetActive(_isAlwaysEnabledDrawingCamera);
        if (brush) brush->GetTransform().SetLocalScale({0, 0, 0});
        return;
    }
    if (camera) camera->SetActive(true);
    if (brush) {
        Engine::Transform& t = brush->GetTransform();
        // `offset` is a world position here, as it is in Stamp; the brush keeps its own z.
        t.SetPosition({offset.x, offset.y, t.Position().z});
        t.SetLocalScale(_brushSize);
    }
    OnDrawing.Invoke();
    Paint();
}

void DrawingSprite::Paint() {
    const auto& sprite = _spriteRenderer->GetSprite();
    // Read again on each painted frame, since the renderer's sprite may have been replaced without
    // SetSprite.
    _texture = sprite ? sprite->GetTexture() : nullptr;
    float progress = 0.0f;
    if (!_texture || !_drawedTexture || _texture->Width() != _drawedTexture->Width() ||
        _texture->Height() != _drawedTexture->Height()) {
        Engine::Log::Error("Розміри текстур не співпадають!");
    } else if (_pixelsCount <= 0) {
        // Nothing to paint would never reach a share of it: done at once.
        Engine::Log::Warning(GetEntity().GetName() + ": the drawing has no opaque texel; it counts as painted");
        progress = 1.0f;
    } else {
        Stamp();
        // With 300 of 400 opaque texels painted the progress is 0.75, which finishes a drawing
        // whose _neededProgress is 0.7.
        progress = static_cast<float>(_paintedCount) / static_cast<float>(_pixelsCount);
    }
    // Only growth since the last painted frame renews the timer; rubbing over finished areas lets
    // the sound run out.
    if (!_soundKey.empty() && progress > _lastProgress) {
        if (!_sound.IsPlaying())
            _sound = Vorn::AudioController::PlaySound(_soundKey, Vorn::StreamGroup::FX, 1.0f, true);
        _stopTimer = kSoundStopDelay;
        _isStoped = false;
    }
    if (progress >= _neededProgress) {
        _isFinished = true;
        _isStoped = true;
        StopSound();
        // The fade takes over from the next Update, which goes to StepFade as long as _isFinished
        // is set.
        _fading = true;
        _fadeAlpha = 0.0f;
        if (Engine::Entity* camera = _drawingCamera.Get()) camera->SetActive(false);
        if (Engine::Entity* brush = _brush.Get()) brush->GetTransform().SetLocalScale({0, 0, 0});
    }
    _lastProgress = progress;
}

// The brush's rectangle in the sprite's texels: only those texels are stamped and counted.
void DrawingSprite::Stamp() {
    const Engine::Sprite& sprite = *_spriteRenderer->GetSprite();
    Engine::Texture& mask = *_drawedTexture;
    const Engine::Texture& texture = *_texture;
    const Engine::Transform& self = GetTransform();
    const float ppu = sprite.PixelsPerUnit();
    const Engine::Vector2 pivot = sprite.GetPivotPixels();
    const Engine::Rect& rect = sprite.GetRect();
    // Without a brush sprite the stamp is a solid rectangle based on one unit square, scaled by
    // _brushSize.
    const Engine::Vector2 brushWorld = _brushSprite ? _brushSprite->WorldSize() : Engine::Vector2{1.0f, 1.0f};
    const float halfW = std::fabs(brushWorld.x * _brushSize.x) * 0.5f, halfH = std::fabs(brushWorld.y * _brushSize.y) * 0.5f;
    if (halfW <= 0.0f || halfH <= 0.0f) return;
    // Texel coordinates (from the texture's bottom-left) of a world point.
    auto texel = [&](float wx, float wy) {
        Engine::Vector3 local = self.InverseTransformPoint({wx, wy, 0.0f});
        if (_spriteRenderer->FlipX()) local.x = -local.x;
        if (_spriteRenderer->FlipY()) local.y = -local.y;
        // With 100 pixels per unit, a rectangle at 0,0 and its pivot at 50,50, the local point
        // 0.2,0 lands on texel 70,50.
        return Engine::Vector2{rect.x + pivot.x + local.x * ppu, rect.y + pivot.y + local.y * ppu};
    };
    const Engine::Vector2 a = texel(offset.x - halfW, offset.y - halfH), b = texel(offset.x + halfW, offset.y + halfH);
    // Flipping or a negative scale can swap the two corners, so they are put in order again.
    const float fx0 = std::min(a.x, b.x), fx1 = std::max(a.x, b.x), fy0 = std::min(a.y, b.y), fy1 = std::max(a.y, b.y);
    if (fx1 <= fx0 || fy1 <= fy0) return;
    // Rounded outwards and clipped to the sprite, with the upper bound exclusive: a span from 69.3
    // to 75.2 gives texels 69 to 75.
    const int x0 = std::max(static_cast<int>(std::floor(fx0)), static_cast<int>(rect.x));
    const int x1 = std::min(static_cast<int>(std::ceil(fx1)), static_cast<int>(rect.x + rect.width));
    const int y0 = std::max(static_cast<int>(std::floor(fy0)), static_cast<int>(rect.y));
    const int y1 = std::min(static_cast<int>(std::ceil(fy1)), static_cast<int>(rect.y + rect.height));
    if (x0 >= x1 || y0 >= y1) return;
    const int height = texture.Height(), width = texture.Width();
    // The loops below index _texels with this texture's dimensions, so a size that differs must
    // not get through.
    if (_texels.size() != static_cast<size_t>(width) * height) return;
    auto& painted = mask.MutablePixels();
    // Where each column and row of the stamp falls in the brush (as Sprite::AlphaAtLocal
    // finds it), so that a texel costs one look-up.
    const Engine::Sprite* brushSprite = _brushSprite.get();
    // Stays null without a brush texture, in which case every texel of the rectangle is stamped.
    const std::vector<std::uint8_t>* brushPixels = nullptr;
    if (brushSprite && brushSprite->GetTexture()) {
        const Engine::Texture& brushTexture = *brushSprite->GetTexture();
        brushPixels = &brushTexture.Pixels();
        const Engine::Vector2 brushPivot = brushSprite->GetPivot();
        const Engine::Rect& brushRect = brushSprite->GetRect();
        const float brushPpu = brushSprite->PixelsPerUnit();
        const int bw = brushTexture.Width(), bh = brushTexture.Height();
        _brushColumns.resize(static_cast<size_t>(x1 - x0));
        for (int x = x0; x < x1; ++x) {
            // Samples at the texel's centre and against the unclipped span, so a brush hanging
            // over the sprite's edge is cut off and not squeezed. For a span from 10 to 20, texel
            // 12 gives 0.25.
            const float u = (static_cast<float>(x) + 0.5f - fx0) / (fx1 - fx0);
            const float px = ((u - brushPivot.x) * brushWorld.x) * brushPpu + brushPivot.x * brushRect.width;
            // -1 marks a column outside the brush's picture. It occurs at rounded edges: with the
            // span starting at 69.8, the centre of texel 69 is 69.5 and falls before it.
            _brushColumns[x - x0] = (px < 0.0f || px >= brushRect.width) ? -1 : std::clamp(static_cast<int>(brushRect.x + px), 0, bw - 1);
        }
        _brushRows.resize(static_cast<size_t>(y1 - y0));
        for (int y = y0; y < y1; ++y) {
            const float v = (static_cast<float>(y) + 0.5f - fy0) / (fy1 - fy0);
            const float py = ((v - brushPivot.y) * brushWorld.y) * brushPpu + brushPivot.y * brushRect.height;
            // Stored as the offset of the row's first texel, already flipped to top-down order: in
            // a 32 by 32 brush texture, row 5 from the bottom gives 26 * 32 = 832.
            _brushRows[y - y0] = (py < 0.0f || py >= brushRect.height)
                                     ? -1
                                     : (bh - 1 - std::clamp(static_cast<int>(brushRect.y + py), 0, bh - 1)) * bw;
        }
    }
    for (int y = y0; y < y1; ++y) {
        const int brushRow = brushPixels ? _brushRows[y - y0] : 0;
        if (brushRow < 0) continue;
        // y counts from the bottom, the arrays from the top: with height 100, y 10 is row 89.
        const size_t rowStart = static_cast<size_t>(height - 1 - y) * width;
        std::uint8_t* texels = _texels.data() + rowStart;
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t flags = texels[x];
            // Each texel is painted and counted at most once, however often the brush passes, so
            // _paintedCount cannot outgrow _pixelsCount.
            if (flags & kPaintedTexel) continue;
            if (brushPixels) {
                const int column = _brushColumns[x - x0];
                // Transparent parts of the brush leave the mask alone, which gives the stamp the
                // brush's shape.
                if (column < 0 || (*brushPixels)[(static_cast<size_t>(brushRow) + column) * 4 + 3] == 0) continue;
            }
            texels[x] = flags | kPaintedTexel;
            painted[(rowStart + x) * 4] = kPainted;
            // Transparent texels of the sprite are marked but not counted, as _pixelsCount leaves
            // them out too.
            if (flags & kOpaqueTexel) ++_paintedCount;
        }
    }
    // Applies just the stamped rectangle, given from its top row: with height 100 and y from 10 to
    // 20 it starts at row 80 and is 10 rows high.
    mask.Apply(x0, height - y1, x1 - x0, y1 - y0);
}

void DrawingSprite::StepFade() {
    // The frame that finished started the fade at 0; each later frame raises it.
    if (!_fading) return;
    _fadeAlpha += Engine::Time::DeltaTime();
    // Rises by one per second of scaled time; the clamp keeps a long last frame from pushing the
    // material past 1.
    if (_material) _material->SetFloat("_MinAlpha", std::min(_fadeAlpha, 1.0f));
    if (_fadeAlpha < 1.0f) return;
    // Cleared before the event, so OnDrawed is raised once per fade.
    _fading = false;
    OnDrawed.Invoke();
}

}  // namespace Velmora
