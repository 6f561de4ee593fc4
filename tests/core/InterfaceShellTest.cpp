/*
 * Checks the interface shell that the farm scene builds: registered windows, the single
 * localization instance, and the burst effects for coins, gems and experience. A burst is
 * requested from the overlay window by class; the overlay looks the class up, sets where it
 * starts, plays it and later hides it. Tests observe this through the effect components, the audio
 * journal and the captured log. Amounts and start points live on the overlay and have to be set
 * before the play call that uses them.
 */
#include <gtest/gtest.h>

#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/FireworksVfx.h"
#include "core/GameLocalization.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/StarsVfx.h"
#include "core/UIAnimationWindow.h"
#include "tests/core/ShellWorld.h"
#include "trade/BarnOrdersWindow.h"
#include "trade/SpeedUpgradeWindow.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// A valid effect type that is never registered with the overlay, used to reach the path for an
// unknown class.
class ConfettiAnimation : public InGameAnimationEffects {};

class InterfaceShellTest : public testing_support::ShellWorld {
protected:
    UIAnimationWindow* Overlay() { return shell.uiManager->GetWindow<UIAnimationWindow>(); }
    template <class T>
    T* Effect() {
        // The true argument includes inactive objects, which is needed because effects are looked
        // up again after they have been hidden.
        return w().FindObjectOfType<T>(true);
    }
};

TEST_F(InterfaceShellTest, TheShellRegistersEveryWindowCodeOpensAndOneEffectOfEachClassPlayed) {
    // The save manager the launch leaves, which the shell reads.
    w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    BuildFarm();
    UIManager* ui = shell.uiManager;
    EXPECT_NE(ui->GetWindow<GameWindow>(), nullptr);
    EXPECT_NE(ui->GetWindow<SettingWindow>(), nullptr);
    EXPECT_NE(ui->GetWindow<ProfileWindow>(), nullptr);
    EXPECT_NE(ui->GetWindow<SpeedUpgradeWindow>(), nullptr);
    EXPECT_NE(ui->GetWindow<BarnOrdersWindow>(), nullptr);
    // Stops here if the overlay is missing, since the lines below dereference it.
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->gameObject().activeInHierarchy());
    EXPECT_NE(ui->LinkAccounts(), nullptr);
    // Effects are keyed by their concrete class, so an entry stored under the base type would not
    // be found. The camera rig keeps a separate map for its own effects.
    for (auto type : {std::type_index(typeid(CoinAnimation)), std::type_index(typeid(GemAnimation)),
                      std::type_index(typeid(XPAnimation))})
        EXPECT_TRUE(Overlay()->m_AnimationEffects.count(type)) << type.name();
    for (auto type : {std::type_index(typeid(CoinsVfx)), std::type_index(typeid(DiamondsVfx)),
                      std::type_index(typeid(FireworksVfx)), std::type_index(typeid(StarsVfx))})
        EXPECT_TRUE(shell.cameraRig->m_CameraVFX.count(type)) << type.name();
    for (const auto& line : engine::Debug::captured())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(InterfaceShellTest, TheFarmsLocalizationCopyGivesWayToTheLaunchScenes) {
    w().RegisterScene(0, "Splash", [](engine::World& wd) { BuildLaunchLocalization(wd); });
    // The launch scene has to come up first so that its localization already holds the instance
    // when the farm builds another.
    w().LoadSceneImmediate(0);
    Frames(3);
    GameLocalization* launch = GameLocalization::instance.get();
    ASSERT_NE(launch, nullptr);
    BuildFarm();
    Frames(2);
    EXPECT_EQ(GameLocalization::instance.get(), launch);
    // The search covers inactive objects too, so a count of 1 means the farm's copy is gone and
    // not merely hidden.
    EXPECT_EQ(w().FindObjectsOfType<GameLocalization>(true).size(), 1u);
    EXPECT_TRUE(launch->currentLocalTable);
}

