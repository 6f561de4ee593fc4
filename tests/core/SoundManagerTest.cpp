/*
 * Checks the sound manager by what it leaves behind: mixer levels in decibels, stored preferences,
 * and the audio journal of plays, stops and haptic pulses. Start builds the farm shell, runs the
 * manager's own start and then clears the journal, so that a test counts just its own sounds.
 * Preferences stored before Start reach the mixer there, while the jingles and pulses read theirs
 * again at the time of the call.
 */
#include <gtest/gtest.h>

#include "backend/Example.h"
#include "core/SoundManager.h"
#include "tests/core/ShellWorld.h"

using engine::PlayerPrefs;

namespace {

class SoundManagerTest : public testing_support::ShellWorld {
protected:
    SoundManager* sm = nullptr;
    // Called by the test and not by SetUp, so that preferences can be stored before the manager
    // starts. A failed ASSERT in here leaves Start, not the test that called it.
    void Start() {
        BuildFarm();
        sm = SoundManager::SM.get();
        ASSERT_EQ(sm, shell.soundManager);
        sm->manualStart();
        engine::Audio::Get().ClearJournal();
    }
    float Db(const char* param) {
        // 1234 is no level these tests expect, so a parameter that GetFloat leaves unset cannot
        // pass for a real one.
        float db = 1234;
        EXPECT_TRUE(engine::Audio::Get().mixer().GetFloat(param, db));
        return db;
    }
    std::vector<std::string> Pulses() {
        std::vector<std::string> out;
        for (const auto& r : Audio("Haptic")) out.push_back(r.name);
        return out;
    }
};

TEST_F(SoundManagerTest, SavedSettingsReachTheMixerAndTogglesStoreTheirValue) {
    PlayerPrefs::SetInt("music", 0);
    Start();
    EXPECT_EQ(Db("MusicVol"), -80.0f);
    EXPECT_EQ(Db("SfxVol"), 0.0f);  // "sound" was never set: on
    sm->SetMusicVolume01(1);
    EXPECT_EQ(Db("MusicVol"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);
    sm->SetSfxVolume01(0);
    EXPECT_EQ(Db("SfxVol"), -80.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 0);
    // 20 * log10(0.0001) is -80, the level that a volume of 0 gets above; 20 * log10(0.5) is about
    // -6.02.
    EXPECT_EQ(SoundManager::Linear01ToDb(0.0001f), -80.0f);
    EXPECT_NEAR(SoundManager::Linear01ToDb(0.5f), -6.0206f, 1e-3);
}

TEST_F(SoundManagerTest, JinglesFollowTheSoundSettingAndPulseWhenVibrationIsOn) {
    PlayerPrefs::SetInt("sound", 0);
    PlayerPrefs::SetInt("vibrat", 1);
    Start();
    sm->winSound();
    sm->levelUpSound();
    sm->trainArival();  // skipped with sound off
    sm->orderComplete();
    auto shots = Audio("PlayOneShot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "win_popup");
    // With sound off this jingle is still played, at volume 0, and its pulse comes all the same.
    EXPECT_EQ(shots[0].volumeScale, 0.0f);
    EXPECT_EQ(shots[1].clip, "level_up");
    EXPECT_EQ(Pulses(), (std::vector<std::string>{"medium", "medium"}));

    PlayerPrefs::SetInt("sound", 1);
    sm->trainArival();
    sm->orderComplete();
    sm->btnSound();
    sm->OpenPopupSound();
    sm->ClosePopUpSound();
    std::vector<std::string> clips;
    // The journal has not been cleared since Start, so the two clips from the silent part lead the
    // list.
    for (const auto& r : Audio("PlayOneShot")) clips.push_back(r.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"win_popup", "level_up", "train_arrival", "order_complete",
                                               "button_click", "popup_open", "popup_close"}));

    PlayerPrefs::SetInt("vibrat", 0);
    engine::Audio::Get().ClearJournal();
    sm->winSound();
    sm->Vibrate();
    EXPECT_TRUE(Pulses().empty());
    EXPECT_EQ(Audio("PlayOneShot").size(), 1u);
}

TEST_F(SoundManagerTest, TheAreaBuyLoopStartsOncePerDrainAndAgainAfterAStop) {
    Start();
    // One call a frame, as while a purchase drains. The played flag lets the first call through
    // and holds back the other 29 until StopAreaBuySound clears it.
    for (int i = 0; i < 30; ++i) {
        sm->PlayAreaBuySound();
        Frames(1);
    }
    EXPECT_EQ(Audio("Play").size(), 1u);
    EXPECT_TRUE(sm->AreaBuySound->isPlaying());
    sm->StopAreaBuySound();
    EXPECT_FALSE(sm->played);
    EXPECT_FALSE(sm->AreaBuySound->isPlaying());
    sm->PlayAreaBuySound();
    sm->PlayAreaBuySound();
    EXPECT_EQ(Audio("Play").size(), 2u);

    engine::Audio::Get().ClearJournal();
    sm->StartWalkSound();
    sm->StartWalkSound();
    sm->StopWalkSound();
    sm->StopWalkSound();
    EXPECT_EQ(Audio("Play").size(), 1u);
    EXPECT_EQ(Audio("Stop").size(), 1u);
}

TEST_F(SoundManagerTest, TheHapticTriggerMatchesNamesExactlyAndOnlyWithVibrationOn) {
    Start();
    Example* haptics = sm->hapticss.get();
    // "vibrat" was never set, which counts as on. The capital M and the unknown name are dropped
    // without a pulse, so one entry is left.
    haptics->TriggerHaptic("Medium");
    haptics->TriggerHaptic("buzz");
    haptics->TriggerHaptic("selection");
    EXPECT_EQ(Pulses(), (std::vector<std::string>{"selection"}));
    PlayerPrefs::SetInt("vibrat", 0);
    haptics->TriggerHaptic("heavy");
    EXPECT_EQ(Pulses().size(), 1u);
}

}  // namespace
