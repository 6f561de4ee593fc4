// The small interface widgets: badges that go for good, the back button, drag handles, scrolling
// lines, canvas fitting, the avatar picker and frame, the coin shop button, tap-to-close screens
// and self-hiding or delayed objects.
#include <gtest/gtest.h>

#include <memory>

#include "backend/MainWindow.h"
#include "core/ButtonHelper.h"
#include "core/CanvasScaleSetter.h"
#include "core/CharacterShow.h"
#include "core/DeactivateObj.h"
#include "core/DelayedActivation.h"
#include "core/DragFunctionality.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/InteractOnJoystickMove.h"
#include "core/ManageProfileSkins.h"
#include "core/OnTapClose.h"
#include "core/SelectProfilePicture.h"
#include "core/buttonAnimation.h"
#include "core/moveLines.h"
#include "core/storeBuyBtn.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/core/ShellWorld.h"
#include "tests/support/TestWorld.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/StoreWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

// Builds a controller with one bool parameter and three looping states. It has no transitions, so
// setting the bool moves the animator to no other state; a state has to be played directly. The
// badge test reads the bool, and the viewer test plays states by name.
std::shared_ptr<engine::AnimatorController> AnimateOnly() {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimatorParameter animate;
    animate.name = "animate";
    animate.type = engine::AnimatorParameterType::Bool;
    c->parameters.push_back(animate);
    engine::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {"Idle", "Wave", "Dance"}) {
        engine::AnimatorState state;
        state.name = name;
        state.loop = true;
        layer.states.push_back(state);
    }
    // push_back copies the layer, so its states have to be in it before this line.
    c->layers.push_back(layer);
    c->Validate();
    return c;
}

// Fixture for widgets that need no farm interface. Preferences are kept in memory, so a test
// starts without saved values and leaves none behind.
class UiWidgetsTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory());
    }
    // Without a parent the object is placed at the root, and its path is then just its name.
    GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = w().CreateGameObject(name, parent ? &parent->transform() : nullptr);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
};

