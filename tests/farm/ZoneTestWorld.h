#pragma once
// The farm scene plus helpers to stand the player (or a stand-in carrier) in trigger zones.
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "farm/playerHerdControl.h"
#include "tests/farm/FarmTestWorld.h"

namespace farm_test {

class ZoneTestWorld : public FarmTestWorld {
  protected:
    void SetUp() override {
        FarmTestWorld::SetUp();
        Seconds(1);  // past play start, which sets the player's stats from the tables
        player = hub->playerController.get();
        playerStack = hub->playerStackController.get();
        herd = hub->playerHerdController.get();
        engine::Input::Get().ReleaseStick();
    }
    void TearDown() override {
        engine::Input::Get().ReleaseStick();
        FarmTestWorld::TearDown();
    }

    // A trigger box (2 x 2 x 2) far from everything the scene places, with component T on it.
    template <class T>
    T* MakeZone(const std::string& name, engine::Vector3 at = kSpot) {
        engine::GameObject* go = w().CreateGameObject(name);
        go->transform().set_position(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        box->center = {0, 1, 0};
        return go->AddComponent<T>();
    }
    // A carrier moved by its transform (kinematic body, solid box).
    engine::GameObject* MakeVisitor(const std::string& name, engine::Vector3 at = kAway) {
        engine::GameObject* go = w().CreateGameObject(name);
        go->transform().set_position(at);
        go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = {0.5f, 1, 0.5f};
        box->center = {0, 0.5f, 0};
        return go;
    }
    void PutPlayer(engine::Vector3 at) { player->transform().set_position(at); }
    // Items of the kind pushed at once onto the stack.
    void Fill(StackHandler& s, int n, ItemType type = ItemType::milkBottle) {
        for (int i = 0; i < n; ++i) s.pushObj(Item(type), 0, true, false, false);
    }
    // Steps frames until exactly one more physics step has run.
    void OneFixedStep() {
        const int64_t before = w().fixedStepCount();
        while (w().fixedStepCount() == before) Frames(1);
    }

    static constexpr engine::Vector3 kSpot{40, 0, -40};
    static constexpr engine::Vector3 kAway{60, 0, -60};
    PlayerController* player = nullptr;
    StackHandler* playerStack = nullptr;
    playerHerdControl* herd = nullptr;
};

}  // namespace farm_test
