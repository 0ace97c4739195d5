#pragma once
// A sprite the child paints in: invisible where it is not painted, a brush stamp follows the
// instrument head while the finger is down and the instrument is held. Once the set share of
// its opaque texels is painted, the rest fades in over one second and OnDrawed is raised.
//
// The paint mask lives on the CPU beside the sprite's texture, texel for texel (unpainted
// texels opaque black, painted ones red), and the renderer draws the sprite masked by it
// ("DrawingMask"). A stamp writes only the brush's texel rectangle, counts the opaque texels
// it newly paints there and marks only that rectangle for upload, so a painting frame costs
// what the brush covers, whatever the sprite's size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/media/PlayingSound.h"

namespace Velmora {

class DrawingSprite : public Engine::Behaviour {
public:
    static constexpr const char* layerName = "DrawingSprite";
    static constexpr const char* brushResource = "DefaultCircleBrush";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Event<> OnDrawing;
    Engine::Event<> OnDrawed;

    bool IsAlwaysEnabledDrawingCamera() const { return _isAlwaysEnabledDrawingCamera; }
    void SetIsAlwaysEnabledDrawingCamera(bool value) { _isAlwaysEnabledDrawingCamera = value; }
    float MinAlpha() const;
    // Ignored once finished.
    void SetMinAlpha(float value);
    void SetActive(bool active) { _isActive = active; }
    bool isActive() const { return _isActive; }
    // A new sprite: the opaque texels are counted again and the mask starts empty (made anew
    // when the size changed).
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetBrushSprite(std::shared_ptr<Engine::Sprite> sprite);
    // Empties the mask; the drawing can be painted again.
    void Clean();
    // Opaque texels (alpha not 0) of the sprite's own rectangle of its texture.
    static int GetPixels(const Engine::Sprite& sprite);
    // Opaque texels of the sprite painted in the mask; 0 with an error when the sizes differ.
    static int GetDrawedPixels(const Engine::Sprite& sprite, const Engine::Texture& mask);

    bool isFinished() const { return _isFinished; }
    float lastProgress() const { return _lastProgress; }
    int pixelsCount() const { return _pixelsCount; }
    const std::shared_ptr<Engine::Texture>& mask() const { return _drawedTexture; }
    Engine::Entity* drawingCamera() const { return _drawingCamera.Get(); }
    Engine::Entity* brush() const { return _brush.Get(); }

    std::shared_ptr<Engine::Sprite> _brushSprite;
    std::string _soundKey;
    bool _isActive = false;
    bool _isAlwaysEnabledDrawingCamera = false;
    float _neededProgress = 0.9f;
    float _completeFillTime = 0.5f;
    std::string _drawingShader = "DrawingMask";
    Engine::Vector3 _brushSize;
    // Written by the painting instrument.
    Engine::Vector3 offset;
    bool instrumentPicked = false;

private:
    void MakeMask(int width, int height);
    // Marks the opaque texels of the sprite's own rectangle and counts them (once per sprite).
    int CountOpaqueTexels(const Engine::Sprite& sprite);
    void Stamp();
    void Paint();
    void StepFade();
    void StopSound();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Entity> _drawingCamera;
    Engine::Ref<Engine::Entity> _brush;
    Engine::Ref<Engine::SpriteRenderer> _brushRenderer;
    std::shared_ptr<Engine::Material> _material;
    std::shared_ptr<Engine::Texture> _texture;
    std::shared_ptr<Engine::Texture> _drawedTexture;
    int _pixelsCount = 0;
    int _paintedCount = 0;
    // One byte a texel of the texture (rows as its pixels): opaque in the sprite, painted. A
    // stamp reads only these and the brush, never the texture's or the mask's colours.
    std::vector<std::uint8_t> _texels;
    // The brush texel of each column and row of the last stamp (-1: outside the brush).
    std::vector<int> _brushColumns, _brushRows;
    float _lastProgress = 0.0f;
    bool _isFinished = false;
    bool _isStoped = true;
    float _stopTimer = 0.0f;
    Vorn::Audio::PlayingSound _sound;
    // The completion fade runs.
    bool _fading = false;
    float _fadeAlpha = 0.0f;
};

}  // namespace Velmora
