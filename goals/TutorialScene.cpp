/*
 * Fills a TutorialManager's references from the farm, the HUD and the hub, and creates the few
 * objects the tutorial needs of its own: the herd's later position, the coin effect, the reveal
 * camera rig and the direction marker. LinkTutorialScene runs the placing helpers one after
 * another, and each writes straight into the manager it is given. A helper that fails to find a
 * pen, HUD button or seed seller logs it and leaves the reference empty, so linking still reaches
 * its end.
 */
#include "goals/TutorialScene.h"

#include <string>

#include "animals/GridAnimalConnector.h"
#include "core/CameraFollow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "farm/PlayerController.h"
#include "goals/SeasonPassContent.h"
#include "goals/TaskSystemCoinAnimation.h"
#include "goals/TutorialManager.h"
#include "trade/BuyManager.h"

using Assets::Brimvale::Scripts::UI::GameWindow;

namespace {

// The HUD buttons that wait for the end of the tutorial.
const char* const kButtonsAfterTutorial[] = {"MissionBtn", "AchievementBtn", "StoreBtn",
                                             "BarnBtn",    "LeaderboardBtn", "SeasonPassBtn"};

void LinkServices(TutorialManager& tutorial) {
    engine::Ref<TutorialManager> tutorialRef(&tutorial);
}

// A missing object and an object without the grid component end the same way: one warning and an
// empty reference.
engine::Ref<GridAnimalConnector> Pen(engine::World& world, const char* name) {
    engine::GameObject* go = world.FindPath(name);
    GridAnimalConnector* pen = go ? go->GetComponent<GridAnimalConnector>() : nullptr;
    if (!pen) engine::Debug::LogWarningf("Tutorial: no pen {} in the farm", name);
    return engine::Ref<GridAnimalConnector>(pen);
}

void PlaceHerd(engine::World& world, const FarmLayout& layout, TutorialManager& tutorial) {
    tutorial.tutorialGrid = Pen(world, "tutorialGrid");
    tutorial.CamelArea1Grid = Pen(world, "CamelArea1Grid");
    // The tutorial's camels are the tutorial pen's animals.
    if (tutorial.tutorialGrid) tutorial.camels = tutorial.tutorialGrid->animals;
    // This also catches a missing pen, since camels is then not filled here. One camel is
    // reported, two pass; either way the marker below is still made.
    if (tutorial.camels.size() < 2) NotBuiltYet("Tutorial: the tutorial pen's two camels");
    engine::GameObject* after = world.CreateGameObject("camelNewPositionAFterFtue", &tutorial.transform());
    layout.Place(*after, "camelNewPositionAFterFtue");
    tutorial.camelNewPositionAFterFtue = after;
}

void PlaceHud(engine::World& world, GameManager& hub, TutorialManager& tutorial) {
    GameWindow* hud = world.FindObjectOfType<GameWindow>(true);
    engine::Transform* popup = hud ? hud->m_Popup.get() : nullptr;
    if (!popup) {
        // Leaving here skips the coin effect too, so taskSystemCoinAnim, wholeTaskSystem and
        // joystickk stay as they were.
        NotBuiltYet("Tutorial: the HUD's buttons");
        return;
    }
    for (const char* name : kButtonsAfterTutorial) {
        if (engine::Transform* button = popup->Find(name))
            tutorial.buttonsToDisableDuringTutorial.emplace_back(&button->gameObject());
        else
            engine::Debug::LogWarningf("Tutorial: no HUD button {}", name);
    }
    // The same button is already in the list above; this second reference lets it be switched on
    // its own.
    if (engine::Transform* pass = popup->Find("SeasonPassBtn"))
        tutorial.seasonPassButton = &pass->gameObject();
    tutorial.wholeTaskSystem = hud->taskBox;
    // A reveal hides the HUD and blocks its buttons.
    tutorial.thingsToCLose.emplace_back(&popup->gameObject());
    tutorial.buttonInteractor = hud->blockers;
    tutorial.joystickk = hub.joyStick;

    // The effect hangs under the popup, which is also what a reveal closes, so the two disappear
    // together.
    engine::GameObject* coins =
        world.CreateGameObject("TaskSystemCoinAnimation", &popup->gameObject().transform());
    coins->AddComponent<engine::RectTransform>();
    auto* anim = coins->AddComponent<TaskSystemCoinAnimation>();
    engine::GameObject* vfx = world.CreateGameObject("vfx", &coins->transform());
    auto* particles = vfx->AddComponent<engine::ParticleSystem>();
    // Neither starts by itself nor repeats: the burst has to be played by a call.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1;
    particles->startLifetime = 1;
    anim->vfx = particles;
    coins->SetActive(false);
    tutorial.taskSystemCoinAnim = anim;
}

void PlaceCameras(engine::World& world, GameManager& hub, TutorialManager& tutorial) {
    if (CameraFollow* follow = world.FindObjectOfType<CameraFollow>(true))
        tutorial.playerCam = &follow->gameObject();
    // Read before the reveal camera is created below, so that camera cannot be picked up as the
    // game camera.
    tutorial.gameCameraRef = engine::Camera::main();
    if (hub.playerController) tutorial.playerTransform = &hub.playerController->transform();
    // The reveal rig: hidden until a reveal flies it.
    engine::GameObject* rig = world.CreateGameObject("TutorialCamera");
    tutorial.tutorialCameraRef = rig->AddComponent<engine::Camera>();
    tutorial.camTransform = &rig->transform();
    rig->SetActive(false);
    // Area finding waits while the reveal rig flies.
    if (BuyManager* buy = hub.buyManager.get()) buy->tutorialCamRef = rig;
    engine::GameObject* director = world.CreateGameObject("ObjectDirector");
    director->SetActive(false);
    tutorial.objectDirector = director;
}

void PlaceFarm(engine::World& world, TutorialManager& tutorial) {
    if (engine::GameObject* seller = world.FindPath("SeedSeller"))
        tutorial.seedSeller = seller;
    else
        NotBuiltYet("Tutorial: the seed seller");
}

}  // namespace

// The hub's player controller, buy manager and joystick must be set before this call, because they
// are read once here. Without a player controller, for example, playerTransform stays empty.
void LinkTutorialScene(engine::World& world, const FarmLayout& layout, GameManager& hub,
                       TutorialManager& tutorial) {
    // A season pass manager already in the hub is kept; a second one would replace it and lose its
    // state.
    if (!hub.seasonPassManager)
        hub.seasonPassManager =
            world.CreateGameObject("SeasonPassContent")->AddComponent<SeasonPassContent>();
    LinkServices(tutorial);
    PlaceHerd(world, layout, tutorial);
    PlaceHud(world, hub, tutorial);
    PlaceCameras(world, hub, tutorial);
    PlaceFarm(world, tutorial);
}
