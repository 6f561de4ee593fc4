// The profile window in the whole farm scene: characters and their skins with the locks, the
// choice of the played character and skin, the avatar picture (kept on the device and sent to the
// backend) and the player's name.
#include <gtest/gtest.h>

#include "backend/MainWindow.h"
#include "backend/NameFarmWindow.h"
#include "backend/ProfileWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/PrefManager.h"
#include "core/UpgradeID.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/app/FrontEndFarmWorld.h"
#include "trade/PlayerUpgradeManager.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Drives the profile window by pressing its real buttons, then reads the window's fields and the
// save to see what was only displayed and what was stored.
class ProfileWindowFarmTest : public app_test::FrontEndFarmWorld {
  protected:
    ProfileWindow& Open() {
        ui().OpenWindow<ProfileWindow>();
        // The wait lets the window finish opening; it is then checked once here for all callers.
        Seconds(0.8);
        ProfileWindow& p = win<ProfileWindow>();
        EXPECT_TRUE(Shown(p));
        return p;
    }
    static std::string Path(const std::string& rest) { return "ProfileWindow/Popup/ProfileFirstPopUp/" + rest; }
    // Returns the index of the single active marker, or -2 when none or several are active. With
    // markers 0 and 2 both on, count is 2 and the result is -2, so a leftover highlight fails the
    // comparison.
    static int ShownMarker(const std::vector<engine::Ref<engine::GameObject>>& markers) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < markers.size(); ++i)
            if (markers[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -2;
    }
    std::string Description(const ProfileWindow& p) {
        // The placeholder keeps a hidden description apart from one that is shown but empty.
        if (!Shown(p.skinDescription->gameObject())) return "<hidden>";
        return p.skinDescription->GetComponent<engine::Text>()->text;
    }
    // Declaring this overload hides the ones inherited under the same name, so the
    // using-declaration below brings those back.
    static bool Shown(const engine::GameObject& go) { return go.activeInHierarchy(); }
    using FrontEndFarmWorld::Shown;
};

TEST_F(ProfileWindowFarmTest, ALockedSavedSkinShowsItsLockAndLevelAndHidesTheSelectButton) {
    LoadFarm();
    save->set_selectedCharacter(PlayerNames::hind);
    save->set_HindSkin(2);
    ProfileWindow& p = win<ProfileWindow>();
    // A stale value is planted on purpose: opening must replace it with the saved skin 2, which
    // the marker check below confirms.
    p.selectedSkinForDisplay = 1;  // another skin was on display last

    // Every opening refreshes the upgrade panel for hadi, whichever character is played.
    PlayerUpgradeManager& upgrades = *hub->playerUpgradeManager;
    save->SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, 2);
    Open();
    // Level 2 out of a top level of 5 fills the bar to 0.4, although hind is the played character
    // here.
    EXPECT_FLOAT_EQ(upgrades.speedFiller->fillAmount(), 2.0f / 5.0f);

    EXPECT_EQ(ShownMarker(p.skinSelectedState), 2);
    EXPECT_EQ(ShownMarker(p.playerSelectedState), 1);
    EXPECT_TRUE(Shown(p.skin2Lock));
    EXPECT_TRUE(Shown(p.skin1Lock));
    EXPECT_EQ(Description(p), "Reach Level 9 to unleash this legendary character skin");
    EXPECT_FALSE(Shown(p.selectButtton));
    EXPECT_EQ(p.mainImage->spriteId, "hind_skin2");
    EXPECT_EQ(p.mainText->text, "Hind");
    for (const auto& cloth : p.clothsObjects) EXPECT_TRUE(Shown(cloth));

    // Skin 0 has no lock, so the description disappears and the select button returns. The press
    // changes only what is on display.
    Press(Path("Skins/Skin0Btn"));
    EXPECT_TRUE(Shown(p.selectButtton));
    EXPECT_EQ(Description(p), "<hidden>");
    EXPECT_EQ(p.mainImage->spriteId, "hind_skin0");

    // Unlocked skins of hadi: no lock, the select button stays.
    save->setUpgradeUnlockStatue(UpgradeID::HadiSkin1);
    Press(Path("Characters/HadiBtn"));
    EXPECT_FALSE(Shown(p.skin1Lock));
    EXPECT_TRUE(Shown(p.skin2Lock));
    Press(Path("Skins/Skin1Btn"));
    EXPECT_TRUE(Shown(p.selectButtton));
    Press(Path("Skins/Skin2Btn"));
    // The required level depends on the character as well as the skin: the third skin asks for
    // level 7 with hadi and level 9 with hind.
    EXPECT_EQ(Description(p), "Reach Level 7 to unleash this legendary character skin");
    EXPECT_FALSE(Shown(p.selectButtton));
}