TEST_F(InterfaceShellTest, BurstsStartAtThePlayerUntilACallerSetsAPointWhichThenStays) {
    BuildFarm();
    UIAnimationWindow* overlay = Overlay();
    auto* coins = Effect<CoinAnimation>();
    overlay->Coins = 200;
    // No start point has been set yet, so the emitter falls back to the player.
    overlay->PlayAnimationEffects<CoinAnimation>();
    EXPECT_EQ(coins->vfx->emitter.get(), &player->transform());
    EXPECT_TRUE(coins->vfx->isPlaying());

    GameObject* tile = w().CreateGameObject("DayTile");
    overlay->CoinanimStartPoint = &tile->transform();
    overlay->PlayAnimationEffects<CoinAnimation>();
    EXPECT_EQ(coins->vfx->emitter.get(), &tile->transform());
    overlay->PlayAnimationEffects<CoinAnimation>();  // a later burst keeps the caller's point
    EXPECT_EQ(coins->vfx->emitter.get(), &tile->transform());
    EXPECT_EQ(coins->vfx->playCount, 3);

    // Gems have their own start point: the one set for coins must not carry over to them.
    overlay->PlayAnimationEffects<GemAnimation>();
    EXPECT_EQ(Effect<GemAnimation>()->vfx->emitter.get(), &player->transform());
}

TEST_F(InterfaceShellTest, CoinAndGemBurstsPlayTheCollectionSoundTheExperienceBurstDoesNot) {
    BuildFarm();
    UIAnimationWindow* overlay = Overlay();
    // Drops sounds recorded while the farm was built, so the counts below cover only these bursts.
    engine::Audio::Get().ClearJournal();
    overlay->PlayAnimationEffects<CoinAnimation>();
    overlay->PlayAnimationEffects<GemAnimation>();
    EXPECT_EQ(Audio("PlayOneShot").size(), 2u);
    for (const auto& r : Audio("PlayOneShot")) EXPECT_EQ(r.clip, "coin_gem_collection");
    overlay->Xp = 35;
    overlay->PlayAnimationEffects<XPAnimation>();
    // Still the two earlier sounds, which shows that the experience burst added none.
    EXPECT_EQ(Audio("PlayOneShot").size(), 2u);
    EXPECT_EQ(Effect<XPAnimation>()->XpAmount, 35);
    EXPECT_TRUE(Effect<XPAnimation>()->vfx->isPlaying());
}

TEST_F(InterfaceShellTest, EveryEffectIsInactiveTwoSecondsAfterPlayAndAnUnknownClassPlaysNothing) {
    BuildFarm();
    UIAnimationWindow* overlay = Overlay();
    overlay->PlayAnimationEffects<CoinAnimation>();
    overlay->PlayAnimationEffects<GemAnimation>();
    overlay->PlayAnimationEffects<XPAnimation>();
    Seconds(1.0);
    // Played again at 1.0 s, yet the hide set by the first play still falls at 2.0 s: the effect
    // is active at 1.9 s and inactive at 2.05 s. A replay therefore does not extend the time on
    // screen.
    overlay->PlayAnimationEffects<CoinAnimation>();  // a replay keeps the first hide
    Seconds(0.9);
    EXPECT_TRUE(Effect<CoinAnimation>()->gameObject().activeSelf());
    EXPECT_TRUE(Effect<XPAnimation>()->gameObject().activeSelf());
    Seconds(0.15);
    EXPECT_FALSE(Effect<CoinAnimation>()->gameObject().activeSelf());
    EXPECT_FALSE(Effect<GemAnimation>()->gameObject().activeSelf());
    EXPECT_FALSE(Effect<XPAnimation>()->gameObject().activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(Effect<CoinAnimation>()->gameObject().activeSelf());  // the replay's hide finds it hidden

    engine::Audio::Get().ClearJournal();
    overlay->PlayAnimationEffects<ConfettiAnimation>();
    // An unregistered class is reported in the log and otherwise ignored, with no sound played.
    EXPECT_TRUE(Logged("No animation effect registered for"));
    EXPECT_TRUE(Audio("PlayOneShot").empty());
}

}  // namespace
