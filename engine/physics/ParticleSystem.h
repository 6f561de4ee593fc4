#pragma once
// A particle emitter simulated in the fixed step. Particles leave a cone along the object's
// forward axis, live in world space, and with collisions on die at the first enabled collider
// (trigger or solid) of the collision mask they meet: the emitter's object then receives
// OnParticleCollision(hit object) and the hit object OnParticleCollision(emitter object), one
// call per particle. Directions draw from the emitter's own random stream, never the game's.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Physics;

class ParticleSystem final : public Component {
  public:
    struct Particle {
        Vector3 position;  // world
        Vector3 velocity;  // world units per second
        float age = 0;     // seconds
        float lifetime = 0;
    };

    // --- main ---
    float duration = 5.0f;  // seconds of emission per loop
    bool loop = true;
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // world units per second
    bool playOnAwake = true;     // plays whenever the object becomes active
    int maxParticles = 1000;
    // --- emission ---
    float rateOverTime = 10.0f;  // particles per second
    // --- cone shape (base on the object's local x-y plane, opening along local +z) ---
    float coneAngle = 25.0f;  // degrees from the axis at the rim
    float coneRadius = 1.0f;  // world units before scale
    // --- collision ---
    bool collisionEnabled = false;
    int collidesWith = LayerMask::AllLayers;

    void Play();
    // Stops emitting; live particles run out their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // True from Play until Stop, or until a non-looping run has emitted and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current loop.
    float time() const { return time_; }
    void SetRandomSeed(uint64_t seed) {
        random_.Seed(seed);
        seeded_ = true;
    }

    void Awake() override;
    void OnEnable() final;
    void OnDisable() final;

    // Engine side: one fixed step, called by Physics.
    void Simulate(float dt, Physics& physics);

  private:
    void Emit(int count);

    RandomStream random_;
    std::vector<Particle> particles_;
    float time_ = 0;
    float pending_ = 0;  // fractional particles carried to the next step
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
};

}  // namespace engine
