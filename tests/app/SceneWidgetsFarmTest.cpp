// The farm's small pieces as the scene builders place them: taps on the barn, the market and the
// ostrich area open their windows from the HUD, back buttons return to it, unfed icons face the
// camera and the decorative trees take the chosen model.
#include <gtest/gtest.h>

#include <string>

#include "animals/HerdBehavior.h"
#include "core/TreesCustomization.h"
#include "core/UnFedIconsLookAt.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/UpgradeWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Loads the farm with the tutorial done and works it as a player would, through physics taps on
// scene objects and presses on buttons found by path. Results are read from the UI manager's
// active window, from objects' active flags and from component values. Tests that go through
// several windows return to the HUD with OpenWindow between steps, because the taps on buildings
// are refused while another window is up.
class SceneWidgetsFarmTest : public app_test::HudFarmWorld {
  protected:
    void Start() {
        save->set_tutorialCompleted(1);
        LoadFarm();
        save->set_tutorialCompleted(1);
        engine::Input::Get().ReleaseStick();
        ui = hub->uiManager.get();
    }
    // The path travels into the failure message, as the assertion itself sits in this helper and
    // not at the calling line.
    void Tap(const char* path) { ASSERT_TRUE(engine::Physics::current().TapPath(path)) << path; }
    // Walks up the parents and puts each name in front, giving the path from the root that press
    // expects, such as Parent/Popup/BackBtn.
    static std::string PathOf(engine::GameObject& go) {
        std::string path = go.name;
        for (engine::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
        return path;
    }
    UIManager* ui = nullptr;
};

TEST_F(SceneWidgetsFarmTest, TapsOnTheBarnAndTheMarketOpenTheirWindowsOnceASecondFromTheHud) {
    Start();
    Tap("Barn");
    EXPECT_TRUE(ui->CheckScreenActiveState<UpgradeWindow>());
    ui->OpenWindow<GameWindow>();
    Seconds(0.5);
    Tap("Barn");
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>()) << "a second tap within the second is not taken";
    // 0.5 + 0.55 puts the third tap 1.05 seconds after the first but only 0.55 after the second.
    // It is taken, so a refused tap does not restart the one-second wait.
    Seconds(0.55);
    Tap("Barn");
    EXPECT_TRUE(ui->CheckScreenActiveState<UpgradeWindow>());

    Tap("Market");
    EXPECT_TRUE(ui->CheckScreenActiveState<UpgradeWindow>()) << "not through another window";
    ui->OpenWindow<GameWindow>();
    // Waits out the full second, so only the open window can explain the refused market tap above.
    Seconds(1.1);
    Tap("Market");
    EXPECT_TRUE(ui->CheckScreenActiveState<SeedsWindow>());
}

TEST_F(SceneWidgetsFarmTest, TheOstrichAreaShowsItsUpgradePopupOverNoWindow) {
    Start();
    Tap("OstrichAreaSign");
    auto* popup = ui->GetWindow<ChickenUpgradeWindow>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // Code that relies on the active window count will not notice this popup, although its object
    // is active.
    EXPECT_EQ(ui->GetActiveWindowsCount(), 0) << "shown directly, not recorded as opened";
}

TEST_F(SceneWidgetsFarmTest, BackButtonsOfFullScreenWindowsReturnToTheHud) {
    Start();
    auto* seeds = ui->OpenWindow<SeedsWindow>();
    ASSERT_NE(seeds, nullptr);
    Frames(1);
    engine::Transform* back = seeds->transform().Find("Popup/BackBtn");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(engine::ui::press(PathOf(back->gameObject())));
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(hud->gameObject().activeSelf());
}

TEST_F(SceneWidgetsFarmTest, UnfedIconsFaceTheCameraAndTreesTakeTheChosenModel) {
    Start();
    HerdBehavior* animal = nullptr;
    // Takes the last animal that has icons and is active in the scene; an inactive one would not
    // have its components updated.
    for (HerdBehavior* h : w().FindObjectsOfType<HerdBehavior>())
        if (h->unFedIcons && h->gameObject().activeInHierarchy()) animal = h;
    ASSERT_NE(animal, nullptr);
    animal->unFedIcons->SetActive(true);  // hungry
    auto* look = animal->unFedIcons->GetComponent<UnFedIconsLookAt>();
    ASSERT_NE(look, nullptr);
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    ASSERT_EQ(look->camera.get(), camera);
    // The icon turns in its own update, so one frame must pass after it is switched on.
    Frames(1);
    const engine::Vector3 toCamera =
        (camera->transform().position() - animal->unFedIcons->transform().position()).normalized();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT(engine::Vector3::Dot(animal->unFedIcons->transform().forward(), toCamera), 0.999f);

    auto trees = w().FindObjectsOfType<TreesCustomization>();
    ASSERT_EQ(trees.size(), 3u);
    // Raised once for all three trees. The value is an index from 0, so 2 leaves the third model
    // active and the others off.
    GameManager::treeCustomization.Raise(2);
    for (TreesCustomization* tree : trees)
        for (size_t m = 0; m < tree->selectedTree.size(); ++m) EXPECT_EQ(tree->selectedTree[m]->activeSelf(), m == 2);
}

TEST_F(SceneWidgetsFarmTest, TheInventoryBadgeGoesAfterTheFirstPressAndTheCanvasRefitsWhenTheScreenTurns) {
    Start();
    engine::Transform* button = hud->transform().Find("Popup/InventoryBtn");
    ASSERT_NE(button, nullptr);
    engine::Transform* dot = button->Find("NewRedDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->gameObject().activeSelf());
    ASSERT_TRUE(engine::ui::press(PathOf(button->gameObject())));
    EXPECT_FALSE(dot->gameObject().activeSelf());
    // Coming back to the HUD must not bring the dot back, so it is checked again after the window
    // has been reopened and a second has passed.
    ui->OpenWindow<GameWindow>();
    Seconds(1);
    EXPECT_FALSE(dot->gameObject().activeSelf()) << "gone for good";

    // The scaler sits two levels above the HUD window. Passing true lets the search find the
    // window even when it is inactive.
    auto* scaler = w().FindObjectOfType<GameWindow>(true)->transform().parent()->parent()->gameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    // The match follows the screen's proportions: 1536 / 2048 = 0.75 gives 1, while 1080 / 1920 =
    // 0.5625 gives 0. A frame has to pass after each change before the scaler shows it.
    engine::Screen::Get().SetResolution(1536, 2048);
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    // Turning back proves that the fit is worked out again each way and not just once.
    engine::Screen::Get().SetResolution(1080, 1920);
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

}  // namespace
