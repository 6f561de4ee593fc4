// The hunting ground in the whole farm: animals roam and flee inside its fence, the sword's catch
// throws steaks that land before they can be picked, killed animals come back, and the steaks
// lying in the ground survive a restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/HeadlessRun.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PrefManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/AnimalDamageInteractor.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace {

// Plays the hunting ground in a test world. Start loads the farm and fetches hub, ground and
// player; BuyHuntingArea and Touch then stand in for the purchase and the chase, so that a test
// can count time from a known moment.
class HuntingGroundFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The analytics state belongs to the process, so it is cleared before each test and again
        // in TearDown.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        // Start loads a scene, which would otherwise destroy the save manager made here.
        w().DontDestroyOnLoad(saves);
        saves->AddComponent<GameSavedDataManager>();
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // The farm after its start-up sequence.
    void Start() {
        // Can be called again in one test as a restart: the scene is rebuilt and the three
        // pointers are fetched anew, while the preferences stay.
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        ground = hub->huntingAreaController.get();
        ASSERT_NE(ground, nullptr);
        player = hub->playerController.get();
        ASSERT_NE(player, nullptr);
    }
    void BuyHuntingArea() {
        BuyManager* buying = hub->buyManager.get();
        // Buy takes a position in the handler list and not an area, so the list is searched for
        // the area's index.
        for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
            if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == mapArea::huntingArea1)
                buying->Buy(static_cast<int>(i));
    }
    // Compares x and z and ignores the height. The slack lets an animal's body stand up to 0.6
    // past the edge; pass 0 for a strict test.
    bool InBox(engine::Vector3 p, float slack = 0.6f) const {
        return p.x >= ground->areaXNegative - slack && p.x <= ground->areaXpositive + slack &&
               p.z >= ground->areaZNegative - slack && p.z <= ground->areaZpositve + slack;
    }
    // An animal in process has been caught and is still active while its steaks are thrown, so the
    // active flag alone would return it a second time.
    HuntBehaviour* ActiveAnimal() const {
        for (const auto& a : ground->presentAnimals)
            if (a && a->gameObject().activeSelf() && !a->inProcess) return a.get();
        return nullptr;
    }
    // Puts an animal on the player's sword.
    void Touch(HuntBehaviour& animal) {
        // The animal is moved to the sword and not the player to the animal, so the player stays
        // where he is. The catch itself happens in the frames that follow.
        animal.transform().set_position(
            player->GetComponentInChildren<AnimalDamageInteractor>()->transform().position());
    }
    // A steak in flight is visible but has its collider off, so both the object and the collider
    // are checked.
    static bool Pickable(const engine::GameObject& steak) {
        const auto* box = steak.GetComponent<engine::BoxCollider>();
        return steak.activeInHierarchy() && box && box->enabled();
    }
    GameManager* hub = nullptr;
    HuntingAreaController* ground = nullptr;
    PlayerController* player = nullptr;
};

// Watches one animal's destination frame by frame for 15 seconds and checks the fence for all
// four, then buys the area: the content appears in the same call, the gate opens some time later.
TEST_F(HuntingGroundFarmTest, AnimalsRoamInsideTheClosedGroundUntilThePurchaseOpensIt) {
    Start();
    ASSERT_EQ(ground->presentAnimals.size(), 4u);
    engine::GameObject* closure = w().FindPath("Area_huntingArea1/Fence/AreaClosure_huntingArea1");
    engine::GameObject* content = w().FindPath("AreaContent_huntingArea1");
    ASSERT_NE(closure, nullptr);
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(closure->activeInHierarchy());
    EXPECT_FALSE(content->activeInHierarchy());

    // Far from the player they roam: a new point only once the last one is reached.
    HuntBehaviour* deer = ground->presentAnimals[0].get();
    engine::NavMeshAgent* agent = deer->agent.get();
    ASSERT_NE(agent, nullptr);
    // aim is the point being walked to and last is where the animal stood at the end of the frame
    // before. A change of destination is judged by last, because by then the animal may already be
    // moving towards the new point.
    engine::Vector3 aim = agent->destination(), last = deer->transform().position();
    int picks = 0;
    bool walked = false;
    for (int f = 0; f < 900; ++f) {
        Frames(1);
        for (const auto& a : ground->presentAnimals) ASSERT_TRUE(InBox(a->transform().position()));
        // walked says that there was a path in the frame before as well, so the speed is not
        // checked in the very first frame of a path.
        if (agent->hasPath() && walked) {
            EXPECT_EQ(deer->herdAnimator->GetFloat("speed"), 0.5f);
            EXPECT_TRUE(InBox(agent->destination(), 0.01f));
        }
        const engine::Vector3 now = agent->destination();
        // A new destination is allowed if the animal was within its stopping distance, plus 0.15
        // for one frame's movement, of the old one.
        if (agent->hasPath() && engine::Vector3::Distance(now, aim) > 0.01f) {
            EXPECT_LE(engine::Vector3::Distance(last, aim), agent->stoppingDistance + 0.15f)
                << "a roaming animal keeps its point until it arrives";
            aim = now;
            ++picks;
        }
        last = deer->transform().position();
        walked = agent->hasPath();
    }
    // Without this the loop would also pass for an animal that stands still.
    EXPECT_GE(picks, 2);

    BuyHuntingArea();
    EXPECT_TRUE(content->activeInHierarchy()) << "shown by the purchase itself";
    Seconds(5);
    EXPECT_FALSE(closure->activeInHierarchy()) << "the gate opens with the area's fence";
}