TEST_F(UiWidgetsTest, ANewItemBadgeShowsUntilTheFirstPressAndNeverAgain) {
    // 0 is a badge not yet pressed and 1 one already pressed. Both rounds use the same key, so the
    // value is written anew at the start of each.
    for (int seen : {0, 1}) {
        SCOPED_TRACE(seen);
        engine::PlayerPrefs::SetInt("StoreBadgeSeen", seen);
        GameObject* button = Ui("Button" + std::to_string(seen));
        GameObject* dot = Ui("RedDot", button);
        // The button is off while the badge is put together, so that switching it on below finds
        // the animator, the key and the dot already set.
        button->SetActive(false);
        auto* badge = button->AddComponent<buttonAnimation>();
        badge->animator = button->AddComponent<engine::Animator>(AnimateOnly());
        badge->prefName = "StoreBadgeSeen";
        badge->redBtn = dot;
        button->SetActive(true);
        EXPECT_EQ(dot->activeSelf(), seen == 0);
        EXPECT_EQ(badge->animator->GetBool("animate"), seen == 0);

        // One press does three things: it hides the dot, clears the animator's bool and saves 1
        // under the key. The saved 1 is what keeps the dot away later.
        badge->BtnCick();
        EXPECT_FALSE(dot->activeSelf());
        EXPECT_FALSE(badge->animator->GetBool("animate"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("StoreBadgeSeen"), 1);
        // Switching the button off and on repeats the activation, which now finds 1 in the
        // preferences and leaves the dot hidden.
        button->SetActive(false);
        button->SetActive(true);
        EXPECT_FALSE(dot->activeSelf()) << "gone for good";
    }
}

TEST_F(UiWidgetsTest, ADragHandleMovesByThePointerAndRaisesItsEventOncePerGesture) {
    GameObject* canvas = Ui("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* handle = Ui("Handle", canvas);
    auto* button = handle->AddComponent<engine::Button>();
    int clicks = 0, drags = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto* drag = handle->AddComponent<DragFunctionality>();
    drag->dragFunction.Add([&] { ++drags; });
    // By the end of this frame the drag component has emptied the button's click list, including
    // the counter added above. The press still succeeds but reaches no listener.
    Frames(1);
    EXPECT_TRUE(engine::ui::press("Canvas/Handle"));
    EXPECT_EQ(clicks, 0) << "its clicks are cleared";

    engine::ui::beginDrag("Canvas/Handle", {10, 10});
    engine::ui::drag("Canvas/Handle", {30, 5}, {20, -5});
    // A second begin without an end in between raises nothing. Only endDrag closes the gesture, so
    // the begin after it brings the count to 2.
    engine::ui::beginDrag("Canvas/Handle", {30, 5});  // the same gesture
    engine::ui::drag("Canvas/Handle", {35, 5}, {5, 0});
    EXPECT_EQ(drags, 1);
    // The moves (20, -5) and (5, 0) add up to (25, -5), the same as the pointer's way from (10,
    // 10) to (35, 5).
    EXPECT_EQ(handle->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{25, -5}));
    engine::ui::endDrag("Canvas/Handle", {35, 5});
    engine::ui::beginDrag("Canvas/Handle", {35, 5});
    EXPECT_EQ(drags, 2) << "a new gesture";
}

TEST_F(UiWidgetsTest, ADragHandleWithoutButtonOrCanvasLogsAndStaysInert) {
    // Bare lacks a button; Loose has one but no canvas above it. Between them they reach both log
    // messages.
    GameObject* bare = Ui("Bare");
    auto* noButton = bare->AddComponent<DragFunctionality>();
    GameObject* loose = Ui("Loose");
    loose->AddComponent<engine::Button>();
    auto* noCanvas = loose->AddComponent<DragFunctionality>();
    int drags = 0;
    noButton->dragFunction.Add([&] { ++drags; });
    noCanvas->dragFunction.Add([&] { ++drags; });
    Frames(1);
    EXPECT_TRUE(Logged("the button component is missing"));
    EXPECT_TRUE(Logged("No Canvas component found in the parent. The button must be inside a Canvas."));
    for (const char* path : {"Bare", "Loose"}) {
        // The gestures are sent after the setup has failed. They must neither raise the event nor
        // move the objects from the origin.
        engine::ui::beginDrag(path, {0, 0});
        engine::ui::drag(path, {9, 9}, {9, 9});
    }
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(bare->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{}));
    EXPECT_EQ(loose->GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vector2{}));
}

TEST_F(UiWidgetsTest, ScrollingLinesWrapPastTwoThousandAndStandStillAtSpeedZero) {
    GameObject* go = Ui("Lines");
    auto* lines = go->AddComponent<moveLines>();
    lines->rectTransform = go->GetComponent<engine::RectTransform>();
    // From here 10 units are left to 2000, which is 1/60 s of travel at speed 600. The two frames
    // below carry the lines past it.
    lines->rectTransform->anchoredPosition = {1990, 40};
    lines->speed = 600;
    Frames(1);
    Frames(1);
    // The jump sets both axes, so the y of 40 is lost as well.
    EXPECT_EQ(lines->rectTransform->anchoredPosition, (engine::Vector2{0, 0})) << "past 2000 it jumps back";
    Seconds(1);
    // One second at 600 starting from 0. The tolerance of 15 units is 0.025 s of travel.
    EXPECT_NEAR(lines->rectTransform->anchoredPosition.x, 600, 15);
    lines->speed = 0;
    const engine::Vector2 at = lines->rectTransform->anchoredPosition;
    Seconds(1);
    EXPECT_EQ(lines->rectTransform->anchoredPosition, at);
}

