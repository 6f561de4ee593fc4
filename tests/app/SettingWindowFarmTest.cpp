// The settings window in the whole farm scene, reached from the HUD's settings button: the three
// switches, the language arrows (also sent as the backend profile's language), the linked
// identity, and the community and support links through the device's URL service.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/AccountWindow.h"
#include "backend/SettingWindow.h"
#include "core/GameAnalytics.h"
#include "core/LaunchSettings.h"
#include "core/PrefManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/app/FrontEndFarmWorld.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Works the settings window by pressing buttons in the loaded farm and checks each effect where it
// lands: stored preferences, mixer levels, shown objects, the analytics journal, the requests sent
// to the backend client and the URL journal. Analytics is reset around each test, so Designed
// finds only that test's events. Tests that need a signed-in player begin with SignInAndLoadFarm,
// the others with LoadFarm alone, and OpenSettings comes before the presses inside the window.
class SettingWindowFarmTest : public app_test::FrontEndFarmWorld {
  protected:
    void SetUp() override {
        FrontEndFarmWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
    }
    void TearDown() override {
        GameAnalytics::Reset();
        FrontEndFarmWorld::TearDown();
    }
    SettingWindow& OpenSettings() {
        // Cleared before the press, so ButtonSounds counts from the latest opening and takes in
        // whatever the opening itself plays.
        engine::Audio::Get().ClearJournal();
        Press("GameWindow/Popup/SettingBtn");
        SettingWindow& s = win<SettingWindow>();
        // An EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in
        // a function that returns one.
        EXPECT_TRUE(Shown(s));
        return s;
    }
    static int ButtonSounds() {
        int n = 0;
        for (const auto& r : engine::Audio::Get().Find("PlayOneShot")) n += r.clip == "button_click";
        return n;
    }
    static float Db(const char* param) {
        // Starts at a level no check expects, so a failed read cannot pass for -80.
        float db = 1234;
        EXPECT_TRUE(engine::Audio::Get().mixer().GetFloat(param, db));
        return db;
    }
    static bool Designed(const std::string& name) {
        for (const auto& e : GameAnalytics::journal())
            if (e.name == name) return true;
        return false;
    }
    std::string Text(const std::string& path) {
        engine::GameObject* go = w().FindPath(path);
        // A missing object gives a readable marker, so the comparison fails with a clear message
        // instead of a null access.
        return go ? go->GetComponent<engine::Text>()->text : "<missing>";
    }
    // Reads one JSON object per line, in the order the links were opened. With no journal file the
    // result is empty; a line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> UrlJournal() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(engine::AppPaths::stateDir() / "urls-journal.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(SettingWindowFarmTest, ShowingTheWindowAppliesTheStoredSwitchesAndHidesTheDeleteControl) {
    SignInAndLoadFarm();
    SettingWindow& s = OpenSettings();
    EXPECT_EQ(ButtonSounds(), 3) << "once per switch applied";
    EXPECT_FALSE(Shown(s.deleteAccount));
    EXPECT_EQ(Text("SettingWindow/Popup/VersionCode"), "Version " + LaunchSettings::Current().applicationVersion);
    // Nothing has been switched off yet, so this is the starting state that the presses below turn
    // around.
    EXPECT_TRUE(s.soundToggle->isOn() && s.musicToggle->isOn() && s.vibrateToggle->isOn());
    EXPECT_TRUE(Shown(s.engBtn));
    EXPECT_FALSE(Shown(s.arabBtn));

    // Sound off: silent at once, stored, its overlay opaque in its own colour.
    const engine::Color colour = s.soundimage->color;
    Press("SettingWindow/Popup/SoundToggle");
    EXPECT_EQ(Db("SfxVol"), -80.0f);
    EXPECT_EQ(PrefManager::sound(), 0);
    EXPECT_EQ(s.soundimage->color, colour.WithAlpha(1.0f));
    Press("SettingWindow/Popup/VibrateToggle");
    EXPECT_EQ(PrefManager::vibrat(), 0);
    EXPECT_EQ(s.vibrateimage->color.a, 1.0f);
    Press("SettingWindow/Popup/MusicToggle");
    EXPECT_EQ(Db("MusicVol"), -80.0f);
    EXPECT_EQ(PrefManager::music(), 0);

