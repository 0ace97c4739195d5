/*
 * Pushes outline and blur settings into a sprite renderer's property block. Both components write
 * through Ready, which finds the renderer on demand, and Edit, which changes the block. The
 * setters store a value only when it can be written, and enabling or disabling flips just a flag,
 * so the other settings survive. Refresh pushes the stored fields again.
 */
#include "game/foundation/SpriteOutline.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Velmora {

namespace {

// Packs two corners, not a corner and a size: x 0.25, y 0.5, width 0.25, height 0.125 gives (0.25,
// 0.5, 0.5, 0.625).
Engine::Vector4 UVData(const Engine::Sprite& sprite) {
    const Engine::Rect uv = sprite.UVRect();
    return {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height};
}

// Takes the caller's reference so that a renderer found here stays cached in its member.
bool Ready(Engine::Ref<Engine::SpriteRenderer>& renderer, const Engine::Component& owner) {
    if (!renderer) renderer = owner.GetComponent<Engine::SpriteRenderer>();
    return renderer && renderer->GetSprite();
}

// Read the renderer's block, change it, write it back.
template <class Change>
void Edit(Engine::SpriteRenderer& renderer, Change&& change) {
    Engine::MaterialPropertyBlock block;
    // Starting from the current block keeps the values already in it, such as the outline's when
    // the blur of the same renderer is written.
    renderer.GetPropertyBlock(block);
    change(block);
    renderer.SetPropertyBlock(block);
}

}  // namespace

bool SpriteOutline::CanWrite() { return Ready(m_renderer, *this); }

template <class W>
void SpriteOutline::Write(W&& write) {
    if (CanWrite()) Edit(*m_renderer, write);
}

void SpriteOutline::Awake() {
    // The sprite can be dereferenced here because Write runs the change only after Ready has found
    // one.
    Write([this](Engine::MaterialPropertyBlock& b) { b.SetVector("_UVData", UVData(*m_renderer->GetSprite())); });
}

void SpriteOutline::OnEnable() {
    Write([](Engine::MaterialPropertyBlock& b) { b.SetFloat("_Outline", 1.0f); });
}

void SpriteOutline::OnDisable() {
    Write([](Engine::MaterialPropertyBlock& b) { b.SetFloat("_Outline", 0.0f); });
}

void SpriteOutline::SetColor(Engine::Color value) {
    // Checked before storing: a colour refused for want of a sprite is not remembered, so setting
    // it again later still writes it.
    if (!CanWrite() || value == m_color) return;
    m_color = value;
    Write([value](Engine::MaterialPropertyBlock& b) { b.SetColor("_OutlineColor", value); });
}

void SpriteOutline::SetOutlineSize(float value) {
    // Clamped before the comparison, so asking for 20 while 16 is stored counts as no change.
    value = std::clamp(value, 0.0f, 16.0f);
    if (!CanWrite() || value == m_outlineSize) return;
    m_outlineSize = value;
    Write([value](Engine::MaterialPropertyBlock& b) { b.SetFloat("_OutlineSize", value); });
}

void SpriteOutline::Refresh() {
    const bool enabled = IsEnabled();
    Write([this, enabled](Engine::MaterialPropertyBlock& b) {
        b.SetFloat("_Outline", enabled ? 1.0f : 0.0f);
        b.SetColor("_OutlineColor", m_color);
        // The field is public and can bypass SetOutlineSize, so the written value is clamped
        // again; the field itself is left as it is.
        b.SetFloat("_OutlineSize", std::clamp(m_outlineSize, 0.0f, 16.0f));
        b.SetVector("_UVData", UVData(*m_renderer->GetSprite()));
    });
}

bool SpriteBlur::CanWrite() { return Ready(m_renderer, *this); }

void SpriteBlur::SetFloat(const char* name, float value) {
    if (CanWrite()) Edit(*m_renderer, [&](Engine::MaterialPropertyBlock& b) { b.SetFloat(name, value); });
}

void SpriteBlur::Awake() {
    if (!m_renderer) m_renderer = GetComponent<Engine::SpriteRenderer>();
}

void SpriteBlur::OnEnable() { SetFloat(c_blurEnabledShaderPropName, 1.0f); }
void SpriteBlur::OnDisable() { SetFloat(c_blurEnabledShaderPropName, 0.0f); }

void SpriteBlur::SetBlurRadius(float value) {
    value = std::clamp(value, 0.0f, 16.0f);
    if (!CanWrite() || value == m_blurRadius) return;
    m_blurRadius = value;
    SetFloat(c_blurRadiusShaderPropName, value);
}

void SpriteBlur::SetBlurIterations(int value) {
    value = std::clamp(value, 0, 16);
    if (!CanWrite() || value == m_blurIterations) return;
    m_blurIterations = value;
    // The count is an integer here but reaches the shader as a float, through the same SetFloat as
    // the other blur values.
    SetFloat(c_blurIterationsShaderPropName, static_cast<float>(value));
}

void SpriteBlur::Refresh() {
    SetFloat(c_blurEnabledShaderPropName, IsEnabled() ? 1.0f : 0.0f);
    SetFloat(c_blurRadiusShaderPropName, m_blurRadius);
    SetFloat(c_blurIterationsShaderPropName, static_cast<float>(m_blurIterations));
}

}  // namespace Velmora
