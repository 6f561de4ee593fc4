/*
 * Places named colliders in a test world and records what their objects are told. The helpers
 * return the collider, through which a test reaches its object; Watch attaches a Spy to that
 * object. Every spy writes to the one journal of the fixture, so lines from different objects
 * stand in the order of the calls. A test steps or queries the world, compares the lines, and
 * clears them before its next phase.
 */
#pragma once
// Small scene helpers for the physics tests: zones, visitors and a spy that journals callbacks.
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

// Journals "<own object>:<callback>:<other collider's object>".
class Spy : public engine::Component {
  public:
    // Borrowed from the fixture, not owned. It must be set before the first callback, since each
    // callback writes through it.
    testing_support::Journal* journal = nullptr;
    void Say(const std::string& what, engine::Collider& c) {
        journal->Add(gameObject().name + ":" + what + ":" + c.gameObject().name);
    }
    void OnTriggerEnter(engine::Collider& c) override { Say("Enter", c); }
    void OnTriggerStay(engine::Collider& c) override { Say("Stay", c); }
    void OnTriggerExit(engine::Collider& c) override { Say("Exit", c); }
    // Receives the other object itself rather than a collider, so it can't go through Say.
    void OnParticleCollision(engine::GameObject& o) override {
        journal->Add(gameObject().name + ":Particle:" + o.name);
    }
    void OnWorldTap() override { journal->Add(gameObject().name + ":Tap"); }
};

class PhysicsTest : public testing_support::TestWorld {
  protected:
    testing_support::Journal j;

    engine::Physics& physics() { return w().System<engine::Physics>(); }
    void Step() { w().Step(0.02); }  // exactly one fixed step

    // Every call adds another Spy, so an object watched twice journals a callback once for each
    // spy that receives it.
    Spy* Watch(engine::GameObject* go) {
        auto* s = go->AddComponent<Spy>();
        s->journal = &j;
        return s;
    }
    // A trigger box of the given full size.
    engine::BoxCollider* Zone(const std::string& name, engine::Vector3 pos,
                              engine::Vector3 size = {2, 2, 2}) {
        auto* go = w().CreateGameObject(name);
        go->transform().set_position(pos);
        auto* b = go->AddComponent<engine::BoxCollider>();
        b->size = size;
        b->isTrigger = true;
        return b;
    }
    // A sphere, optionally carrying a kinematic body.
    engine::SphereCollider* Ball(const std::string& name, engine::Vector3 pos, bool body = true,
                                 float r = 0.5f) {
        auto* go = w().CreateGameObject(name);
        go->transform().set_position(pos);
        auto* s = go->AddComponent<engine::SphereCollider>();
        s->radius = r;
        // A kinematic body lets the ball form trigger pairs while staying where its transform puts
        // it. Pass false to test a collider without a body or to add a dynamic one.
        if (body) go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        return s;
    }
    engine::BoxCollider* Wall(const std::string& name, engine::Vector3 pos, engine::Vector3 size) {
        // The trigger flag is cleared before any step can run, so the box is solid from the first
        // one.
        auto* b = Zone(name, pos, size);
        b->isTrigger = false;
        return b;
    }
};

}  // namespace physics_test