    // Deleting the account never shows here, however it was left.
    s.deleteAccount->SetActive(true);
    Press("SettingWindow/Popup/CloseBtn");
    EXPECT_TRUE(ui().CheckScreenActiveState<GameWindow>()) << "back to the HUD in play";
    OpenSettings();
    EXPECT_FALSE(Shown(s.deleteAccount));
    // Opening applies the stored switches again, so this shows that the stored 0 wins and the
    // switch does not fall back to on.
    EXPECT_FALSE(s.soundToggle->isOn());

    // The next start applies the stored sound setting and shows the switch off.
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    // Loading the scene replaces its objects, so the hub is fetched anew and the window is reached
    // through a new reference; the earlier one must not be used from here on.
    hub = GameManager::instance.get();
    // Checked before the window opens, so the silence must come from start-up and not from the
    // window applying its switches. The same check after opening shows that the window keeps it.
    EXPECT_EQ(Db("SfxVol"), -80.0f);
    SettingWindow& again = OpenSettings();
    EXPECT_FALSE(again.soundToggle->isOn());
    EXPECT_EQ(again.soundimage->color.a, 1.0f);
    EXPECT_EQ(Db("SfxVol"), -80.0f);
}

TEST_F(SettingWindowFarmTest, TheLinkedIdentityDecidesTheBadgeAndTheLinkButtons) {
    SignInAndLoadFarm();
    // buttonsHidden speaks for the Facebook and email buttons; the Apple button has checks of its
    // own in the loop.
    struct Case {
        Authtypes kind;
        bool facebook, email, apple;  // badges
        bool buttonsHidden;
    };
    // A Google identity lights the email badge, while an email and password account lights none
    // and keeps the link buttons. All four kinds run in one loaded farm, so each round has to
    // leave the HUD ready for the next.
    for (const Case& c : {Case{Authtypes::Apple, false, false, true, true},
                          Case{Authtypes::Facebook, true, false, false, true},
                          Case{Authtypes::Google, false, true, false, true},
                          Case{Authtypes::EmailAndPassword, false, false, false, false}}) {
        SCOPED_TRACE(AuthtypesName(c.kind));
        // Set before the window opens, since the badges and buttons are settled when it is shown.
        BackendAuthService::Instance()->set_AuthType(c.kind);
        SettingWindow& s = win<SettingWindow>();
        // What the Apple button shows is left alone for kinds that link nothing.
        s.appleBtn->SetActive(false);
        OpenSettings();
        EXPECT_EQ(Shown(s.facebookLinked), c.facebook);
        EXPECT_EQ(Shown(s.emailLinked), c.email);
        EXPECT_EQ(Shown(s.appleLinked), c.apple);
        EXPECT_EQ(Shown(s.facebookBtn), !c.buttonsHidden);
        EXPECT_EQ(Shown(s.emailBtn), !c.buttonsHidden);
        // Holds for every kind: the linked kinds hide the button, and for email and password it
        // stays as it was switched off above.
        EXPECT_FALSE(Shown(s.appleBtn));
        if (!c.buttonsHidden) {
            // The other half of the check: switched on by hand, the button must still be on after
            // a close and a reopening.
            s.appleBtn->SetActive(true);
            Press("SettingWindow/Popup/CloseBtn");
            OpenSettings();
            EXPECT_TRUE(Shown(s.appleBtn)) << "untouched";
            Press("SettingWindow/Popup/Account/FacebookBtn");
            EXPECT_TRUE(Shown(win<AccountWindow>())) << "a link button leads to the account window";
        }
        EXPECT_TRUE(Logged("Settings Window " + std::string(AuthtypesName(c.kind))));
        // The next round presses the HUD's settings button, and the last case ends in the account
        // window, so the game window is brought back and given time to settle.
        ui().OpenWindow<GameWindow>();
        Seconds(0.8);
    }
}

