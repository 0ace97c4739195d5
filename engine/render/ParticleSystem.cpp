/*
 * Simulates and draws particles. Update and Simulate both go through Advance, which ages and moves
 * the living particles, removes the expired ones and then, while playing, works out how many to
 * emit. Play and Stop mainly set flags that Advance reads, so particles already born carry on
 * after a plain stop. Collect turns the particles into quads that face the camera.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {
constexpr float kGravity = 9.81f;
// A frame of a very high rate would otherwise stall the game in one burst.
constexpr int kMaxEmitPerStep = 10000;
}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Happens once: Play sets autoPlayed_ too, so enabling again does not restart a system that
    // was stopped.
    if (playOnAwake_ && !autoPlayed_) {
        autoPlayed_ = true;
        playing_ = true;
        emitting_ = true;
        time_ = 0.0f;
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetEntity().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // Playing again while already emitting keeps the elapsed time, so it does not extend a run
        // that is not looping.
        if (!p->playing_ || !p->emitting_) p->time_ = 0.0f;
        p->playing_ = true;
        p->emitting_ = true;
        p->autoPlayed_ = true;
        // Forget the old position, or the way moved since then would count towards emission by
        // distance.
        p->hasLastPosition_ = false;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->emitting_ = false;
        p->playing_ = false;
        p->timeCarry_ = 0.0f;
        p->distanceCarry_ = 0.0f;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && i < kMaxEmitPerStep; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // When the system is full, new particles are dropped; old ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    Particle p;
    float angle = Random::Range(-shapeAngle_, shapeAngle_) * Mathf::Deg2Rad;
    // The angle is measured from up: 0 gives (0, 1, 0) and 90 degrees gives (-1, 0, 0), so the
    // cone is flat in the XY plane.
    Vector3 direction(-std::sin(angle), std::cos(angle), 0.0f);
    Vector3 offset(Random::Range(-shapeRadius_, shapeRadius_), 0.0f, 0.0f);
    float speed = Random::Range(startSpeed_.min, startSpeed_.max);
    // World particles take the emitter's pose at birth only; local ones keep following it.
    if (space_ == ParticleSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(offset);
        p.velocity = t.TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    // One factor for all channels keeps the colour on the line between min and max.
    float k = Random::Value();
    p.color = Color::Lerp(startColor_.min, startColor_.max, k);
    p.size = Random::Range(startSize_.min, startSize_.max);
    p.lifetime = std::max(1e-3f, Random::Range(startLifetime_.min, startLifetime_.max));
    p.remaining = p.lifetime;
    particles_.push_back(p);
}

void ParticleSystem::Update() { Advance(unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    // In steps, so that gravity and lifetimes come out as in play.
    const float step = 1.0f / 60.0f;
    // 0.04 seconds become two full steps and one of about 0.0067; the 1e-6 limit ignores rounding
    // leftovers.
    for (float left = seconds; left > 1e-6f; left -= step) Advance(std::min(step, left));
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what exists.
    Vector3 gravity(0.0f, -kGravity * gravity_, 0.0f);
    // Local velocities need gravity in local axes, so that it still pulls down in the world when
    // the emitter is turned.
    if (space_ == ParticleSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.remaining -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remaining <= 0.0f; });

    if (!playing_) return;
    Vector3 position = GetTransform().Position();
    float moved = hasLastPosition_ ? (position - lastPosition_).Magnitude() : 0.0f;
    lastPosition_ = position;
    hasLastPosition_ = true;
    if (emitting_ && emissionEnabled_) {
        timeCarry_ += rateOverTime_ * dt;
        distanceCarry_ += rateOverDistance_ * moved;
        // Emit whole particles and carry the fraction: 10 per second at a dt of 0.25 gives 2.5, so
        // 2 now; the next step reaches 3.0 and emits 3.
        int count = static_cast<int>(timeCarry_) + static_cast<int>(distanceCarry_);
        timeCarry_ -= std::floor(timeCarry_);
        distanceCarry_ -= std::floor(distanceCarry_);
        Emit(count);
    }
    time_ += dt;
    // Checked after emitting, so the last step still emits.
    if (!looping_ && time_ >= duration_) {
        emitting_ = false;
        playing_ = false;
    }
}

Bounds ParticleSystem::GetBounds() const {
    const Transform& t = GetTransform();
    Bounds bounds(t.Position(), Vector3::Zero());
    for (const Particle& p : particles_) {
        Vector3 world = space_ == ParticleSpace::World ? p.position : t.TransformPoint(p.position);
        bounds.Encapsulate(Bounds(world, Vector3(p.size, p.size, 0.0f)));
    }
    return bounds;
}

void ParticleSystem::Collect(const Camera& camera, RenderQueue& queue) {
    if (particles_.empty()) return;
    DrawItem item;
    item.key = MakeSortKey(camera);
    item.texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    item.renderer = this;
    Rect uv = sprite_ ? sprite_->UVRect() : Rect(0, 0, 1, 1);
    const Transform& t = GetTransform();
    // Particles face the camera: their quads follow the camera's right and up.
    Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    for (const Particle& p : particles_) {
        Vector3 center = space_ == ParticleSpace::World ? p.position : t.TransformPoint(p.position);
        float half = p.size * 0.5f;
        Color32 color(p.color.Clamped01());
        RenderVertex corners[4];
        // Corners run bottom left, bottom right, top right, top left; a size of 2 puts them 1 unit
        // from the centre along each axis.
        const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            corners[i].position = center + right * (sx[i] * half) + up * (sy[i] * half);
            corners[i].color = color;
            corners[i].uv = {sx[i] < 0 ? uv.XMin() : uv.XMax(), sy[i] < 0 ? uv.YMin() : uv.YMax()};
        }
        queue.SubmitQuad(item, corners);
    }
}

}  // namespace Engine
