// The terminal view draws every farm object by its kind and its state, read from the object.
#include <gtest/gtest.h>

#include "engine/DateTime.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "animals/FeedingArea.h"
#include "animals/HerdBehavior.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "app/ObjectGlyph.h"
#include "app/TerminalFrame.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/CropPatchBase.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "helpers/Helper.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyWithCoin.h"
#include "trade/CoinPicker.h"
#include "trade/Customer.h"
#include "trade/CustomerHandler.h"
#include "trade/OrderSeller.h"

namespace {

// Checks the terminal's picture of the farm in two ways: whole frames drawn as text and searched,
// and single objects passed to GlyphOf for their character and label. SetUp loads the farm scene
// over an in-memory store, with a save that is past the tutorial. The tests then change objects
// through their own methods or fields and look again. Nothing is carried from one drawing to the
// next, since Frame builds a new TerminalFrame on each call.
class TerminalKindsTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The store is replaced before the save and the scene exist, so they start from empty
        // preferences and write no file.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        // The data sets are cached before the scene loads. A failure here also skips the test
        // body, as gtest does after a fatal failure in SetUp.
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        // Created and filled before the scene is loaded, so that the farm starts up with this
        // progress.
        auto* save = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        // A player past the tutorial: the HUD's buttons are all there.
        save->set_TutorialsPlayedCount(8);
        save->set_tutorialCompleted(1);
        save->set_DailyDay(engine::DateTime::UtcNow().ToBinaryText());  // today's login reward taken
        w().LoadSceneImmediate(1);
        Seconds(3);
    }
    void TearDown() override {
        TestWorld::TearDown();
    }
    // Rows are joined with line breaks, so a search matches only text that stands within one row,
    // such as three patches side by side.
    std::string Frame(int cols = 200, int rows = 60) {
        app::TerminalFrame frame;
        frame.Resize(cols, rows);
        frame.Draw(w());
        std::string all;
        for (int y = 0; y < frame.height(); ++y) all += frame.Row(y) + "\n";
        // Setting the variable to anything, even to nothing, prints the frame, which helps when a
        // search fails.
        if (std::getenv("BRIMVALE_SHOW_FRAME")) std::cout << all;
        return all;
    }
};

TEST_F(TerminalKindsTest, TheFarmShowsItsFieldsTroughsAndMachinesAndFollowsTheirState) {
    std::string frame = Frame();
    EXPECT_NE(frame.find("_   _   _"), std::string::npos) << "the corn field's bare patches";
    EXPECT_NE(frame.find("% corn bare"), std::string::npos) << "the field and its patches' stage";
    EXPECT_NE(frame.find("U0/16"), std::string::npos) << "the empty corn trough";
    EXPECT_NE(frame.find("M milking"), std::string::npos);

    // The game's own operations change what is drawn.
    FeedingArea* trough = nullptr;
    // There can be several feeding areas, so the corn trough is picked by its object's name.
    for (FeedingArea* t : w().FindObjectsOfType<FeedingArea>())
        if (t->gameObject().name == "CamelCornTrough") trough = t;
    ASSERT_NE(trough, nullptr);
    // Two fills take the trough's label from U0/16 in the first frame to U2/16 in the second.
    trough->FillOne();
    trough->FillOne();
    std::vector<CropPatchBase*> patches = w().FindObjectsOfType<CropPatchBase>();
    ASSERT_FALSE(patches.empty());
    // All patches are moved to the same stage, so the bare field's row of underscores turns into
    // quote marks at the same spacing.
    for (CropPatchBase* patch : patches) patch->LoadStage(CropStages::harvest);
    // A counter shows the order of each row; its customers and coin pile stand by it.
    std::vector<CustomerHandler*> counters = w().FindObjectsOfType<CustomerHandler>();
    ASSERT_FALSE(counters.empty());
    counters[0]->ForceGenerateOrder(4, ItemType::milkBottle);
    const std::optional<app::ObjectGlyph> counter = app::GlyphOf(counters[0]->gameObject());
    ASSERT_TRUE(counter.has_value());
    EXPECT_EQ(counter->ch, '&');
    // rfind with position 0 is a prefix test, so the label may go on with the orders of further
    // rows.
    EXPECT_EQ(counter->label.rfind("4 milkBottle", 0), 0u) << counter->label;
    // The train's loading zone shows the goods in its wagons.
    std::vector<OrderSeller*> trains = w().FindObjectsOfType<OrderSeller>();
    ASSERT_FALSE(trains.empty());
    ASSERT_FALSE(trains[0]->stackHandlerRefs.empty());
    // The count is set directly on the wagon's stack, with no loading by the player, and has to
    // show up as "train 3".
    trains[0]->stackHandlerRefs[0]->stackCount = 3;
    const std::optional<app::ObjectGlyph> train = app::GlyphOf(trains[0]->gameObject());
    ASSERT_TRUE(train.has_value());
    EXPECT_EQ(train->ch, 'T');
    EXPECT_EQ(train->label, "train 3");
    frame = Frame();
    EXPECT_NE(frame.find("U2/16"), std::string::npos);
    EXPECT_NE(frame.find("\"   \"   \""), std::string::npos) << "ripe patches";
}