TEST_F(SettingWindowFarmTest, TheLanguageArrowsWrapTurnTheTextsAndTellTheProfile) {
    SignInAndLoadFarm();
    SettingWindow& s = OpenSettings();
    EXPECT_EQ(Text("SettingWindow/Popup/TitleText"), "Settings");

    Press("SettingWindow/Popup/Language/LanguageNextBtn");
    Seconds(1.2);
    EXPECT_EQ(hub->gameValues->selectedLanguage, GameValues::Languages::arabic);
    // Arabic is stored as 1, the number the later tests compare with.
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);
    EXPECT_TRUE(Designed("Settings:LanguageSelect_Arabic"));
    EXPECT_EQ(Text("SettingWindow/Popup/TitleText"), "الإعدادات");
    EXPECT_EQ(Text("SettingWindow/Popup/SoundToggle/Label"), "الصوت");
    EXPECT_FALSE(Shown(s.engBtn));
    EXPECT_TRUE(Shown(s.arabBtn) && Shown(s.arabBtnFarmname));
    EXPECT_EQ(Sent("SetProfileLanguage"), "ar");
    EXPECT_TRUE(Logged("The language on the entity's profile has been updated."));

    Press("SettingWindow/Popup/Language/LanguageNextBtn");
    Seconds(1.2);
    EXPECT_EQ(hub->gameValues->selectedLanguage, GameValues::Languages::english) << "wraps to the first";
    EXPECT_TRUE(Designed("Settings:LanguageSelect_English"));
    EXPECT_EQ(Text("SettingWindow/Popup/TitleText"), "Settings");
    EXPECT_EQ(Sent("SetProfileLanguage"), "en");

    Press("SettingWindow/Popup/Language/LanguagePrevBtn");
    Seconds(1.2);
    EXPECT_EQ(hub->gameValues->selectedLanguage, GameValues::Languages::arabic) << "wraps to the last";
    // Next, next and previous make three requests: a wrap tells the profile just as a plain step
    // does.
    EXPECT_EQ(client->count("SetProfileLanguage"), 3);
}

TEST_F(SettingWindowFarmTest, TheProfileLanguageWaitsForASignInAndAFailureOnlyLogs) {
    LoadFarm();  // no start-up sign-in
    // Drops whatever the farm's start sent, so the counts below cover the language presses alone.
    client->sent.clear();
    OpenSettings();
    Press("SettingWindow/Popup/Language/LanguageNextBtn");
    // Without a sign-in no request goes out, yet the choice is still stored on the device.
    EXPECT_EQ(client->count("SetProfileLanguage"), 0);
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);

    // Signed in but offline: the request fails, the warning is logged, the language stays.
    initLoginBackend::playerBackendId = "0123456789ABCDEF";
    platform::Reachability::SetOffline(true);
    Press("SettingWindow/Popup/Language/LanguageNextBtn");
    // The first press goes from Arabic to English and the second back to Arabic. That makes two
    // failing requests and ends on 1, so a failure that undid the change would show.
    Press("SettingWindow/Popup/Language/LanguageNextBtn");
    Seconds(0.5);
    EXPECT_EQ(client->count("SetProfileLanguage"), 2);
    EXPECT_TRUE(Logged("Something went wrong with your API call. Here's some debug information:"));
    EXPECT_EQ(PrefManager::selectedLanguage(), 1);
    EXPECT_EQ(hub->gameValues->selectedLanguage, GameValues::Languages::arabic);
}

TEST_F(SettingWindowFarmTest, CommunityAndSupportOpenTheirLinksThroughTheDevice) {
    LoadFarm();
    OpenSettings();
    Press("SettingWindow/Popup/CommunityBtn");
    Press("SettingWindow/Popup/SupportBtn");
    // Read once after both presses: entry 0 is the community link and entry 1 the support mail, in
    // the order pressed.
    const auto journal = UrlJournal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0]["url"], LaunchSettings::Current().communityUrl);
    const std::string mail = "mailto:" + LaunchSettings::Current().supportEmail +
                             "?subject=FeedBack&body=This is the body of the email.";
    EXPECT_EQ(journal[1]["url"], mail);
    // The journal keeps both forms: url is the text as passed in, while opened has its spaces
    // escaped, so "the body" becomes "the%20body".
    EXPECT_EQ(journal[1]["opened"], "mailto:" + LaunchSettings::Current().supportEmail +
                                        "?subject=FeedBack&body=This%20is%20the%20body%20of%20the%20email.");
    EXPECT_EQ(journal[1]["desktop"], false) << "a headless run only journals";

    // These two buttons show something inside the game: the rating panel, then the account window.
    Press("SettingWindow/Popup/RateUsBtn");
    EXPECT_TRUE(Shown(win<SettingWindow>().rateUs));
    Press("SettingWindow/Popup/SaveProgressBtn");
    EXPECT_TRUE(Shown(win<AccountWindow>()));
}

}  // namespace
