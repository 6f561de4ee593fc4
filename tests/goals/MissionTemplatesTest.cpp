// The authored templates and their texts, as the goals builder loads them into the farm.
#include <set>

#include "core/GameAnalytics.h"
#include "core/GameLocalization.h"
#include "core/LocalizationSettings.h"
#include "goals/MissionsScene.h"
#include "tests/goals/MissionTestWorld.h"

namespace goals_test {
namespace {

// Checks the authored mission templates and the texts shown for them. One test lets BuildMissions
// put a manager into the farm and waits for the hub's start to prepare the day's set; the other
// builds missions by template name and reads their descriptions in two languages. The strings
// folder and the analytics are static state that outlives a test, so SetUp prepares them and
// TearDown puts them back.
class MissionTemplatesTest : public MissionTestWorld {
protected:
    void SetUp() override {
        MissionTestWorld::SetUp();
        GameAnalytics::Reset();
        LocalizationSettings::SetStringsFolder(FarmLayout::DataFolder() / "strings");
    }
    void TearDown() override {
        LocalizationSettings::SetStringsFolder({});
        GameAnalytics::Reset();
        MissionTestWorld::TearDown();
    }
};

TEST_F(MissionTemplatesTest, TheBuilderLoadsTheTemplatesAndJoinsTheHubStart) {
    // Clears away the fixture's own manager, so that the instance checked below is the one the
    // builder makes.
    w().Destroy(&manager->gameObject());
    Frames(1);
    auto* hub = w().CreateGameObject("GameManager")->AddComponent<GameManager>();
    MissionManager* built = BuildMissions(w(), *hub);
    EXPECT_EQ(MissionManager::instance.get(), built);
    EXPECT_EQ(hub->missionsManager.get(), built);
    const MissionDataSO& d = *built->baseMissionData;
    // The sizes are also the upper ends of the generators' first rolls: 16 selling rows go with a
    // roll in [0, 16), 4 harvesting rows with [0, 4).
    EXPECT_EQ(d._sellingMissionsData.size(), 16u);
    EXPECT_EQ(d._harvestingMissionsData.size(), 4u);
    EXPECT_EQ(d._herdingMissionsData.size(), 5u);
    EXPECT_EQ(d._CheeseMachineMissionsData.size(), 2u);
    EXPECT_EQ(d._productCollectionMissionsData.size(), 2u);
    EXPECT_EQ(d._useBoosterMissionsData.size(), 5u);

    FinishTutorial();
    Unlock({mapArea::shCamelArea1});
    // The builder only wires the manager up. The set appears with the hub's start in the next
    // frame, and as its rolls are not scripted, only its size is checked.
    EXPECT_EQ(built->missions->Count(), 0);
    Frames(1);  // the hub starts and prepares the day's set
    EXPECT_EQ(built->missions->Count(), 3);
    EXPECT_EQ(Stored(), built->missions->ToJson());
}

TEST_F(MissionTemplatesTest, EveryTemplateHasAnIconARewardAndATextInBothLanguages) {
    auto* loc = w().CreateGameObject("GameLocalization")->AddComponent<GameLocalization>();
    Frames(3);
    const MissionDataSO& d = *templates;
    std::vector<const MissionBaseData*> counters;
    for (const auto* list :
         {&d._sellingMissionsData, &d._harvestingMissionsData, &d._herdingMissionsData,
          &d._CheeseMachineMissionsData, &d._productCollectionMissionsData, &d._useBoosterMissionsData})
        for (const auto& t : *list) counters.push_back(&t);
    // The area and helper templates stay out of this list because their texts carry no number;
    // they are covered by the loops over ids and the icon checks further down.
    counters.push_back(&d.CoinCollecterMissionData);
    counters.push_back(&d.CoinSpenderMissionData);

    // The order matters: language 1 is selected last, and the Arabic text expected at the end of
    // the test relies on it.
    for (int language : {0, 1}) {
        loc->SetLanguage(language);
        Frames(2);
        for (const MissionBaseData* t : counters) {
            SCOPED_TRACE(t->name);
            EXPECT_FALSE(t->icon.empty());
            EXPECT_GT(t->reward.coins, 0);
            EXPECT_LE(t->reward.coins, 400);
            EXPECT_GT(t->reward.xp, 0);
            EXPECT_LE(t->reward.gems, 2);
            // One class serves for every template, since the text is looked up by the mission's
            // name. The goal of 37 must then stand where the text had "[X]".
            CounterMission m;
            m.name = t->name;
            m.set_Required(37);
            const std::string text = m.GetDesc();
            EXPECT_NE(text.find("37"), std::string::npos) << text;
            EXPECT_EQ(text.find("[X]"), std::string::npos) << text;
        }
        // Eight ids, as many as the helper upgrade roll has rows.
        for (int id : {4, 8, 17, 49, 50, 51, 53, 59}) {
            HelperUpgradeMission m;
            m.name = HelperUpgradeMission::NameFor(static_cast<UpgradeID>(id));
            EXPECT_FALSE(m.GetDesc().empty()) << m.name;
        }
        // Area types run from 0 to 7, where 7 is OstrichArea.
        for (int a = 0; a < 8; ++a) {
            UnlockAreaMission m;
            m.name = UnlockAreaMission::NameFor(static_cast<ExpandAreaTypes>(a));
            EXPECT_FALSE(m.GetDesc().empty()) << m.name;
        }
    }
    EXPECT_FALSE(d.AreaUnlockMissionData.icon.empty());
    EXPECT_FALSE(d.HelperUpgradeMissionData.icon.empty());
    // Two helpers can share one text key, and a helper without an upgrade mission gets an empty
    // name.
    EXPECT_EQ(HelperUpgradeMission::NameFor(UpgradeID::cropHelper2), "CornHelperUpgrade");
    EXPECT_EQ(HelperUpgradeMission::NameFor(UpgradeID::saleHelper), "");

    // A text without "[X]" stays as it is; a missing key reads empty.
    CounterMission plain;
    plain.name = "Claim";
    EXPECT_EQ(plain.GetDesc(), "استلم");  // Arabic is still selected
    plain.name = "NoSuchKey";
    EXPECT_EQ(plain.GetDesc(), "");
}

}  // namespace
}  // namespace goals_test