TEST_F(TerminalKindsTest, AnimalsHelpersBuyZonesAndStacksShowTheirState) {
    // Each case dresses a bare object with make, then names the character and the exact label it
    // should get.
    struct Case {
        const char* what;
        std::function<void(engine::GameObject&)> make;
        char ch;
        std::string label;
    };
    // Returns a function that adds the animal later. It captures by copy because it outlives this
    // call, whose parameters are gone by then.
    auto herd = [](AnimalType type, bool locked, HerdState state, bool fed) {
        return [=](engine::GameObject& go) {
            auto* animal = go.AddComponent<HerdBehavior>();
            animal->animalType = type;
            animal->isLocked = locked;
            animal->currentState = state;
            animal->isFed = fed;
        };
    };
    // Case tells a bought animal from a locked one: C against c for a camel. Two states join with
    // a comma, so a cow at milking that is not fed reads "milk,hungry".
    const Case cases[] = {
        {"camel roaming", herd(AnimalType::camel, false, HerdState::free, true), 'C', ""},
        {"camel in a pen not bought", herd(AnimalType::camel, true, HerdState::free, true), 'c', ""},
        {"goat following", herd(AnimalType::goat, false, HerdState::herding, true), 'G', "herd"},
        {"hungry cow at milking", herd(AnimalType::cow, false, HerdState::milking, false), 'K',
         "milk,hungry"},
        {"herder helper",
         [](engine::GameObject& go) { go.AddComponent<Helper>()->helpertype = HelperType::herder; }, 'h',
         "herder"},
        {"buy zone on offer",
         [](engine::GameObject& go) {
             auto* zone = go.AddComponent<BuyWithCoin>();
             zone->buyPrice = 12500;
             // This puts the zone on offer and its price on the label, where 12500 becomes 12.5k.
             // The next row leaves the call out and gets "locked".
             zone->UnlockState();
         },
         '$', "12.5k"},
        {"buy zone not offered", [](engine::GameObject& go) { go.AddComponent<BuyWithCoin>(); }, '$',
         "locked"},
        {"customer", [](engine::GameObject& go) { go.AddComponent<Customer>(); }, 'p', ""},
        {"coin pile",
         [](engine::GameObject& go) {
             auto* pile = go.AddComponent<Assets::Brimvale::Scripts::UI::CoinPicker>();
             // The pile has a picker and a stack on one object. It must come out as o, not as the
             // # of a plain stack, so the picker decides the kind while the stack supplies the 40.
             pile->pickerStack = go.AddComponent<StackHandler>();
             pile->pickerStack->stackCount = 40;
         },
         'o', "40"},
        {"table", [](engine::GameObject& go) { go.AddComponent<StackHandler>()->stackCount = 7; }, '#', "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = w().CreateGameObject(std::string("Probe ") + c.what);
        c.make(*go);
        const std::optional<app::ObjectGlyph> glyph = app::GlyphOf(*go);
        ASSERT_TRUE(glyph.has_value());
        EXPECT_EQ(glyph->ch, c.ch);
        EXPECT_EQ(glyph->label, c.label);
        // Removes each probe so that they do not pile up in the world drawn below.
        w().Destroy(go);
    }

    // Drawn where it stands, the label beside it; the player's own stack is the HUD's.
    engine::GameObject* camel = w().CreateGameObject("Camel");
    // The first call makes the setup function and the second applies it to this camel.
    herd(AnimalType::camel, false, HerdState::herding, true)(*camel);
    const engine::Vector3 at = GameManager::instance->playerController->transform().position();
    // One unit is two columns wide and one row high, and larger z is further up: -5 on x gives 10
    // columns, 3 on z gives 3 rows.
    camel->transform().set_position(at + engine::Vector3{-5, 0, 3});  // 10 columns left, 3 rows up
    app::TerminalFrame frame;
    frame.Resize(80, 25);
    frame.Draw(w());
    // Scans from the top and stops at the first row with an @; px stays -1 when there is none,
    // which fails the next check.
    int px = -1, py = -1;
    for (int y = 0; y < frame.height() && px < 0; ++y)
        if (const size_t x = frame.Row(y).find('@'); x != std::string::npos) px = static_cast<int>(x), py = y;
    ASSERT_EQ(px, 40);
    EXPECT_EQ(frame.at(px - 10, py - 3).ch, 'C');
    // From column 30, which is 40 - 10, six characters hold the C, a space and the four letters of
    // the label.
    EXPECT_EQ(frame.Row(py - 3).substr(30, 6), "C herd");
    // The frame above did contain the @, so the player is drawn by the frame itself and not
    // through GlyphOf.
    EXPECT_FALSE(app::GlyphOf(GameManager::instance->playerController->gameObject()).has_value());
}

}  // namespace