TEST_F(HuntingGroundFarmTest, ThePlayerCloseByMakesAnAnimalFleeOneDecisionEveryHalfSecond) {
    Start();
    BuyHuntingArea();
    Seconds(5);
    HuntBehaviour* deer = ground->presentAnimals[0].get();
    engine::NavMeshAgent* agent = deer->agent.get();
    const float midX = (ground->areaXNegative + ground->areaXpositive) / 2;
    // Starts it 4.5 units from the southern edge and midway across, so a flight of 6 to the north
    // aims at 10.5 units from that edge and the fence does not bend the measured distance at the
    // start.
    ASSERT_TRUE(agent->Warp({midX, 0, ground->areaZNegative + 4.5f}));
    const engine::Vector3 from = deer->transform().position();
    engine::Vector3 aim = agent->destination();
    int changes = 0;
    bool first = true;
    for (int f = 0; f < 90; ++f) {  // 1.5 s with the player seven units south of it
        // The player is set seven units behind it again in each frame, so running away does not
        // end the threat and the rhythm of the decisions can be counted.
        player->transform().set_position(deer->transform().position() - engine::Vector3{0, 0, 7});
        Frames(1);
        const engine::Vector3 now = agent->destination();
        // Frames without a path or with an unchanged destination are no decisions.
        if (!agent->hasPath() || engine::Vector3::Distance(now, aim) <= 0.001f) continue;
        ++changes;
        // Just the first decision is measured against from; later ones start from wherever the
        // animal has got to.
        if (first) {
            EXPECT_NEAR(now.z, from.z + 6, 0.5f) << "about 6 further from the player";
            EXPECT_LE(std::abs(now.x - from.x), 2.1f) << "scattered sideways by at most 2";
            first = false;
        }
        aim = now;
    }
    EXPECT_FALSE(first) << "the animal never fled";
    // 1.5 s hold three intervals of 0.5 s: decisions at about 0, 0.5 and 1.0 make three, and one
    // more may fall on the last frames.
    EXPECT_GE(changes, 3);
    EXPECT_LE(changes, 4) << "at most one decision per 0.5 s";
    EXPECT_GT(deer->transform().position().z, from.z + 2);
}

