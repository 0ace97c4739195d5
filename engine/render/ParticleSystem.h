#pragma once
// Our own emitter: particles born at the entity (within a cone and radius), moving with a
// start speed under gravity, drawn as sprites. Simulated in Update on scaled time (or
// unscaled with SetUseUnscaledTime).
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A value drawn uniformly between min and max (both included) for each new particle.
struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
};
struct ColorRange {
    Color min = Color::White();
    Color max = Color::White();
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSpace { Local, World };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    Color color;
    float size = 1.0f;
    float lifetime = 1.0f;
    float remaining = 1.0f;
};

class ParticleSystem : public Renderer {
public:
    void OnEnable() override;
    void Update() override;

    // ---- playing ----
    // Children: every ParticleSystem below this entity too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits now, whether playing or not.
    void Emit(int count);
    // Playing: started and not stopped (particles may outlive a stop).
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Advances the simulation by `seconds` at once (tests, warm-up).
    void Simulate(float seconds);

    // ---- main settings ----
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.001f; }
    bool Looping() const { return looping_; }
    void SetLooping(bool loop) { looping_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count < 0 ? 0 : count; }
    FloatRange StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(FloatRange range) { startLifetime_ = range; }
    FloatRange StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(FloatRange range) { startSpeed_ = range; }
    FloatRange StartSize() const { return startSize_; }
    void SetStartSize(FloatRange range) { startSize_ = range; }
    ColorRange StartColor() const { return startColor_; }
    void SetStartColor(ColorRange range) { startColor_ = range; }
    // Multiplies a gravity of 9.81 units/s^2 downwards.
    float GravityModifier() const { return gravity_; }
    void SetGravityModifier(float modifier) { gravity_ = modifier; }
    ParticleSpace SimulationSpace() const { return space_; }
    void SetSimulationSpace(ParticleSpace space) { space_ = space; }
    bool UseUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    // ---- emission ----
    bool EmissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond < 0.0f ? 0.0f : perSecond; }
    // Particles per world unit the emitter moves.
    float RateOverDistanceMultiplier() const { return rateOverDistance_; }
    void SetRateOverDistanceMultiplier(float perUnit) { rateOverDistance_ = perUnit < 0.0f ? 0.0f : perUnit; }

    // ---- shape: a cone around the entity's up axis ----
    float ShapeAngle() const { return shapeAngle_; }
    void SetShapeAngle(float degrees) { shapeAngle_ = degrees; }
    float ShapeRadius() const { return shapeRadius_; }
    void SetShapeRadius(float radius) { shapeRadius_ = radius; }

    // ---- drawing ----
    // The particle picture; without one particles draw as plain squares.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, RenderQueue& queue) override;

private:
    void Advance(float dt);
    void EmitOne();
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool autoPlayed_ = false;
    float time_ = 0.0f;
    float timeCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;

    float duration_ = 5.0f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    int maxParticles_ = 1000;
    FloatRange startLifetime_{5.0f, 5.0f};
    FloatRange startSpeed_{5.0f, 5.0f};
    FloatRange startSize_{1.0f, 1.0f};
    ColorRange startColor_;
    float gravity_ = 0.0f;
    ParticleSpace space_ = ParticleSpace::Local;
    bool unscaled_ = false;
    bool emissionEnabled_ = true;
    float rateOverTime_ = 10.0f;
    float rateOverDistance_ = 0.0f;
    float shapeAngle_ = 25.0f;
    float shapeRadius_ = 0.0f;
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace Engine
