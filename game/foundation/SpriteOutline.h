#pragma once
// Per-renderer shader values of a sprite's outline and blur. Each write goes through the
// renderer's own property block, so renderers sharing a material keep their own values;
// nothing is written (nor stored) while the renderer or its sprite is missing.
//
//   "_Outline" 1/0 (enabled), "_OutlineColor", "_OutlineSize" 0..16, "_UVData" (u min, v min,
//   u max, v max of the sprite's own rectangle, also inside an atlas);
//   "_Blur" 1/0 (enabled), "_Radius" 0..16, "_Iterations" 0..16.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora {

class SpriteOutline : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::SpriteRenderer>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Color color() const { return m_color; }
    void SetColor(Engine::Color value);
    float outlineSize() const { return m_outlineSize; }
    void SetOutlineSize(float value);
    // Rewrites all four values (after the sprite changed).
    void Refresh();

    Engine::Color m_color = Engine::Color::White();
    float m_outlineSize = 1.0f;
    Engine::Ref<Engine::SpriteRenderer> m_renderer;

private:
    bool CanWrite();
    template <class Write>
    void Write(Write&& write);
};

class SpriteBlur : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::SpriteRenderer>;
    static constexpr const char* c_blurEnabledShaderPropName = "_Blur";
    static constexpr const char* c_blurRadiusShaderPropName = "_Radius";
    static constexpr const char* c_blurIterationsShaderPropName = "_Iterations";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float blurRadius() const { return m_blurRadius; }
    void SetBlurRadius(float value);
    int blurIterations() const { return m_blurIterations; }
    void SetBlurIterations(int value);
    void Refresh();

    float m_blurRadius = 5.0f;
    int32_t m_blurIterations = 4;
    Engine::Ref<Engine::SpriteRenderer> m_renderer;

private:
    bool CanWrite();
    void SetFloat(const char* name, float value);
};

}  // namespace Velmora