TEST_F(UiWidgetsTest, CanvasesFitWidthOnPhonesAndHeightOnTabletsInTheFrameTheScreenTurns) {
    engine::Screen::Get().SetResolution(1080, 1920);
    GameObject* go = Ui("Canvas");
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    // 0.5 is neither of the two results, so the 0 read below must have been written by the fitting
    // component.
    scaler->set_matchWidthOrHeight(0.5f);
    auto* fit = go->AddComponent<CanvasScaleSetter>();
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    EXPECT_FALSE(fit->IsRunningOnIPad());
    // The first screen is 1080 / 1920 = 0.5625 as wide as it is high and gives 0. This one is 1536
    // / 2048 = 0.75 and gives 1.
    engine::Screen::Get().SetResolution(1536, 2048);
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_TRUE(fit->previousResolution);
    // Turning back shows that the size is still watched after the first change, and that one frame
    // is enough to follow it.
    engine::Screen::Get().SetResolution(1080, 1920);
    Frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

TEST_F(UiWidgetsTest, DelayedAndSelfHidingObjects) {
    GameObject* hint = Ui("Hint");
    // Off while its lifetime is set, so the 0.5 s begin with the activation below and with the
    // right value.
    hint->SetActive(false);
    auto* hide = hint->AddComponent<DeactivateObj>();
    hide->lifeTime = 0.5f;
    hint->SetActive(true);
    GameObject* reveal = Ui("Reveal");
    GameObject* target = Ui("Target");
    target->SetActive(false);
    auto* later = reveal->AddComponent<DelayedActivation>();
    later->objToActivate = target;
    Frames(1);
    Seconds(0.6);
    EXPECT_FALSE(hint->activeSelf());
    // 0.6 s and 2.5 s make 3.1 s, just past the delay of 3 s.
    Seconds(2.5);
    EXPECT_TRUE(target->activeSelf()) << "shown 3 s after the activation";

    target->SetActive(false);
    reveal->SetActive(false);
    reveal->SetActive(true);
    Seconds(1);
    reveal->SetActive(false);  // hidden before its 3 s
    // 1 s and 2.5 s are past the 3 s mark. The target would be on by now if hiding the object did
    // not drop the pending activation.
    Seconds(2.5);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(UiWidgetsTest, AHintGoesOnceTheJoystickMoves) {
    GameObject* stick = Ui("Joystick");
    auto* joystick = stick->AddComponent<engine::Joystick>();
    GameObject* hint = Ui("MoveHint");
    hint->AddComponent<InteractOnJoystickMove>()->joystick = joystick;
    Frames(2);
    EXPECT_TRUE(hint->activeSelf());
    // The stick is moved through Input and not on the joystick object, so the change has to pass
    // through the joystick to reach the hint. The two frames before it show that a resting stick
    // leaves the hint alone.
    engine::Input::Get().SetStick({0, 1});
    Frames(2);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(UiWidgetsTest, TheCharacterViewerStepsRoundTheListAndPlaysThePressedState) {
    // The viewer is given this prefab by name and makes one button from it for each entry in
    // animName of the character shown.
    w().RegisterPrefab("AnimButton", [](engine::World& wd) {
        GameObject* b = wd.CreateGameObject("AnimButton");
        b->AddComponent<engine::RectTransform>();
        b->AddComponent<engine::Button>();
        GameObject* label = wd.CreateGameObject("Label", &b->transform());
        label->AddComponent<engine::Text>();
        return b;
    });
    GameObject* root = Ui("Viewer");
    GameObject* list = Ui("List", root);
    auto* viewer = root->AddComponent<CharacterShow>();
    viewer->animButton = "AnimButton";
    viewer->scrollParent = &list->transform();
    for (const char* name : {"Hadi", "Hind"}) {
        GameObject* c = w().CreateGameObject(name);
        CharacterShow::animations a;
        a.name = name;
        a.character = c;
        a.animator = c->AddComponent<engine::Animator>(AnimateOnly());
        // The lists differ in length, so a change of character shows in the number of buttons: two
        // for the first, one for the second.
        a.animName = std::string(name) == "Hadi" ? std::vector<std::string>{"Wave", "Dance"}
                                                : std::vector<std::string>{"Dance"};
        viewer->animationList.push_back(a);
    }
    Frames(1);
    ASSERT_EQ(list->transform().childCount(), 2);
    // Buttons are named by their place in animName, counted from 0. Button 1 of the first
    // character therefore plays Dance.
    EXPECT_EQ(list->transform().GetChild(1)->gameObject().name, "1");
    EXPECT_TRUE(engine::ui::press("Viewer/List/1"));
    Frames(1);
    EXPECT_EQ(viewer->animationList[0].animator->GetCurrentAnimatorStateInfo(0).name, "Dance");

    // One step left of index 0 gives 1, the last of the two. RightButton below goes from 1 back to
    // 0.
    viewer->LeftButton();  // wraps to the last
    EXPECT_EQ(viewer->index, 1);
    EXPECT_FALSE(viewer->animationList[0].character->activeSelf());
    EXPECT_TRUE(viewer->animationList[1].character->activeSelf());
    Frames(1);
    // Counted after a frame, when the two buttons of the first character have gone and the single
    // one of the second is left.
    EXPECT_EQ(list->transform().childCount(), 1);
    viewer->RightButton();
    EXPECT_EQ(viewer->index, 0);
}

// Fixture for widgets that act on the farm's window manager or on the save data.
class UiWidgetsShellTest : public testing_support::ShellWorld {
  protected:
    void SetUp() override {
        ShellWorld::SetUp();
        GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        // The save manager exists and has had a frame before BuildFarm, so it is there when the
        // farm's objects come up.
        Frames(1);
        BuildFarm();
    }
    GameSavedDataManager* save = nullptr;
};

TEST_F(UiWidgetsShellTest, TheBackButtonReturnsToTheHudWithTheButtonSound) {
    UIManager& ui = *shell.uiManager;
    auto* store = ui.GetWindow<StoreWindow>();
    ASSERT_NE(store, nullptr);
    // Child 0 of the store is its Popup, as the path pressed below spells out.
    GameObject* back = w().CreateGameObject("BackBtn", store->transform().GetChild(0));
    back->AddComponent<engine::RectTransform>();
    back->AddComponent<engine::Button>();
    back->AddComponent<ButtonHelper>();
    ui.OpenWindow<StoreWindow>();
    Frames(1);
    // Opening the store may already have played sounds, so the count is taken after it and only
    // the one added by the press is checked.
    const size_t sounds = Audio("PlayOneShot").size();
    ASSERT_TRUE(engine::ui::press("Canvas/StoreWindow/Popup/BackBtn"));
    EXPECT_TRUE(ui.CheckScreenActiveState<GameWindow>());
    EXPECT_FALSE(ui.CheckScreenActiveState<StoreWindow>());
    EXPECT_EQ(Audio("PlayOneShot").size(), sounds + 1);
}

TEST_F(UiWidgetsShellTest, TheCoinShopButtonSpendsItsPriceOrShowsTheShortage) {
    // The shortage popup of the store, registered as the store scene would.
    GameObject* popup = w().CreateGameObject("NotEnoughCoinWindow", &shell.canvas->transform());
    popup->AddComponent<NotEnoughCoinWindow>();
    w().CreateGameObject("Popup", &popup->transform());
    popup->SetActive(false);
    // The popup was made after the farm's windows were registered, so registration runs again;
    // until then the manager could not open it by class.
    shell.uiManager->InitializeWindows();

    GameObject* go = w().CreateGameObject("BuyBtn");
    auto* buy = go->AddComponent<storeBuyBtn>();
    buy->coinCost = 150;
    // set_coin adds its argument to the balance, which is why the difference is passed: with 40
    // coins it would be 110, giving 150.
    save->set_coin(150 - save->coin());
    buy->buyItem();
    EXPECT_EQ(save->coin(), 0) << "exactly the price spends it all";
    // With 0 coins the price of 150 cannot be paid. The balance stays at 0 instead of going
    // negative, and the shortage window opens.
    buy->buyItem();
    EXPECT_EQ(save->coin(), 0);
    EXPECT_TRUE(shell.uiManager->CheckScreenActiveState<NotEnoughCoinWindow>());
}

TEST_F(UiWidgetsShellTest, TheAvatarPickerAndFrameShowTheSavedChoice) {
    // This setter adds too, so the difference brings the saved number to 2 whatever it was.
    save->set_ProfileImagenumber(2 - save->ProfileImagenumber());
    GameObject* picker = w().CreateGameObject("Picker");
    // Off until the sprites and both images are assigned, because activation reads the saved
    // number and fills both images from it.
    picker->SetActive(false);
    auto* pick = picker->AddComponent<SelectProfilePicture>();
    pick->imageSprites = {"a0", "a1", "a2", "a3"};
    GameObject* first = w().CreateGameObject("First");
    GameObject* second = w().CreateGameObject("Second");
    pick->firstPopUp = first;
    pick->secondPopUp = second;
    pick->mainImageFirstPopUp = first->AddComponent<engine::Image>();
    pick->mainImageSecondPopUp = second->AddComponent<engine::Image>();
    picker->SetActive(true);
    EXPECT_EQ(pick->mainImageFirstPopUp->spriteId, "a2");
    EXPECT_EQ(pick->mainImageSecondPopUp->spriteId, "a2");
    pick->SelectImage(3);
    EXPECT_EQ(pick->mainImageSecondPopUp->spriteId, "a3");
    EXPECT_EQ(pick->mainImageFirstPopUp->spriteId, "a2") << "only previewed";
    pick->SaveImage();
    // The number ends at 3 and not at 2 + 3 = 5. Since the setter adds, saving has to allow for
    // the number already held.
    EXPECT_EQ(save->ProfileImagenumber(), 3);
    EXPECT_EQ(pick->mainImageFirstPopUp->spriteId, "a3");
    pick->OpenSecondPopUp();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());

    GameObject* frameObject = w().CreateGameObject("Frame");
    frameObject->SetActive(false);
    auto* skins = frameObject->AddComponent<ManageProfileSkins>();
    skins->profileFrame = frameObject->AddComponent<engine::Image>();
    GameObject* maskObject = w().CreateGameObject("Mask");
    skins->profileMask = maskObject->AddComponent<engine::Image>();
    skins->skinData = {{"frame0", "mask0", {}}, {"frame1", "mask1", {}}};
    save->set_ProfileFrame(1);
    frameObject->SetActive(true);
    EXPECT_EQ(skins->profileFrame->spriteId, "frame1");
    EXPECT_EQ(skins->profileMask->spriteId, "mask1");
    // Two skins give the valid indexes 0 and 1. An index of 2 is ignored and the current frame
    // stays.
    skins->ApplySkin(2);  // the list's length
    EXPECT_EQ(skins->profileFrame->spriteId, "frame1");

    auto* rect = maskObject->AddComponent<engine::RectTransform>();
    // The results show the order of the four values: left 4, right 6, top 8, bottom 2. Right and
    // top become negative because offsetMax is measured from the upper right anchor, and an inset
    // points back from it.
    ManageProfileSkins::RectTransformData{4, 6, 8, 2}.ApplyTo(*rect);
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{4, 2}));
    EXPECT_EQ(rect->offsetMax(), (engine::Vector2{-6, -8}));
}

TEST_F(UiWidgetsShellTest, ATapToCloseScreenThatListsItselfActsOncePerPress) {
    GameObject* menu = w().CreateGameObject("MainWindow", &shell.canvas->transform());
    menu->AddComponent<MainWindow>();
    w().CreateGameObject("Popup", &menu->transform());
    menu->SetActive(false);
    shell.uiManager->InitializeWindows();
    save->set_tutorialCompleted(1);

    GameObject* screen = w().CreateGameObject("TapToClose");
    auto* close = screen->AddComponent<OnTapClose>();
    // The screen is in its own list, so handling the press switches off the very object that is
    // handling it.
    close->objsToClose.push_back(screen);
    int taps = 0;
    close->onTapCall.Add([&] { ++taps; });
    Frames(1);
    engine::Input::Get().SetPrimaryButton(true, {500, 500});
    // The button is held for five frames and then released. Acting on each held frame, or on the
    // release as well, would count more than one tap.
    Frames(5);
    engine::Input::Get().SetPrimaryButton(false, {500, 500});
    Frames(1);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(shell.uiManager->CheckScreenActiveState<MainWindow>());
}

}  // namespace
