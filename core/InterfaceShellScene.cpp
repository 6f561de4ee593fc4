#include "core/InterfaceShellScene.h"

#include "backend/BackendAccountLinking.h"
#include "backend/Example.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/FireworksVfx.h"
#include "core/GameLocalization.h"
#include "core/GameWindow.h"
#include "core/ObjectiveWindow.h"
#include "core/RenderLayers.h"
#include "core/SoundManager.h"
#include "core/StarsVfx.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/WelcomeWindow.h"
#include "core/ZoomInOut.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trade/BarnOrdersWindow.h"
#include "trade/SpeedUpgradeWindow.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;
using engine::World;

namespace {

GameObject* UiObject(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window object, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(World& w, GameObject* parent, const std::string& name, GameObject** popupOut = nullptr) {
    GameObject* go = UiObject(w, name, parent);
    T* window = go->AddComponent<T>();
    GameObject* popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    if (popupOut) *popupOut = popup;
    go->SetActive(false);
    return window;
}

template <class T>
T* AddEffect(World& w, GameObject* parent, const std::string& name) {
    GameObject* go = UiObject(w, name, parent);
    T* effect = go->AddComponent<T>();
    GameObject* vfx = UiObject(w, "Vfx", go);
    effect->vfx = vfx->AddComponent<UIParticle>();
    go->SetActive(false);
    return effect;
}

template <class T>
void AddBurst(World& w, GameObject* rig, const std::string& name) {
    GameObject* go = w.CreateGameObject(name, &rig->transform());
    go->AddComponent<T>();
    go->SetActive(false);
}

TextSettings Look(const std::string& font, float size) {
    TextSettings s;
    s.font = font;
    s.fontSize = size;
    return s;
}

engine::AudioSource* AddSource(World& w, GameObject* parent, const std::string& name, const std::string& clip,
                               bool loop) {
    auto* s = w.CreateGameObject(name, &parent->transform())->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->loop = loop;
    s->outputAudioMixerGroup = "SFX";
    return s;
}

}  // namespace

InterfaceShell BuildInterfaceShell(World& w, engine::Vector3 cameraRigPosition) {
    InterfaceShell shell;
    shell.localization = BuildLaunchLocalization(w);

    // --- window manager and the interface canvas ---
    GameObject* manager = w.CreateGameObject("UIManager");
    UIManager* ui = manager->AddComponent<UIManager>();
    manager->AddComponent<BackendAccountLinking>();
    shell.uiManager = ui;

    GameObject* canvas = w.CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    shell.canvas = canvas;

    GameObject* hud = UiObject(w, "HUD", canvas);
    ui->hud = hud;
    GameObject* hudPopup = nullptr;
    auto* gameWindow = AddWindow<GameWindow>(w, hud, "GameWindow", &hudPopup);
    gameWindow->m_Popup = &hudPopup->transform();  // the HUD keeps the popup the scene gives it
    gameWindow->ProfileImage = UiObject(w, "ProfileImage", hudPopup)->AddComponent<engine::Image>();

    GameObject* settingsPopup = nullptr;
    auto* settings = AddWindow<SettingWindow>(w, canvas, "SettingWindow", &settingsPopup);
    settings->engBtn = UiObject(w, "EngBtn", settingsPopup);
    settings->arabBtn = UiObject(w, "ArabBtn", settingsPopup);
    settings->engBtnFarmName = UiObject(w, "EngBtnFarmName", settingsPopup);
    settings->arabBtnFarmname = UiObject(w, "ArabBtnFarmname", settingsPopup);

    auto* profile = AddWindow<ProfileWindow>(w, canvas, "ProfileWindow");
    for (int i = 0; i < 6; ++i) profile->playerData.profileImages.push_back("avatar_" + std::to_string(i));

    AddWindow<SpeedUpgradeWindow>(w, canvas, "SpeedUpgradeWindow");
    AddWindow<BarnOrdersWindow>(w, canvas, "BarnOrdersWindow");
    AddWindow<ObjectiveWindow>(w, canvas, "ObjectiveWindow");
    AddWindow<Windows::WelcomeWindow>(w, canvas, "WelcomeWindow");

    GameObject* overlay = UiObject(w, "DepthOverlay", canvas);
    overlay->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.75f);
    overlay->SetActive(false);
    ui->depthOverlay = overlay;

