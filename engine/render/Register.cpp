/*
 * Makes the render types known to the type registry, so that they can be read from and written to
 * JSON by name, and sets up the loader for sprite files. Property pairs a getter with a setter, so
 * loaded values pass the same checks as values set from code. Sprite references and particle
 * ranges go through custom read and write functions instead, supplied by SpriteField and by the
 * lambdas on ParticleSystem.
 */
#include "engine/render/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

bool ReadSprite(std::shared_ptr<Sprite>& out, const Json& json, ReadContext& context) {
    return ReadAssetField(out, json, context, "sprite");
}

// Counterpart of ReadSprite: the two must agree on the JSON form, so change them together.
Json WriteSprite(const std::shared_ptr<Sprite>& sprite) { return WriteAssetField(sprite); }

// Adds a sprite property to a component; SpriteRenderer, SpriteMask and ParticleSystem use it. T
// is deduced from the builder and from both member pointers, so all three must name the same
// class: a setter inherited from a base would not match.
template <class T>
void SpriteField(TypeBuilder<T>& builder, const char* name, void (T::*set)(std::shared_ptr<Sprite>),
                 const std::shared_ptr<Sprite>& (T::*get)() const) {
    // The lambdas copy the member pointers, so they stay valid after this function has returned.
    builder.Custom(
        name,
        [set](T& target, const Json& json, ReadContext& context) {
            // Read into a local first: if reading fails, the target keeps the sprite it had.
            std::shared_ptr<Sprite> sprite;
            if (!ReadSprite(sprite, json, context)) return false;
            (target.*set)(std::move(sprite));
            return true;
        },
        [get](const T& target, WriteContext&) { return WriteSprite((target.*get)()); });
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& registry) {
    // The strings are the names used in data and the numbers stand for the enum's own values;
    // renaming a string breaks data that already uses it.
    registry.Enum<CameraClearFlags>("CameraClearFlags", {{"SolidColor", 0}, {"Nothing", 1}});
    registry.Enum<TransparencySortMode>("TransparencySortMode",
                                        {{"Default", 0}, {"Perspective", 1}, {"Orthographic", 2}, {"CustomAxis", 3}});
    registry.Enum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}});
    registry.Enum<SpriteMaskInteraction>("SpriteMaskInteraction",
                                         {{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    // Data uses the name ParticleSystemSimulationSpace, not the C++ name ParticleSpace.
    registry.Enum<ParticleSpace>("ParticleSystemSimulationSpace", {{"Local", 0}, {"World", 1}});

    registry.Type<Sprite>("Sprite");
    registry.Type<Texture>("Texture");

    registry.Component<Camera>("Camera")
        .Base("Behaviour")
        .Property("orthographic", &Camera::IsOrthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
        .Property("rect", &Camera::ViewportRect, &Camera::SetViewportRect)
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("transparencySortMode", &Camera::GetTransparencySortMode, &Camera::SetTransparencySortMode)
        .Property("transparencySortAxis", &Camera::GetTransparencySortAxis, &Camera::SetTransparencySortAxis);

    // Holds the sorting properties for SpriteRenderer and ParticleSystem, which name it as their
    // base. It is added with Type, not Component, unlike the two that build on it.
    registry.Type<Renderer>("Renderer")
        .Base("Behaviour")
        .Property("sortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder);

    auto sprite = registry.Component<SpriteRenderer>("SpriteRenderer");
    sprite.Base("Renderer")
        .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
        .Property("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX)
        .Property("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY)
        .Property("drawMode", &SpriteRenderer::DrawMode, &SpriteRenderer::SetDrawMode)
        .Property("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize)
        .Property("maskInteraction", &SpriteRenderer::MaskInteraction, &SpriteRenderer::SetMaskInteraction);
    SpriteField(sprite, "sprite", &SpriteRenderer::SetSprite, &SpriteRenderer::GetSprite);

    // A mask is based on Behaviour, not Renderer, so it gets no sorting properties here.
    auto mask = registry.Component<SpriteMask>("SpriteMask");
    mask.Base("Behaviour").Property("alphaCutoff", &SpriteMask::AlphaCutoff, &SpriteMask::SetAlphaCutoff);
    SpriteField(mask, "sprite", &SpriteMask::SetSprite, &SpriteMask::GetSprite);

    registry.Component<SortingGroup>("SortingGroup")
        .Base("Behaviour")
        .Property("sortingLayerName", &SortingGroup::SortingLayerName, &SortingGroup::SetSortingLayerName)
        .Property("sortingOrder", &SortingGroup::SortingOrder, &SortingGroup::SetSortingOrder);

    auto particles = registry.Component<ParticleSystem>("ParticleSystem");
    // The setters correct values on load: a duration of 0 becomes 0.001, and a negative particle
    // limit or emission rate becomes 0.
    particles.Base("Renderer")
        .Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
        .Property("looping", &ParticleSystem::Looping, &ParticleSystem::SetLooping)
        .Property("playOnAwake", &ParticleSystem::PlayOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
        .Property("gravityModifier", &ParticleSystem::GravityModifier, &ParticleSystem::SetGravityModifier)
        .Property("simulationSpace", &ParticleSystem::SimulationSpace, &ParticleSystem::SetSimulationSpace)
        .Property("useUnscaledTime", &ParticleSystem::UseUnscaledTime, &ParticleSystem::SetUseUnscaledTime)
        .Property("emissionEnabled", &ParticleSystem::EmissionEnabled, &ParticleSystem::SetEmissionEnabled)
        .Property("rateOverTime", &ParticleSystem::RateOverTime, &ParticleSystem::SetRateOverTime)
        .Property("rateOverDistance", &ParticleSystem::RateOverDistanceMultiplier,
                  &ParticleSystem::SetRateOverDistanceMultiplier)
        .Property("shapeAngle", &ParticleSystem::ShapeAngle, &ParticleSystem::SetShapeAngle)
        .Property("shapeRadius", &ParticleSystem::ShapeRadius, &ParticleSystem::SetShapeRadius)
        .Custom(
            "startLifetime",
            [](ParticleSystem& p, const Json& json, ReadContext& context) {
                // A range travels as a Vector2 with min in x and max in y: (2, 5) means each new
                // particle lives between 2 and 5 seconds.
                Vector2 range;
                if (!ReadValue(json, range, context)) return false;
                p.SetStartLifetime({range.x, range.y});
                return true;
            },
            [](const ParticleSystem& p, WriteContext& context) {
                // Same order as in the reader, min then max, so that a written range reads back
                // the same way round.
                return WriteValue(Vector2(p.StartLifetime().min, p.StartLifetime().max), context);
            })
        .Custom(
            "startSpeed",
            [](ParticleSystem& p, const Json& json, ReadContext& context) {
                Vector2 range;
                if (!ReadValue(json, range, context)) return false;
                // Equal x and y give every new particle the same speed; (5, 5) matches the
                // default.
                p.SetStartSpeed({range.x, range.y});
                return true;
            },
            [](const ParticleSystem& p, WriteContext& context) {
                return WriteValue(Vector2(p.StartSpeed().min, p.StartSpeed().max), context);
            })
        .Custom(
            "startSize",
            [](ParticleSystem& p, const Json& json, ReadContext& context) {
                Vector2 range;
                if (!ReadValue(json, range, context)) return false;
                // Size is the full edge length of the drawn square; Collect halves it to place the
                // corners.
                p.SetStartSize({range.x, range.y});
                return true;
            },
            [](const ParticleSystem& p, WriteContext& context) {
                return WriteValue(Vector2(p.StartSize().min, p.StartSize().max), context);
            });
    // Leaving the sprite unset is valid: Collect then draws plain squares.
    SpriteField(particles, "sprite", &ParticleSystem::SetSprite, &ParticleSystem::GetSprite);

    // This goes to Resources rather than to the registry passed in, so it does not depend on which
    // registry is being filled.
    Resources::RegisterLoader({".svg", ".png", ".jpg"}, "Sprite",
                              [](const std::string& file, std::span<const std::uint8_t>) -> std::shared_ptr<Object> {
                                  // Loads from the path; the bytes offered as the second argument
                                  // are not used.
                                  return Sprite::Load(file);
                              });
}

}  // namespace Engine