// The waits add up from the touch, and the checks sit just before and after the whole seconds:
// throws at about 0, 1 and 2 s, each with a jump of 1 s, the effect's end at 3 s and the animal
// gone by about 3.7 s.
TEST_F(HuntingGroundFarmTest, ACatchThrowsThreeSteaksThatArePickableOnlyOnceLanded) {
    Start();
    BuyHuntingArea();
    Seconds(5);
    HuntBehaviour* deer = ActiveAnimal();
    ASSERT_NE(deer, nullptr);
    Touch(*deer);
    // Two frames let the sword's contact be noticed and the first steak be thrown, so the count is
    // already 1.
    Frames(2);
    ASSERT_TRUE(deer->inProcess);
    EXPECT_TRUE(deer->particles->activeSelf());
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), 1);
    ASSERT_EQ(ground->spawnItemsPosition.size(), 1u);
    EXPECT_FALSE(Pickable(*ground->spawnItemsPosition[0])) << "not while it flies";
    EXPECT_EQ(deer->herdAnimator->GetFloat("speed"), 0.0f);
    EXPECT_EQ(deer->herdAnimator->GetFloat("behavior"), 0.0f);

    // Now about 0.93 s after the touch, just short of the second throw.
    Seconds(0.9);
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), 1) << "one a second";
    Seconds(0.2);
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), 2);
    EXPECT_TRUE(Pickable(*ground->spawnItemsPosition[0])) << "landed after its 1 s jump";
    EXPECT_FALSE(Pickable(*ground->spawnItemsPosition[1]));
    // At about 2.1 s the third and last steak is out.
    Seconds(1.0);
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), 3);
    EXPECT_TRUE(deer->particles->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(deer->particles->activeSelf()) << "the effect ends at 3 s";
    ASSERT_EQ(ground->spawnItemsPosition.size(), 3u);
    const engine::Vector3 caught = deer->transform().position();
    for (size_t i = 1; i < 3; ++i) {  // thrown once the animal was in place
        const engine::Vector3 p = ground->spawnItemsPosition[i]->transform().position();
        EXPECT_TRUE(Pickable(*ground->spawnItemsPosition[i]));
        // Steaks scatter by at most 1.5 along x and along z, so the distance across a corner can
        // be larger; the small addition covers rounding.
        EXPECT_LE(std::abs(p.x - caught.x), 1.5f + 1e-4f);
        EXPECT_LE(std::abs(p.z - caught.z), 1.5f + 1e-4f);
        EXPECT_NEAR(p.y, caught.y, 1e-4f);
    }
    Seconds(0.6);
    EXPECT_FALSE(deer->gameObject().activeSelf());
    // The count stays at 3 after the animal has gone: the throws have ended and nobody has picked
    // one up.
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), 3);

    // Walking onto a landed steak picks it up.
    engine::GameObject* steak = ground->spawnItemsPosition[2].get();
    player->transform().set_position(steak->transform().position());
    Frames(3);
    EXPECT_TRUE(player->GetPlayerStack()->ContainsItemType(ItemType::steak));
    // Steaks lie close together and one step may pick up several, so the exact number is left
    // open; the list and the stored count must still agree.
    EXPECT_LT(ground->spawnItemsPosition.size(), 3u);
    EXPECT_EQ(PrefManager::StakesInHuntingArea(), static_cast<int>(ground->spawnItemsPosition.size()))
        << "each pick-up leaves the list and the stored count";
    EXPECT_EQ(std::count_if(ground->spawnItemsPosition.begin(), ground->spawnItemsPosition.end(),
                            [&](const auto& s) { return s.get() == steak; }),
              0);
}

// Four animals at first and six new copies make ten, the limit. Seven kills with seven respawns
// leave 4 - 7 + 7 = 4 active, and the seventh respawn finds no room for a copy, so it brings back
// a killed animal.
TEST_F(HuntingGroundFarmTest, KilledAnimalsComeBackAsNewCopiesUntilTenThenReused) {
    Start();
    std::set<HuntBehaviour*> killed;
    for (int k = 0; k < 7; ++k) {
        // Four are there at first; the next ones are the ground's respawns.
        for (int wait = 0; wait < 80 && !ActiveAnimal(); ++wait) Seconds(0.5);
        HuntBehaviour* a = ActiveAnimal();
        ASSERT_NE(a, nullptr);
        killed.insert(a);
        Touch(*a);
        // Outlasts the three throws, so the animal has been switched off before the next one is
        // sought.
        Seconds(3.6);
        ASSERT_FALSE(a->gameObject().activeSelf());
    }
    // Gives the respawns still outstanding time to arrive before anything is counted.
    Seconds(33);
    ASSERT_EQ(ground->presentAnimals.size(), HuntingAreaController::kMaxAnimals);
    int active = 0, reused = 0;
    for (const auto& a : ground->presentAnimals) {
        if (!a->gameObject().activeSelf()) continue;
        ++active;
        // killed holds the animals by address, so an active one found in it was reused and is not
        // a new copy. It must also have lost its caught state, or it could not be hunted again.
        if (killed.count(a.get())) {
            ++reused;
            EXPECT_FALSE(a->inProcess);
            EXPECT_EQ(a->currentBehavior, &a->freeBehaviour) << "roaming again";
            EXPECT_TRUE(InBox(a->transform().position()));
        }
    }
    EXPECT_EQ(active, 4);
    EXPECT_EQ(reused, 1) << "the seventh respawn reuses a killed animal";

    // Of ten animals four are active, so six calls bring back the six that are not. The seventh
    // call finds neither room nor an inactive animal and must leave the list as it is.
    for (int i = 0; i < 6; ++i) ground->AddAnimalinArea();
    ground->AddAnimalinArea();  // ten present, none inactive
    EXPECT_EQ(ground->presentAnimals.size(), HuntingAreaController::kMaxAnimals);
    EXPECT_TRUE(std::all_of(ground->presentAnimals.begin(), ground->presentAnimals.end(),
                            [](const auto& a) { return a->gameObject().activeSelf(); }));
}

