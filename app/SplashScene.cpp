/*
 * Assembles the launch scene in code. It makes the process-wide components, then the canvas with
 * its bar, texts and two pop-ups, and hands each widget to one SplashSceneLoader, which the pop-up
 * buttons call back. The loader's widget pointers are set before the backend part is built, and
 * the remote-data cache then borrows the same bar and texts. The server address and settings have
 * to be stored before the clock is started, since that step reads them to decide whether to run
 * the embedded server.
 */
#include "app/SplashScene.h"

#include "backend/AnalyticsIntializer.h"
#include "backend/BackendLaunchScene.h"
#include "backend/IOSAppTracking.h"
#include "backend/PlayerAnalyticsStats.h"
#include "backend/PushNotifications.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameDataApi.h"
#include "core/GameLocalization.h"
#include "core/GameSavedDataManager.h"
#include "core/InterfaceShellScene.h"
#include "core/LaunchSettings.h"
#include "core/SplashSceneLoader.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/net/GameServer.h"

namespace app {
namespace {

using engine::GameObject;
using engine::World;

// The parent is dereferenced at once, so it must not be null. The canvas root has no parent and is
// therefore made directly on the world.
GameObject* UiObject(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Text* Label(World& w, const std::string& name, GameObject* parent, const std::string& text) {
    auto* t = UiObject(w, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    return t;
}

// A panel authored hidden, with a message and one button.
GameObject* Panel(World& w, GameObject* parent, const std::string& name, const std::string& message,
                  const std::string& buttonName, std::function<void()> onPress,
                  engine::Text** messageOut = nullptr) {
    GameObject* panel = UiObject(w, name, parent);
    panel->AddComponent<engine::Image>()->spriteId = "panel";
    engine::Text* text = Label(w, "Message", panel, message);
    if (messageOut) *messageOut = text;
    GameObject* button = UiObject(w, buttonName, panel);
    button->AddComponent<engine::Button>()->onClick.AddListener(std::move(onPress));
    // Hidden until something activates it: the terminal's launch view draws a pop-up as soon as it
    // is active.
    panel->SetActive(false);
    return panel;
}

// One process-wide copy, made on first use and returned by reference so that UseGameServer can
// overwrite it. Until then it holds the default settings.
platform::GameServerSettings& EmbeddedServer() {
    static platform::GameServerSettings s;
    return s;
}

}  // namespace

// Only stores the values. Settings given after the embedded server has started do not reach it
// from here, because StartGameClock leaves a running server alone.
void UseGameServer(const std::string& baseUrl, const platform::GameServerSettings& embedded) {
    GameDataApi::SetServerBaseUrl(baseUrl);
    EmbeddedServer() = embedded;
}

void StartGameClock(World& world) {
    // The server comes before the clock because the clock asks for the time as soon as it exists.
    if (GameDataApi::serverBaseUrl().empty()) {
        auto& server = world.System<platform::GameServer>();
        if (!server.running()) server.Start(EmbeddedServer());
    }
    if (!TimeDifferenceManager::instance)
        world.CreateGameObject("TimeDifferenceManager")->AddComponent<TimeDifferenceManager>();
}

void BuildSplashScene(World& world) {
    const LaunchSettings& settings = LaunchSettings::Current();

    world.CreateGameObject("AnalyticsIntializer")->AddComponent<AnalyticsIntializer>();
    // Process-wide components that the launch starts and the farm keeps.
    if (!world.FindObjectOfType<GameSavedDataManager>(true))
        world.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    if (!world.FindObjectOfType<GameLocalization>(true)) BuildLaunchLocalization(world);
    if (!world.FindObjectOfType<PushNotifications>(true))
        world.CreateGameObject("PushNotifications")->AddComponent<PushNotifications>();
    if (!world.FindObjectOfType<PlayerAnalyticsStats>(true))
        world.CreateGameObject("PlayerAnalyticsStats")->AddComponent<PlayerAnalyticsStats>();

    // The game-server client; with no server address set it asks the embedded one on loopback.
    world.CreateGameObject("GameDataApi")->AddComponent<GameDataApi>();
    StartGameClock(world);

    GameObject* root = world.CreateGameObject(SplashPaths::kRoot);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();

    GameObject* loaderObject = world.CreateGameObject("SplashSceneLoader");
    auto* loader = loaderObject->AddComponent<SplashSceneLoader>();
    loader->canvasScaler = {scaler};

    GameObject* splash = UiObject(world, "Splash", root);
    splash->AddComponent<engine::Image>()->spriteId = "splash";
    splash->SetActive(false);
    loader->Splash = splash;
    loader->splashRect = &splash->transform();
    GameObject* privacy = UiObject(world, "Privacy", root);
    Label(world, "Message", privacy, "By playing you accept the terms and the privacy policy.");
    loader->Privacy = privacy;

    GameObject* bar = UiObject(world, "LoadingBar", root);
    auto* barImage = bar->AddComponent<engine::Image>();
    // The fill amount is a fraction, from 0 for an empty bar to 1 for a full one; the terminal
    // view turns it into a row of '#'.
    barImage->type = engine::ImageType::Filled;
    barImage->set_fillAmount(0);
    loader->LoadingBar = barImage;
    loader->loadingText = Label(world, "LoadingText", root, "");
    loader->downloadingTxt = Label(world, "DownloadingText", root, "");
    GameObject* hint = UiObject(world, "HintText", root);
    // Both components sit on one object because the terminal view goes from the hint field to its
    // object to find the Text that it prints.
    hint->AddComponent<engine::Text>();
    loader->hintTextField = hint->AddComponent<AdjustLocalizedText>();

    // The button callbacks hold this Ref and test it before the call, so a press that comes after
    // the loader is gone does nothing.
    engine::Ref<SplashSceneLoader> ref(loader);
    // The object names here and in the next pop-up spell the paths in SplashPaths, so the two must
    // change together.
    loader->forceUpdatePopUp =
        Panel(world, root, "ForceUpdatePopUp",
              "A new version of the game is available. Please update to continue.", "UpdateButton", [ref] {
                  if (ref) ref->OnUpdateButton();
              });
    // Panel returns only the panel's object, so its message text comes back through this pointer
    // for the loader to keep.
    engine::Text* noInternetMessage = nullptr;
    loader->NoInternetPopUp = Panel(
        world, root, "NoInternetPopUp", SplashSceneLoader::kNoInternetMessage, "RetryButton",
        [ref] {
            if (ref) ref->relaodGame();
        },
        &noInternetMessage);
    loader->noInternetMessageText = noInternetMessage;

    // Keys are padded to two digits: 3 gives "Hint03" and 20 gives "Hint20".
    for (int i = 1; i <= 20; ++i) loader->hints.push_back(fmt::format("Hint{:02}", i));
    loader->assetToDownload = "FarmContent";
    loader->termsLink = settings.termsUrl;
    loader->privacyLink = settings.privacyUrl;
    // Nothing in the launch sets the tracking gate; our platform has no tracking prompt.
    loader->trackingPermissionBool = true;
    loader->iosAppTracking = loaderObject->AddComponent<IOSAppTracking>();

    // The start-up sign-in and the remote-data cache, joined to this controller; the cache moves
    // the same bar and texts.
    BuildBackendLaunchScene(world);
    // Runs after the backend scene is built, so that a cache made there is found, and after the
    // loader's widgets are set, since their pointers are copied. Without a cache the step is
    // skipped.
    if (auto* cache = world.FindObjectOfType<TitleDataVersionHandler>(true)) {
        cache->LoadingBar = loader->LoadingBar;
        cache->loadingText = loader->loadingText;
        cache->downloadingTxt = loader->downloadingTxt;
    }
}

}  // namespace app
