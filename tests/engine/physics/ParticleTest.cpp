/*
 * Runs particle emitters in a stepped world and checks their collision callbacks, the
 * repeatability of their random draws, and how emitters and effects play, stop and run out.
 * Sprayer gives the tests a common emitter, which they adjust before stepping. Collision results
 * come from the fixture's journal, which keeps growing and so is cleared between phases; the other
 * checks read the particle list and state flags.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/physics/ParticleSystem.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {
// Builds an emitter that sprays a narrow cone along +z and starts playing without a Play call.
// Particles can travel 10 * 2 = 20 units before they expire. Collision is on, so tests about other
// behaviour switch it off.
ParticleSystem* Sprayer(World& w, const std::string& name) {
    auto* go = w.CreateGameObject(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 50;
    ps->startSpeed = 10;
    ps->startLifetime = 2;
    ps->coneAngle = 10;
    ps->coneRadius = 0.2f;
    ps->collisionEnabled = true;
    return ps;
}
}  // namespace

TEST_F(PhysicsTest, ParticleCollisionReachesEmitterAndHitObjectAndKillsTheParticle) {
    auto* ps = Sprayer(w(), "sprayer");
    Watch(&ps->gameObject());
    // The near face is at z 2.75, where the cone is only about 0.7 wide from its axis, so no
    // particle can go round the 4 by 4 patch. The first ones arrive after about 0.28 s.
    auto* patch = Zone("patch", {0, 0, 3}, {4, 4, 0.5f});  // a trigger counts
    Watch(&patch->gameObject());
    auto* behind = Wall("behind", {0, 0, 6}, {4, 4, 0.5f});
    Watch(&behind->gameObject());
    ASSERT_TRUE(ps->isPlaying());
    w().StepSeconds(0.5, 0.02);
    ASSERT_FALSE(j.lines.empty());
    // Each hit journals two lines, emitter first and hit object second, so the loop walks in
    // pairs. Any line naming the wall behind would fail here.
    for (size_t i = 0; i + 1 < j.lines.size(); i += 2) {
        EXPECT_EQ(j.lines[i], "sprayer:Particle:patch");
        EXPECT_EQ(j.lines[i + 1], "patch:Particle:sprayer");
    }
    for (const auto& p : ps->particles()) EXPECT_LT(p.position.z, 2.76f);  // none got through

    // A disabled collider is passed by; outside the mask nothing is hit.
    j.Clear();
    // Particles now need about 0.55 s to reach the wall's face at z 5.75, but those already in
    // flight get there within this run.
    patch->set_enabled(false);
    w().StepSeconds(0.5, 0.02);
    ASSERT_FALSE(j.lines.empty());
    EXPECT_EQ(j.lines.back(), "behind:Particle:sprayer");
    j.Clear();
    // Clears bit 0, the Default layer, on which these objects sit because no layer was set on
    // them.
    ps->collidesWith = ~1;  // everything but Default
    w().StepSeconds(0.5, 0.02);
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(PhysicsTest, ParticlesAreDeterministicAndLeaveTheGlobalStreamAlone) {
    auto run = [](std::vector<Vector3>& out, float& globalDraw) {
        World world;
        Random::InitState(7);
        auto* ps = Sprayer(world, "s");
        ps->collisionEnabled = false;
        // The emitter gets its own seed, apart from the global one above, and before the first
        // step so that every emitted particle draws from it.
        ps->SetRandomSeed(42);
        world.StepSeconds(0.3, 0.02);
        for (const auto& p : ps->particles()) out.push_back(p.position);
        globalDraw = Random::value();
    };
    std::vector<Vector3> a, b;
    float ga = 0, gb = 0;
    run(a, ga);
    run(b, gb);
    ASSERT_EQ(a.size(), 15u);  // 50 per second for 0.3 s
    EXPECT_EQ(a, b);
    // Reseeding and taking the first value reproduces the draw made after the simulation only if
    // the emitter took nothing from the global stream.
    Random::InitState(7);
    EXPECT_EQ(ga, Random::value());
    // Guards against a comparison that would pass merely because all particles share one position.
    EXPECT_NE(a[0], a[1]);
}

TEST_F(PhysicsTest, EmitterAndEffectPlayStopAndRunOut) {
    auto* ps = Sprayer(w(), "burst");
    ps->collisionEnabled = false;
    // Emission ends at 0.2 s and the last particles die by about 0.5 s, so the checks at 0.1, 0.3
    // and 0.7 s see emitting, fading and finished.
    ps->loop = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.3f;
    w().StepSeconds(0.1, 0.02);
    EXPECT_TRUE(ps->isEmitting());
    w().StepSeconds(0.2, 0.02);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles still alive
    EXPECT_EQ(ps->particleCount() > 0, true);
    w().StepSeconds(0.4, 0.02);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    w().StepSeconds(0.1, 0.02);
    // Stop ends playing at once although particles remain, unlike running out, where living
    // particles keep isPlaying true. Clear is what removes them.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    auto* fx = w().CreateGameObject("fireworks");
    // Deactivated before the effect is added, so that the later activation is what starts it.
    fx->SetActive(false);
    auto* effect = fx->AddComponent<ParticleEffect>();
    effect->duration = 1.0f;
    EXPECT_FALSE(effect->isPlaying());
    fx->SetActive(true);  // plays on activation
    EXPECT_TRUE(effect->isPlaying());
    w().StepSeconds(1.1, 0.02);
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
}
