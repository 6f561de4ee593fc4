#pragma once
// A farm with a save manager, the mission manager on the authored templates, and a scripted
// random source: each roll names the range it expects and the value it answers.
#include <deque>
#include <memory>
#include <string>

#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissionManager.h"
#include "core/PrefManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

namespace goals_test {

using namespace Assets::Brimvale::Scripts::Missions;

struct Roll {
    int lo;
    int hi;
    int value;
};

// An open counter mission with that goal and progress.
template <class M>
std::shared_ptr<M> Counter(int required, int obtained = 0) {
    auto m = std::make_shared<M>();
    m->set_Required(required);
    m->set_Obtained(obtained);
    return m;
}

class MissionTestWorld : public core_test::CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 5, 8, 0, 0));
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        templates = MissionDataSO::Load(FarmLayout::DataFolder() / "missions" / "MissionDataSO.json");
        templates->rollSource = [this](int lo, int hi) {
            if (rolls.empty()) {
                ADD_FAILURE() << "unscripted roll in [" << lo << ", " << hi << ")";
                return lo;
            }
            const Roll r = rolls.front();
            rolls.pop_front();
            EXPECT_EQ(r.lo, lo) << "roll range";
            EXPECT_EQ(r.hi, hi) << "roll range";
            return r.value;
        };
        StartManager();
    }
    void TearDown() override {
        EXPECT_TRUE(rolls.empty()) << rolls.size() << " scripted rolls left";
        CoreTestWorld::TearDown();
    }

    // A fresh mission manager, as a new start of the farm scene makes it.
    void StartManager() {
        if (manager) w().Destroy(&manager->gameObject());
        Frames(1);
        manager = w().CreateGameObject("MissionManager")->AddComponent<MissionManager>();
        manager->baseMissionData = templates;
    }
    void FinishTutorial() { save->set_tutorialCompleted(1); }
    void Unlock(std::initializer_list<mapArea> areas) {
        for (mapArea a : areas) save->setAreaUnlockStatue(a);
    }
    void Script(std::initializer_list<Roll> list) { rolls.insert(rolls.end(), list); }
    MissionsContainer& set() { return *manager->missions; }
    static std::string Stored() { return PrefManager::MissionsData(); }

    // Makes the set these missions, all open.
    void Give(std::vector<std::shared_ptr<Mission>> list) { set().CopyMissions(std::move(list), false); }

    GameSavedDataManager* save = nullptr;
    MissionManager* manager = nullptr;
    std::shared_ptr<MissionDataSO> templates;
    std::deque<Roll> rolls;
};

}  // namespace goals_test
