// The front-end windows in the whole farm scene: the title screen leads to the naming window or
// the main menu, the main menu to the profile, settings and store, the naming window names the
// farm, and the not-saving warning leads to the settings.
#include <gtest/gtest.h>

#include "backend/AccountWindow.h"
#include "backend/GameStartWindow.h"
#include "backend/MainWindow.h"
#include "backend/NameFarmWindow.h"
#include "backend/NotSavingYourProgressWindow.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/PrefManager.h"
#include "engine/ui/Image.h"
#include "tests/app/FrontEndFarmWorld.h"
#include "trade/StoreWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Drives the front-end windows over a loaded farm by pressing buttons by their path, then checks
// which window is active and what reached the save, the sent requests or the log. The tests load
// the farm before they open a window, and OpenTitle puts the title screen over that running farm.
// HudShown and StickShown read two separate objects because they change in opposite ways: the main
// menu hides the HUD and leaves the stick, while the windows it leads to bring the HUD back and
// hide the stick.
class FrontEndWindowsFarmTest : public app_test::FrontEndFarmWorld {
  protected:
    // The title screen, as a scene that starts with it would show it.
    void OpenTitle() {
        ui().OpenWindow<GameStartWindow>();
        Seconds(0.8);
    }
    bool HudShown() { return ui().hud->activeSelf(); }
    bool StickShown() { return hub->joyStick->activeSelf(); }
};

