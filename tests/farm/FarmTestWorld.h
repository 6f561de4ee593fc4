/*
 * Runs the base set-up and makes the save manager first, then registers and loads scene 1, so the
 * builders run against a save that already carries the chosen tutorial value. One frame later
 * SetUp keeps raw pointers to the hub and its pool and ends early if either is null. Item draws
 * from that pool, so it works only after SetUp. MakeStack builds its object asleep and wakes it
 * last, which lets a test shape the stack before it starts.
 */
#pragma once
// The farm scene as the core and farm builders make it (with the interface shell first when
// withInterface is set), on fresh in-memory stores with a save manager, plus helpers to make
// stacks and take pooled items.
#include <string>
#include <vector>

#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/InterfaceShellScene.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "farm/FarmScene.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "tests/core/CoreTestWorld.h"

namespace farm_test {

class FarmTestWorld : public core_test::CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->data().tutorialSavedData.tutorialCompleted = tutorialCompleted;
        // The lambda reads withInterface when the scene loads, not when it is registered. Its
        // local hub hides the member, which is filled in after the load.
        w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            InterfaceShell shell;
            if (withInterface) shell = BuildInterfaceShell(world, layout.Get("cameraRig").position);
            GameManager* hub = BuildCoreScene(world, layout);
            hub->uiManager = shell.uiManager;
            BuildFarmScene(world, layout, *hub);
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        pool = hub->poolManager.get();
        ASSERT_NE(pool, nullptr);
    }
    void TearDown() override {
        CoreTestWorld::TearDown();
    }

    // A stack on a new object; fields are set before it wakes.
    StackHandler* MakeStack(const std::string& name, int columns, StackType type = StackType::general,
                            int placeholders = 0, const std::function<void(StackHandler&)>& setUp = nullptr) {
        engine::GameObject* go = w().CreateGameObject(name);
        go->SetActive(false);
        auto* s = go->AddComponent<StackHandler>();
        s->stackType = type;
        for (int c = 0; c < columns; ++c) {
            engine::GameObject* column =
                w().CreateGameObject(name + "/col" + std::to_string(c), &go->transform());
            // Columns stand one unit apart on local x, so three of them are at 0, 1 and 2.
            column->transform().set_localPosition({static_cast<float>(c), 0, 0});
            s->stackList.push_back({&column->transform(), {}});
        }
        for (int p = 0; p < placeholders; ++p) {
            engine::GameObject* ph = w().CreateGameObject("ph" + std::to_string(p), &go->transform());
            // Placeholders run along local z from 1 and start hidden, clear of the columns at z 0.
            ph->transform().set_localPosition({0, 0, static_cast<float>(p + 1)});
            ph->SetActive(false);
            s->FakeItems.push_back(ph);
        }
        if (setUp) setUp(*s);
        go->SetActive(true);
        return s;
    }
    gameItem* Item(ItemType type = ItemType::milkBottle) { return pool->getItem(type); }
    // A snapshot in objStack order; c must be a valid column index, as it is not checked.
    std::vector<gameItem*> Column(const StackHandler& s, int c) {
        std::vector<gameItem*> out;
        for (const auto& r : s.stackList[static_cast<size_t>(c)].objStack) out.push_back(r.get());
        return out;
    }

    // Used during SetUp, so a derived fixture has to set this and withInterface before calling it.
    int tutorialCompleted = 0;
    bool withInterface = false;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    PoolManager* pool = nullptr;
};

}  // namespace farm_test
