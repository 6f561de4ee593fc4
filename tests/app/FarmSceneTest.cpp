/*
 * Loads the farm scene in a test world and checks its data tables, managers, process-wide services
 * and deep links, then runs the same scene through the command line's headless path. The fixture
 * tests keep preferences in memory and read the hub after a few frames. The two headless tests
 * write to a temporary directory of their own and judge the run by its exit code, its printed text
 * and, in one, a hook called between frames.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/CachedDataSets.h"
#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/HeadlessRun.h"
#include "backend/CommercialAd.h"
#include "backend/DeepLinkManager.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "helpers/HelperManager.h"
#include "helpers/HiringWithZones.h"
#include "helpers/UpgradeTab.h"
#include "tests/support/TestWorld.h"
#include "trade/SeedsWindow.h"

namespace {

class FarmSceneTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The memory store replaces any earlier one before a scene loads, so no test reads or
        // leaves saved progress on the device. The scenes must also be registered before
        // LoadSceneImmediate(1) can find the farm.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
};

TEST_F(FarmSceneTest, OurAuthoredDataSetsParseIntoPlayableTables) {
    // The sets go into the cache before the scene loads, because the hub fills its tables from
    // there.
    ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
    w().LoadSceneImmediate(1);
    Frames(1);
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);

    const auto& xp = hub->XpRequired.xpData;
    // 101 entries cover indices 0 to 100; the loop starts at 1 because each entry is compared with
    // the one before.
    ASSERT_GE(xp.size(), 101u) << "requirements for at least 100 levels";
    for (size_t i = 1; i < xp.size(); ++i) {
        EXPECT_GT(xp[i].xp, xp[i - 1].xp) << "level " << i;
        // Whole-number form of "at most 1.6 times the previous": after 100, a requirement of 160
        // passes (1600 against 1600) and 161 fails.
        EXPECT_LE(xp[i].xp * 10, xp[i - 1].xp * 16) << "no jump at level " << i;
    }
    for (int t = 0; t < kItemTypeCount; ++t) {
        auto price = hub->byProductData->PriceOf(static_cast<ItemType>(t));
        ASSERT_TRUE(price.has_value()) << "item kind " << t;
        // The kind none must have an entry too, but its price may be zero.
        if (static_cast<ItemType>(t) != ItemType::none) {
            EXPECT_GT(*price, 0) << "item kind " << t;
        }
    }
    const auto& states = hub->playerUpgradeData->states;
    ASSERT_EQ(states.size(), 6u) << "levels 0 to 5 of the remote default variant \"1\"";
    for (size_t i = 0; i < states.size(); ++i) {
        // The row's index has to equal its level, since rows are picked by position.
        EXPECT_EQ(states[i].level, static_cast<int>(i));
        EXPECT_GT(states[i].speed, 0.0f);
        if (i > 0) {
            EXPECT_GT(states[i].speedCost, states[i - 1].speedCost);
        }
    }
    const auto& rewards = hub->levelUpRewards->levelUpRewards;
    ASSERT_GE(rewards.size(), 100u);
    for (const LevelUpReward& r : rewards) {
        EXPECT_GT(r.coinReward, 0);
        const int f = static_cast<int>(r.featureUnlock);
        // Features 1 and 5 are excluded as rewards although they lie inside the range 0 to 7.
        EXPECT_TRUE(f != 1 && f != 5 && f >= 0 && f <= 7);
        EXPECT_LE(static_cast<int>(r.areaReward), 8);
        EXPECT_LE(static_cast<int>(r.skinName), 70);
    }
    EXPECT_FALSE(Logged("is not valid JSON"));
}

TEST_F(FarmSceneTest, EveryFolderSetsTheManagersTheHubStarts) {
    w().LoadSceneImmediate(1);
    Seconds(1);
    // The hub names each call it has to skip for a manager the scene lacks.
    std::vector<std::string> skipped;
    // A skipped call does not stop the hub, it only leaves a log line. The prefix and the phrase
    // together pick out those lines.
    for (const auto& line : engine::Debug::captured())
        if (line.text.rfind("GameManager: ", 0) == 0 &&
            line.text.find(" skipped: this scene does not have it") != std::string::npos)
            skipped.push_back(line.text);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(skipped.empty()) << skipped.front();
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->inGame);
    EXPECT_TRUE(hub->CommercialAds) << "taken from the hub's own object";
    EXPECT_EQ(hub->AreaProcessors.size(), 3u);

    const FarmLayout layout = FarmLayout::Load();
    engine::GameObject* start = w().FindPath("PlayerStartPoint");
    ASSERT_NE(start, nullptr);
    // The scene takes the start point from the layout file, so moving it there must move it here.
    EXPECT_EQ(start->transform().position(), layout.Get("playerStart").position);
    EXPECT_NE(w().FindPath("Ground"), nullptr);
}

TEST_F(FarmSceneTest, AReloadedFarmKeepsOneOfEachProcessWideService) {
    w().LoadSceneImmediate(1);
    Seconds(1);
    // This second load is the point of the test: services that survive a scene change meet the
    // copies the new scene would create.
    w().LoadScene(1);
    Seconds(1);
    EXPECT_EQ(w().FindPath("RemoteConfigHandler") != nullptr, true);
    int deepLinks = 0;
    // Walking all objects finds a duplicate, which a lookup by path would hide by returning just
    // one.
    for (engine::GameObject* g : w().objects()) deepLinks += g->name == "DeepLinkManager" ? 1 : 0;
    EXPECT_EQ(deepLinks, 1);
    EXPECT_TRUE(GameManager::instance->inGame);
}

TEST_F(FarmSceneTest, ADeepLinkOpensTheRegisteredSeedShop) {
    using Assets::Brimvale::Scripts::UI::SeedsWindow;
    using Assets::Brimvale::Scripts::UI::UIManager;
    // The event is static and outlives worlds, so handlers may already be there; the final check
    // compares with this count rather than with zero.
    const size_t handlersBefore = DeepLinkManager::fromDeepLinkAction.count();
    w().LoadSceneImmediate(1);
    Seconds(1);
    UIManager* ui = UIManager::UI.get();
    ASSERT_NE(ui, nullptr);
    SeedsWindow* seeds = ui->GetWindow<SeedsWindow>();
    ASSERT_NE(seeds, nullptr) << "every window class the hub opens is registered";
    EXPECT_FALSE(seeds->gameObject().activeSelf());
    DeepLinkManager::fromDeepLinkAction.Raise();
    EXPECT_TRUE(seeds->gameObject().activeSelf());

    // The flag is set before the reload, so the new hub must open the shop by itself at its start,
    // without a Raise.
    DeepLinkManager::Instance()->fromDeepLink = true;  // the game was opened by a link
    w().LoadScene(1);
    Seconds(1);
    // The window is fetched again because the reload replaced the one seeds pointed to.
    seeds = UIManager::UI->GetWindow<SeedsWindow>();
    ASSERT_NE(seeds, nullptr);
    EXPECT_TRUE(seeds->gameObject().activeSelf());
    // Two hubs have subscribed by now. One handler more than before means the first hub's was
    // removed with it; otherwise a link would reach a dead hub.
    EXPECT_EQ(DeepLinkManager::fromDeepLinkAction.count(), handlersBefore + 1)
        << "only the live hub's handler";
}

TEST(FarmRunTest, RunCanStartStraightInTheFarm) {
    std::ostringstream out, err;
    auto cmd = app::ParseCommandLine({"run", "--scene", "farm", "--seconds", "2"}, out, err);
    ASSERT_EQ(cmd.kind, app::ParsedCommand::Kind::Run);
    EXPECT_EQ(cmd.run.scene, "farm");
    // An unknown scene must be refused while parsing, with exit code 2 and a message naming the
    // option.
    auto bad = app::ParseCommandLine({"run", "--scene", "barn"}, out, err);
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(err.str().find("--scene"), std::string::npos) << err.str();

    // The process id keeps parallel runs apart, and the removal clears what an earlier process
    // with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("brimvale-farm-run-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    cmd.run.dataDir = dir.string();
    std::ostringstream run;
    EXPECT_EQ(app::RunHeadless(cmd.run, run), 0);
    EXPECT_NE(run.str().find("scene GamePlay"), std::string::npos) << run.str();
    EXPECT_NE(run.str().find("farm: play started"), std::string::npos) << run.str();
    // A new game starts the tutorial, which pays 100 coins and 5 gems.
    EXPECT_NE(run.str().find("| level 0 | coins 100 | gems 5 | seeds 0\n"), std::string::npos)
        << "the status line reads the HUD texts once play runs: " << run.str();
    // The run must keep its preferences under the given data directory, not in the user's own.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.db"));
    std::filesystem::remove_all(dir);
}

TEST(FarmRunTest, StartingInTheFarmCachesEveryDataSetAndTheFirstHireTabShowsItsAuthoredPrice) {
    auto dir = std::filesystem::temp_directory_path() / ("brimvale-farm-sets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // A returning player who owns the first camel pen, saved on the device as the game saves it.
    engine::AppPaths::Configure(dir.string());
    // The order matters: the paths are set, then the folders made, then the stores opened inside
    // them.
    ASSERT_TRUE(engine::AppPaths::EnsureExist());
    engine::PlayerPrefs::OpenDeviceStores();
    {
        // This short-lived world exists only to write the save through the game's own manager. It
        // ends at the closing brace, while the stores are still in use; they are let go
        // afterwards, so the run below reads the save from disk.
        engine::World world;
        auto* saves = world.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        saves->set_tutorialCompleted(1);
        saves->set_TutorialsPlayedCount(8);
        saves->setAreaUnlockStatue(mapArea::shCamelArea1);
    }
    engine::PlayerPrefs::Use(nullptr, nullptr);

    std::ostringstream out, err;
    auto cmd = app::ParseCommandLine({"run", "--scene", "farm", "--seconds", "5"}, out, err);
    cmd.run.dataDir = dir.string();
    // Stays without a value if the tab never shows, which keeps "no tab" apart from a price of 0.
    std::optional<int> price;
    std::string ring;
    app::FrameHooks hooks;
    hooks.beforeFrame = [&](engine::World& world) {
        GameManager* hub = GameManager::instance.get();
        // The hook returns true while it waits for play to start and for frame 120, about two
        // seconds, so that the tabs have opened. Then it looks once and returns false.
        if (!hub || !hub->inGame || world.frameCount() < 120) return true;
        UpgradeTab* tab = hub->helperManager ? hub->helperManager->shCamelHerdingHelperTab.get() : nullptr;
        if (tab && tab->gameObject().activeSelf()) {
            price = tab->buyPrice;
            if (engine::GameObject* buy = tab->buyComponent.get())
                if (auto* zone = buy->GetComponent<HiringWithZones>(); zone && zone->buyText)
                    ring = zone->buyText->text;
        }
        return false;
    };
    std::ostringstream run;
    ASSERT_EQ(app::RunHeadless(cmd.run, run, &hooks), 0) << run.str();

    // Every data set the launch caches is cached, each as its file.
    const std::filesystem::path sets = FarmLayout::DataFolder() / "titledata";
    for (const auto& set : TitleDataVersionHandler::DataSets()) {
        std::ifstream in(sets / (std::string(set.titleKey) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        // The cached text must equal the file character for character, so reformatting on the way
        // into the cache would fail here.
        EXPECT_EQ(engine::PlayerPrefs::GetString(set.jsonKey), text.str()) << set.titleKey;
    }
    std::ifstream upgrades(sets / "UpgradesDataV1.json");
    int authored = 0;
    // The defaults let rows without these keys pass without an exception. If no row matches,
    // authored stays 0 and the next check stops the test.
    for (const auto& row : nlohmann::json::parse(upgrades))
        if (row.value("upgradeID", "") == "herdingHelper")
            authored = row.value("itemPrice", 0);
    ASSERT_GT(authored, 0);
    ASSERT_TRUE(price) << "the camel herder's tab is offered";
    EXPECT_EQ(*price, authored);
    // The price on the zone is a formatted text, so the expected number goes through the same
    // conversion.
    EXPECT_EQ(ring, UpgradeTab::ConvertCurencyFormat(authored));
    // The stores are let go before the directory holding their files is deleted.
    engine::PlayerPrefs::Use(nullptr, nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Played through to its end by the player in WholeTutorialFarmTest.
TEST_F(FarmSceneTest, ANewGameStartsTheTutorialAtItsFirstStep) {
    // The save manager comes from the launch and outlives the scene load.
    engine::GameObject* saves = w().CreateGameObject("SaveManager");
    // The manager must exist before the scene loads and be kept across the load, or the farm would
    // find no save to start the tutorial from.
    saves->AddComponent<GameSavedDataManager>();
    w().DontDestroyOnLoad(saves);
    w().LoadSceneImmediate(1);
    Seconds(3);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    ASSERT_NE(GameSavedDataManager::Get(), nullptr);
    // A count of 1 with the completed flag still 0 means the first step has begun and the tutorial
    // is not over.
    EXPECT_EQ(GameSavedDataManager::Get()->TutorialsPlayedCount(), 1);
    EXPECT_EQ(GameSavedDataManager::Get()->tutorialCompleted(), 0);
    EXPECT_FALSE(Logged("no main step left"));
    EXPECT_FALSE(Logged("is not a step"));
}

}  // namespace