    GameObject* ftue = UiObject(w, "FtueTexts", canvas);
    ftue->AddComponent<engine::Text>()->isRightToLeftText = true;
    auto* ftueLook = ftue->AddComponent<AdjustLocalizedText>();
    ftueLook->englishTextSettings = Look("font_en", 42);
    ftueLook->arabicTextSettings = Look("font_ar", 40);
    ui->ftueTexts = ftueLook;

    GameObject* play = UiObject(w, "MainPlayBTN", canvas);
    play->AddComponent<engine::Image>()->spriteId = "play_button";
    play->AddComponent<engine::Button>();
    ui->mainPlayBTN = play;

    // --- the effect overlay, above every window ---
    GameObject* overlayWindow = UiObject(w, "UIAnimationWindow", canvas);
    overlayWindow->AddComponent<UIAnimationWindow>();
    AddEffect<CoinAnimation>(w, overlayWindow, "CoinAnimation");
    AddEffect<GemAnimation>(w, overlayWindow, "GemAnimation");
    AddEffect<XPAnimation>(w, overlayWindow, "XPAnimation");
    overlayWindow->SetActive(false);

    // --- camera rig ---
    GameObject* rig = w.CreateGameObject("CameraRig");
    rig->transform().set_position(cameraRigPosition);
    auto* follow = rig->AddComponent<CameraFollow>();
    shell.cameraRig = follow;
    GameObject* mainCamera = w.CreateGameObject("Main Camera", &rig->transform());
    mainCamera->tag = "MainCamera";
    auto* cam = mainCamera->AddComponent<engine::Camera>();
    cam->fieldOfView = 30;
    cam->cullingMask = ~(1 << RenderLayers::DepthLayer);
    mainCamera->AddComponent<ZoomInOut>();
    GameObject* depth = w.CreateGameObject("DepthCamera", &rig->transform());
    auto* depthCam = depth->AddComponent<engine::Camera>();
    depthCam->cullingMask = 1 << RenderLayers::DepthLayer;
    depthCam->depth = 1;
    depth->SetActive(false);
    follow->depthCamera = depth;
    AddBurst<CoinsVfx>(w, rig, "CoinsVfx");
    AddBurst<DiamondsVfx>(w, rig, "DiamondsVfx");
    AddBurst<FireworksVfx>(w, rig, "FireworksVfx");
    AddBurst<StarsVfx>(w, rig, "StarsVfx");

    // --- sound ---
    GameObject* soundObject = w.CreateGameObject("SoundManager");
    auto* sound = soundObject->AddComponent<SoundManager>();
    sound->hapticss = soundObject->AddComponent<Example>();
    sound->arabianBGMClip = "arabian_bgm";
    sound->winPopupClip = "win_popup";
    sound->trainClip = "train_arrival";
    sound->orderClip = "order_complete";
    sound->levelUpClip = "level_up";
    sound->bellRing = "bell_ring";
    sound->fenceDestroySound = "fence_destroy";
    sound->btnClip = "button_click";
    sound->popUpOpenClip = "popup_open";
    sound->popUpCloseClip = "popup_close";
    sound->gemAndCoinCollection = "coin_gem_collection";
    sound->m_OneShotSource = AddSource(w, soundObject, "OneShotSource", "", false);
    sound->playerWalkSource = AddSource(w, soundObject, "PlayerWalkSource", "player_walk", true);
    sound->AreaBuySound = AddSource(w, soundObject, "AreaBuySource", "area_buy", true);
    shell.soundManager = sound;
    return shell;
}

GameLocalization* BuildLaunchLocalization(World& w) {
    return w.CreateGameObject("GameLocalization")->AddComponent<GameLocalization>();
}