TEST_F(ProfileWindowFarmTest, SelectingStoresTheDisplayedCharacterAndItsSkin) {
    LoadFarm();
    save->set_selectedCharacter(PlayerNames::hadi);
    ProfileWindow& p = Open();
    EXPECT_FALSE(Shown(p.selectButtton)) << "the played character on display";

    save->setUpgradeUnlockStatue(UpgradeID::HindSkin1);
    // Browsing to another character shows the select button, because what is on display now
    // differs from what is played. Nothing is stored until SelectBtn is pressed.
    Press(Path("Characters/HindBtn"));
    EXPECT_TRUE(Shown(p.selectButtton));
    Press(Path("Skins/Skin1Btn"));
    Press(Path("SelectBtn"));
    EXPECT_EQ(save->selectedCharacter(), PlayerNames::hind);
    EXPECT_EQ(save->HindSkin(), 1);
    // The displayed character and skin are now the played ones, so there is nothing left to
    // select.
    EXPECT_FALSE(Shown(p.selectButtton));

    // Amir has no locks and no clothes; choosing him keeps the skin on display too.
    Press(Path("Characters/AmirBtn"));
    for (const auto& cloth : p.clothsObjects) EXPECT_FALSE(Shown(cloth));
    Press(Path("Skins/Skin2Btn"));
    EXPECT_EQ(p.mainImage->spriteId, "Amir_skin2");
    EXPECT_EQ(Description(p), "<hidden>");
    Press(Path("SelectBtn"));
    EXPECT_EQ(save->selectedCharacter(), PlayerNames::Amir);
    EXPECT_EQ(save->AmirSkin(), 2);
    // Each character keeps its own skin, so choosing one for Amir must leave hind's at 1.
    EXPECT_EQ(save->HindSkin(), 1);
}

TEST_F(ProfileWindowFarmTest, APictureIsKeptAtOnceShownEverywhereAndSentAsItsIndex) {
    SignInAndLoadFarm();
    ProfileWindow& p = Open();
    Press(Path("ChangePictureBtn"));
    EXPECT_TRUE(Shown(p.ProfileSecondPopUp));
    EXPECT_FALSE(Shown(p.ProfileFirstPopUp));
    Press("ProfileWindow/Popup/ProfileSecondPopUp/Picture3Btn");
    EXPECT_EQ(save->ProfileImagenumber(), 3);
    // The saved text is searched as well as the value in memory, so a choice that was never
    // written out would fail here.
    EXPECT_NE(PrefManager::userData().find("\"ProfileImageNumber\":3"), std::string::npos) << "on the device";
    EXPECT_EQ(hud->ProfileImage->spriteId, "avatar_3");
    EXPECT_EQ(win<MainWindow>().profileImage->spriteId, "avatar_3");
    EXPECT_EQ(p.mainImageFirstPopUp->spriteId, "avatar_3");
    EXPECT_EQ(Sent("UpdateAvatarUrl"), "3");
    // Checked before the forced error, so that the same log line found below can only come from
    // the second picture.
    EXPECT_FALSE(Logged("Avatar Update failed"));

    // From here on the backend refuses the avatar call. The short wait after the press gives the
    // refusal time to arrive and be logged.
    backend->settings().forcedErrors["UpdateAvatarUrl"] = 1000;
    Press("ProfileWindow/Popup/ProfileSecondPopUp/Picture5Btn");
    Seconds(0.2);
    EXPECT_TRUE(Logged("Avatar Update failed"));
    EXPECT_EQ(save->ProfileImagenumber(), 5) << "the device keeps the choice";
    Press("ProfileWindow/Popup/ProfileSecondPopUp/PicturesDoneBtn");
    EXPECT_TRUE(Shown(p.ProfileFirstPopUp));
}

TEST_F(ProfileWindowFarmTest, TheNameFieldKeepsTheNameWhenEmptiedAndLeadsToTheNamingWindow) {
    SignInAndLoadFarm();
    save->set_playerName(std::string("Layla"));
    save->set_level(3);
    ProfileWindow& p = Open();
    // The label is compared with the level the save reports, not with the number passed to the
    // setter.
    EXPECT_EQ(p.levelText->text, std::to_string(save->level()));
    EXPECT_EQ(p.NameField->text(), "Layla");
    // Earlier requests are dropped so that the count of zero below speaks only of the emptied
    // field.
    client->sent.clear();
    // An empty name is neither stored nor sent. The following entry shows that the same field
    // still does both for a real name.
    Type(Path("NameField"), "");
    EXPECT_EQ(save->playerName(), std::optional<std::string>("Layla"));
    EXPECT_EQ(client->count("UpdateUserTitleDisplayName"), 0);
    Type(Path("NameField"), "Salma");
    EXPECT_EQ(save->playerName(), std::optional<std::string>("Salma"));
    EXPECT_EQ(Sent("UpdateUserTitleDisplayName"), "Salma");

    Press(Path("EditFarmNameBtn"));
    EXPECT_TRUE(ui().CheckScreenActiveState<NameFarmWindow>());
    Press("NameFarmWindow/Popup/CloseBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
    // The naming window closed to the game window and not back to the profile, so the profile is
    // opened again to test its own close button.
    Open();
    Press("ProfileWindow/Popup/CloseBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>());
}

}  // namespace
