// The tutorial's reveal flight to a new place, its coin effect, and the season's end date.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "goals/SeasonPassContent.h"
#include "goals/TaskSystemCoinAnimation.h"
#include "goals/TutorialManager.h"
#include "tests/core/CoreTestWorld.h"

namespace {

// The manager is created with none of its references set, and each test fills in just those its
// own call needs. No saved data manager is made here, so code reached from these tests has to
// manage without one.
class TutorialRevealTest : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        manager = w().CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
    }
    engine::GameObject* Make(const char* name, bool active = true) {
        engine::GameObject* go = w().CreateGameObject(name);
        go->SetActive(active);
        return go;
    }
    TutorialManager* manager = nullptr;
};

TEST_F(TutorialRevealTest, RevealFliesToThePlaceAndBackWithTheHudHidden) {
    // The rig and the director start off, while the HUD parts start on. Each is the reverse of its
    // state during the flight, so every switch can be seen.
    engine::GameObject* rig = Make("RevealRig", false);
    manager->camTransform = &rig->transform();
    manager->tutorialCameraRef = rig->AddComponent<engine::Camera>();
    auto* gameCamera = Make("GameCamera")->AddComponent<engine::Camera>();
    // An unusual angle, so that finding 42 on the tutorial camera shows it was copied from the
    // game camera.
    gameCamera->fieldOfView = 42;
    manager->gameCameraRef = gameCamera;
    engine::GameObject* player = Make("Player");
    // The player stays at the origin and the target is at x 10, so the rig's x alone tells which
    // end of the flight it is at.
    manager->playerTransform = &player->transform();
    engine::GameObject* target = Make("NewArea");
    target->transform().set_position({10, 0, 0});
    engine::GameObject* director = Make("ObjectDirector", false);
    manager->objectDirector = director;
    engine::GameObject* hud = Make("HudPopup");
    manager->thingsToCLose.emplace_back(hud);
    auto* button = Make("HudButton")->AddComponent<engine::Button>();
    manager->buttonInteractor.emplace_back(button);
    auto* xp = Make("XpBar")->AddComponent<engine::RectTransform>();
    manager->xpRectT = xp;
    engine::GameObject* joystick = Make("Joystick");
    manager->joystickk = joystick;
    engine::GameObject* playerCam = Make("PlayerCam");
    manager->playerCam = playerCam;

    manager->StartRoutine(manager->viewNewUnlock(&target->transform()));
    // All the switching happens within the first frame, before the flight has covered any real
    // distance.
    Frames(1);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FALSE(playerCam->activeSelf());
    EXPECT_FALSE(button->interactable);
    // The bar moves to 50 during the reveal and to 180 at its end. It had neither value set
    // before, so both are the routine's own.
    EXPECT_EQ(xp->anchoredPosition.x, 50);
    EXPECT_EQ(manager->tutorialCameraRef->fieldOfView, 42);
    EXPECT_TRUE(director->activeSelf());
    EXPECT_EQ(director->transform().position().x, 10);

    // About 0.2 s out, then 2 s at the place.
    Seconds(0.4);
    EXPECT_NEAR(rig->transform().position().x, 10, 0.5);
    Seconds(1.5);
    EXPECT_NEAR(rig->transform().position().x, 10, 0.5);
    EXPECT_FALSE(hud->activeSelf());

    // About 2.5 s have now passed, enough for the stay and the flight back, so the rig is at the
    // player again and everything that was switched is restored.
    Seconds(0.6);
    EXPECT_FALSE(director->activeSelf());
    EXPECT_NEAR(rig->transform().position().x, 0, 0.5);
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_TRUE(playerCam->activeSelf());
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(xp->anchoredPosition.x, 180);
}

// The target is null and the manager has no scene references either, so the routine has to log and
// end before it uses any of them.
TEST_F(TutorialRevealTest, RevealWithoutItsSceneDoesNothingButSaySo) {
    manager->StartRoutine(manager->viewNewUnlock({}));
    Frames(2);
    EXPECT_TRUE(Logged("viewNewUnlock: no target"));
}

TEST_F(TutorialRevealTest, CoinAnimationSwitchesTheEffectOnAndPlaysIt) {
    // The panel and the effect inside it are both off. Switching on only the panel would leave the
    // effect inactive, so the call has to activate each of them.
    engine::GameObject* panel = Make("TaskSystemCoinAnimation", false);
    auto* coins = panel->AddComponent<TaskSystemCoinAnimation>();
    engine::GameObject* vfx = w().CreateGameObject("vfx", &panel->transform());
    auto* particles = vfx->AddComponent<engine::ParticleSystem>();
    // With automatic play off, activating the effect isn't enough. The last check passes only if
    // it is started explicitly.
    particles->playOnAwake = false;
    vfx->SetActive(false);
    coins->vfx = particles;
    manager->taskSystemCoinAnim = coins;

    manager->PlayCoinAnimTutorial();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
}

// An end date is accepted with the month first and slashes, or with the year first and dashes.
// Text that can't be read, a missing field, broken JSON and an empty string all count as a season
// that isn't running, and none of them may throw.
TEST_F(TutorialRevealTest, SeasonEndDateIsReadInTheInvariantForm) {
    struct Case {
        const char* json;
        bool running;  // on 2024-05-01 08:00 UTC
    };
    // The third case ends one second after the stated clock and still counts as running. The first
    // two give the type once as a name and once as a number, and the end date is read either way.
    const Case cases[] = {
        {R"({"endDate": "05/02/2024 00:00:00", "type": "GoatPass", "coins": 3})", true},
        {R"({"endDate": "04/30/2024 23:59:59", "type": 1})", false},
        {R"({"endDate": "2024-05-01 08:00:01"})", true},
        {R"({"endDate": "soon"})", false},
        {R"({})", false},
        {"not json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The data goes into the preferences before ReadJsonData, which takes its text from there.
        // Each case gets a new component, so no end date is carried over from the case before.
        engine::PlayerPrefs::SetString(SeasonPassContent::kDataKey, c.json);
        auto* season = Make("Season")->AddComponent<SeasonPassContent>();
        season->ReadJsonData();
        EXPECT_EQ(season->IsRunning(TimeDifferenceManager::UtcNow()), c.running);
    }
    // No end date is given here, and the other fields must still be read. The type's name is
    // turned into its enum value.
    engine::PlayerPrefs::SetString(SeasonPassContent::kDataKey,
                                   R"({"type": "GoatPass", "coins": 3, "gems": 4})");
    auto* season = Make("Season")->AddComponent<SeasonPassContent>();
    season->ReadJsonData();
    EXPECT_EQ(season->type, SeasonPassContent::SeasonPassTypes::GoatPass);
    EXPECT_EQ(season->coins, 3);
    EXPECT_EQ(season->gems, 4);
}

}  // namespace