// The saved name is optional, and Play tells three states apart: absent leads to the main menu,
// present but empty to the naming window, "Dune Acres" to the main menu again. The absent case has
// to come first, since the later steps write a name.
TEST_F(FrontEndWindowsFarmTest, PlayAsksForANameOnlyWhenTheSavedNameWasEmptied) {
    LoadFarm();
    ASSERT_FALSE(save->FarmName().has_value()) << "a new farm has no name yet";
    OpenTitle();
    Press("GameStartWindow/Popup/PlayBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<MainWindow>()) << "never named: the main menu";

    save->set_FarmName(std::string());
    OpenTitle();
    Press("GameStartWindow/Popup/PlayBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<NameFarmWindow>());

    save->set_FarmName(std::string("Dune Acres"));
    OpenTitle();
    Press("GameStartWindow/Popup/PlayBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<MainWindow>());
}

TEST_F(FrontEndWindowsFarmTest, TheMainMenuHidesTheHudAndLeadsToProfileSettingsAndStore) {
    // Set before the farm loads, so the picture shown must come from the save: number 2 becomes
    // the sprite "avatar_2".
    save->set_ProfileImagenumber(2);
    LoadFarm();
    ASSERT_TRUE(HudShown());
    ui().OpenWindow<MainWindow>();
    Seconds(0.8);
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(StickShown());
    EXPECT_EQ(win<MainWindow>().profileImage->spriteId, "avatar_2");

    // The windows are cast to their common base so that three types fit one list. The settings
    // come last on purpose: the steps after the loop close the settings window that the final pass
    // leaves open.
    for (auto [button, shown] : {std::pair{"ProfileBtn", static_cast<Window*>(&win<ProfileWindow>())},
                                 std::pair{"StoreBtn", static_cast<Window*>(&win<StoreWindow>())},
                                 std::pair{"SettingBtn", static_cast<Window*>(&win<SettingWindow>())}}) {
        SCOPED_TRACE(button);
        // Each button closes the main menu, so every pass has to open it again before its press.
        ui().OpenWindow<MainWindow>();
        Seconds(0.8);
        Press(std::string("MainWindow/Popup/") + button);
        EXPECT_TRUE(Shown(*shown));
        EXPECT_FALSE(Shown(win<MainWindow>()));
        EXPECT_TRUE(HudShown()) << "the menu gave the HUD back";
        EXPECT_FALSE(StickShown());
    }
    // Leaving the settings in play goes back to the HUD, and the player walks again.
    Press("SettingWindow/Popup/CloseBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(StickShown());
}

TEST_F(FrontEndWindowsFarmTest, TheNamingWindowSelectsTheSavedCharacterAndStoresWhateverIsTyped) {
    SignInAndLoadFarm();
    // The save is prepared before the window opens: the marks must follow the saved character, and
    // with the player name cleared, the name checked later can only come from the typed text.
    save->set_selectedCharacter(PlayerNames::hind);
    save->set_playerName(std::nullopt);
    // Drops the requests recorded during sign-in, so the display name found later was sent by this
    // window.
    client->sent.clear();
    ui().OpenWindow<NameFarmWindow>();
    Frames(2);
    NameFarmWindow& naming = win<NameFarmWindow>();
    // Nothing has been pressed yet; a character already in the save counts as a selection.
    EXPECT_TRUE(naming.isSelected);
    for (const auto& mark : naming.hindSelected) EXPECT_TRUE(Shown(mark));
    for (const auto& mark : naming.hadiSelected) EXPECT_FALSE(Shown(mark));
    EXPECT_FALSE(Shown(naming.continueButtonActive)) << "no name typed yet";
    EXPECT_TRUE(Shown(naming.continueButtonDeactive));

    Type("NameFarmWindow/Popup/NameInput", "Oasis");
    // The buttons are checked a frame after the typing, so the window may swap them in its frame
    // update instead of at the keystroke.
    Frames(1);
    EXPECT_TRUE(Shown(naming.continueButtonActive));
    EXPECT_FALSE(Shown(naming.continueButtonDeactive));
    Type("NameFarmWindow/Popup/NameInput", "");
    Frames(1);
    EXPECT_FALSE(Shown(naming.continueButtonActive)) << "grey again in the next frame";

    Press("NameFarmWindow/Popup/HadiBtn");
    // The character is stored by its own button, before Continue is pressed.
    EXPECT_EQ(save->selectedCharacter(), PlayerNames::hadi);
    for (const auto& mark : naming.hadiSelected) EXPECT_TRUE(Shown(mark));
    Type("NameFarmWindow/Popup/NameInput", "Palm Grove");
    Frames(1);
    Press("NameFarmWindow/Popup/ContinueBtn");
    // One press stores the same text as farm name and as player name, sends it as the display name
    // and writes the user record.
    EXPECT_EQ(save->FarmName(), std::optional<std::string>("Palm Grove"));
    EXPECT_EQ(save->playerName(), std::optional<std::string>("Palm Grove"));
    EXPECT_EQ(Sent("UpdateUserTitleDisplayName"), "Palm Grove");
    EXPECT_NE(PrefManager::userData().find("Palm Grove"), std::string::npos) << "the user record is written";
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>()) << "back to where the player was";

    // The greyed button does not hold the player back either.
    ui().OpenWindow<NameFarmWindow>();
    Frames(2);
    Type("NameFarmWindow/Popup/NameInput", "");
    Frames(1);
    Press("NameFarmWindow/Popup/ContinueGreyBtn");
    // The result is a present but empty name, not an absent one, which is the state that makes
    // Play on the title screen ask for a name.
    EXPECT_EQ(save->FarmName(), std::optional<std::string>(""));
}

TEST_F(FrontEndWindowsFarmTest, TheWarningLeadsToTheSettingsAndRetrieveOpensTheWelcome) {
    LoadFarm();
    ui().OpenWindow<NotSavingYourProgressWindow>();
    Seconds(0.8);
    Press("NotSavingYourProgressWindow/Popup/SettingsBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<SettingWindow>());
    ui().OpenWindow<NotSavingYourProgressWindow>();
    Seconds(0.8);
    Press("NotSavingYourProgressWindow/Popup/CloseBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());

    OpenTitle();
    Press("GameStartWindow/Popup/RetrieveProgressBtn");
    AccountWindow& account = win<AccountWindow>();
    EXPECT_TRUE(Shown(account));
    // The flag goes with the heading: opened through Retrieve, the account window shows its
    // welcome heading in place of the account one.
    EXPECT_TRUE(account.userReterive);
    EXPECT_TRUE(Shown(account.welcomeHeading));
    EXPECT_FALSE(Shown(account.accountHeading));
}

TEST_F(FrontEndWindowsFarmTest, OfflineEveryWindowOpensAndTheRequestsOnlyLog) {
    SignInAndLoadFarm();
    // Goes offline only after sign-in and loading, so the failures below belong to requests made
    // from the windows.
    platform::Reachability::SetOffline(true);
    OpenTitle();
    Press("GameStartWindow/Popup/PlayBtn");
    Press("MainWindow/Popup/ProfileBtn");
    EXPECT_TRUE(Shown(win<ProfileWindow>()));
    Press("ProfileWindow/Popup/ProfileFirstPopUp/ChangePictureBtn");
    Press("ProfileWindow/Popup/ProfileSecondPopUp/Picture4Btn");
    // The chosen picture is kept in the save even though sending it fails.
    EXPECT_EQ(save->ProfileImagenumber(), 4);
    EXPECT_TRUE(Logged("Avatar Update failed"));
    Press("ProfileWindow/Popup/ProfileSecondPopUp/PicturesDoneBtn");
    Press("ProfileWindow/Popup/ProfileFirstPopUp/EditFarmNameBtn");
    EXPECT_TRUE(Shown(win<NameFarmWindow>()));
    Press("NameFarmWindow/Popup/CloseBtn");
    Press("GameWindow/Popup/SettingBtn");
    Press("SettingWindow/Popup/Language/LanguageNextBtn");
    Seconds(0.5);
    EXPECT_TRUE(Logged("Something went wrong with your API call"));
    Press("SettingWindow/Popup/CloseBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
}

}  // namespace