TEST_F(HuntingGroundFarmTest, ARestartLaysTheStoredNumberOfSteaksInTheGround) {
    struct Case {
        int stored;
        size_t laid;
    };
    for (const Case c : {Case{5, 5}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.stored);
        // Written straight into the preferences before Start, as an earlier session would have
        // left it.
        engine::PlayerPrefs::SetInt("StakesInHuntingArea", c.stored);
        Start();
        // The farm is rebuilt for each case, so the five steaks of the first do not lie there in
        // the second. A negative count lays none.
        ASSERT_EQ(ground->spawnItemsPosition.size(), c.laid);
        for (const auto& s : ground->spawnItemsPosition) {
            EXPECT_TRUE(Pickable(*s));
            EXPECT_FLOAT_EQ(s->transform().position().y, HuntingAreaController::kSteakHeight);
            EXPECT_TRUE(InBox(s->transform().position(), 0));
        }
        // Laying the steaks must not count as throwing them: 5 stays 5 and does not become 10, and
        // -2 is kept as it was.
        EXPECT_EQ(PrefManager::StakesInHuntingArea(), c.stored) << "the stored count is kept";
    }
}

// Runs the game headless on a real data folder, so that two runs share nothing but what the first
// one saved. OwnHuntingArea prepares that save once, before the first Run.
class HuntingGroundFreshLaunch : public ::testing::Test {
  protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // SetUp also clears it, in case an earlier run ended before TearDown.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brimvale-hunting-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // What a player who bought the hunting area has saved, before the first run.
    void OwnHuntingArea() {
        engine::AppPaths::Configure(dir.string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        engine::PlayerPrefs::OpenDeviceStores();
        {
            // This world lives just for the block, so the save manager is gone before the stores
            // are let go below.
            engine::World setup;
            auto* saves = setup.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
            setup.StepFrames(1, 1.0 / 60);
            saves->LoadDeviceRecords();
            saves->setAreaUnlockStatue(mapArea::huntingArea1);
        }
        // Lets go of the stores opened here before the headless run works on the same folder.
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }
    // Runs the script on the farm; lying is the ground's steak list and stored the stored count,
    // both at the last frame.
    int Run(const std::string& script, std::string& out) {
        const std::filesystem::path file = dir / "play.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the run reads it.
        std::ofstream(file) << script;
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.scene = "farm";
        opts.script = file.string();
        app::FrameHooks hooks;
        // The figures are copied out during the run, because the ground cannot be asked once the
        // run is over. Frames without a farm or a ground leave them as they are.
        hooks.beforeFrame = [&](engine::World&) {
            GameManager* hub = GameManager::instance.get();
            if (HuntingAreaController* ground = hub ? hub->huntingAreaController.get() : nullptr) {
                lying = ground->spawnItemsPosition.size();
                stored = PrefManager::StakesInHuntingArea();
            }
            return true;
        };
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o, &hooks);
        out = o.str();
        return rc;
    }
    static std::vector<nlohmann::json> Snapshots(const std::string& text) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(text);
        // The output mixes snapshots with other text; lines that begin with a brace are taken as
        // JSON and the rest is passed over.
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("{")) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    size_t lying = 0;
    int stored = 0;
};

TEST_F(HuntingGroundFreshLaunch, ChaseAnAnimalPickItsSteaksAndFindTheRestAfterARestart) {
    OwnHuntingArea();
    std::string out;
    // Round the farm's east side to the ground's gate, then run down an animal.
    const std::string play = "stick 1 0 4.45\nstick 0 1 13.3\nwalkto Area_huntingArea1\nwalkto HuntingSpawnPoint\n"
        "walkto Deer\nwait 4\nsnapshot\n";
    // The script's wait of 4 seconds outlasts the throws, which come one a second, so all three
    // steaks are out by the snapshot.
    ASSERT_EQ(Run(play, out), 0) << out;
    auto snaps = Snapshots(out);
    ASSERT_EQ(snaps.size(), 1u) << out;
    // Three steaks are thrown, and those carried are no longer in the ground: with one carried,
    // two are stored and two lie there. A snapshot without a steak entry counts as none carried.
    EXPECT_EQ(stored, 3 - snaps[0]["carried"].value("steak", 0)) << snaps[0].dump();
    EXPECT_EQ(lying, static_cast<size_t>(stored));
    // Kept aside because the next Run writes to stored again.
    const int left = stored;
    // With nothing left lying, the second run would have nothing to bring back and would prove
    // nothing.
    ASSERT_GT(left, 0) << "some steaks are left lying: " << snaps[0].dump();

    // Same data folder, but no hunting this time, so the steaks found can come from the save
    // alone.
    ASSERT_EQ(Run("wait 2\nsnapshot\n", out), 0) << out;
    EXPECT_EQ(stored, left);
    EXPECT_EQ(lying, static_cast<size_t>(left)) << "the steaks lying in the ground are there again";
}

}  // namespace
