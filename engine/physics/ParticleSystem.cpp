/*
 * Runs an emitter in fixed steps: Simulate turns the rate into whole particles, lets Emit place
 * them, moves and collides all live ones, then sends the collision callbacks. Physics drives it
 * between OnEnable and OnDisable. When a non-looping run ends, emitting_ drops first and playing_
 * follows once the last particle is gone, while Stop clears both at once and leaves the particles
 * to age.
 */
#include "engine/physics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

namespace engine {

// A seed given through SetRandomSeed before this runs is kept.
void ParticleSystem::Awake() {
    // A fixed default per emitter, so a run is the same every time the scene is built alike.
    if (!seeded_) random_.Seed(0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(GetInstanceID()));
    seeded_ = true;
}

void ParticleSystem::OnEnable() {
    gameObject().world().System<Physics>().Register(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    if (Physics* p = gameObject().world().FindSystem<Physics>()) p->Unregister(*this);
    // A hidden emitter shows nothing when it comes back.
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Play() {
    // A second call during emission does not restart the loop, but a run that has finished
    // emitting and still has live particles starts again.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    pending_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = false;
    pending_ = 0;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Pose pose = Pose::Of(transform());
    float scale = std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    float spread = std::sin(std::clamp(coneAngle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    float along = std::cos(std::clamp(coneAngle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    // Particles beyond maxParticles are dropped, not saved for a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Uniform over the base disc; the direction leans outwards with the distance from the axis.
        float r = std::sqrt(random_.value());
        float a = random_.Range(0.0f, 2.0f * Mathf::PI);
        Vector3 disc{r * std::cos(a), r * std::sin(a), 0};
        // At the rim the direction is exactly coneAngle off the axis; at the centre disc is zero
        // and the particle leaves straight ahead.
        Vector3 localDir = Vector3(disc.x * spread, disc.y * spread, along).normalized();
        Particle p;
        p.position = pose.position + pose.rotation * (disc * (coneRadius * scale));
        p.velocity = pose.rotation * localDir * startSpeed;
        p.lifetime = startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt, Physics& physics) {
    if (playing_ && emitting_) {
        float span = dt;
        if (!loop && time_ + dt >= duration) {
            // The last step emits just for the time left: at 4.99 of 5 seconds, a step of 0.02
            // counts as 0.01.
            span = std::max(0.0f, duration - time_);
            emitting_ = false;
        }
        time_ += dt;
        if (loop && duration > 0) time_ = std::fmod(time_, duration);
        // A rate of 10 with steps of 0.02 adds 0.2 each time, so a particle appears about every
        // fifth step.
        pending_ += std::max(0.0f, rateOverTime) * span;
        int n = static_cast<int>(std::floor(pending_));
        pending_ -= static_cast<float>(n);
        Emit(n);
    }

    // Hits are reported after the loop because a callback may disable the emitter, which clears
    // particles_.
    std::vector<Ref<GameObject>> hits;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        Vector3 next = p.position + p.velocity * dt;
        RaycastHit hit;
        if (collisionEnabled && physics.CastParticle(p.position, next, collidesWith, hit)) {
            p.age = p.lifetime;  // dies where it met the collider
            p.position = hit.point;
            hits.emplace_back(&hit.collider->gameObject());
            continue;
        }
        p.position = next;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;

    auto send = [](GameObject* to, GameObject& about) {
        for (size_t i = 0; i < to->components().size(); ++i) {
            if (to->destroyed() || !to->activeInHierarchy()) return;
            Component* c = to->components()[i].get();
            if (c->live() && !c->destroyed()) c->OnParticleCollision(about);
        }
    };
    Ref<GameObject> self(&gameObject());
    for (const Ref<GameObject>& h : hits) {
        GameObject* me = self.get();
        GameObject* other = h.get();
        if (!me || !other) continue;
        send(me, *other);
        // Both handles are read again, since the first round of callbacks may have destroyed
        // either object.
        if ((me = self.get()) && (other = h.get())) send(other, *me);
    }
}

}  // namespace engine
