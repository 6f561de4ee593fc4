/*
 * Builds the level-up window with its reward screen, the chicken upgrade window and the two player
 * booster objects, and separately fills the player upgrade window. Widgets are created first and
 * then stored in the fields of the component that drives them, while button clicks go back to that
 * component through a Ref. Some parts are found again by their full path under the canvas, so
 * object names and build order matter: the canvas, the HUD and the reward boxes must exist before
 * they are looked up.
 */
#include "trade/TradeXpScene.h"

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "backend/ProfileWindow.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "core/LocalizeStringEvent.h"
#include "trade/BuyManager.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/EagleBooster.h"
#include "core/AdjustLocalizedText.h"
#include "core/FarmLayout.h"
#include "core/LevelUpWindow.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "trade/LevelCompleteAnim.h"
#include "trade/LevelUpAnimation.h"
#include "trade/LevelUpIconsData.h"
#include "trade/PlayerUpgradeManager.h"
#include "trade/PlayerUpgradeWindow.h"
#include "trade/UpgradePlayerBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::ChickenUpgradeWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// A null parent is allowed and leaves the new object without one.
engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window of the interface canvas, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& world, const std::string& name, engine::GameObject** popupOut) {
    // The canvas must be in the world already. Without it the window is still built, but outside
    // the canvas, and the "Canvas/LevelUpWindow/..." lookups of the reward screen find nothing.
    engine::GameObject* go = UiObject(world, name, world.FindPath("Canvas"));
    T* window = go->AddComponent<T>();
    engine::GameObject* popup = UiObject(world, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    // Handed out for callers that add content to the panel; the chicken upgrade window passes null
    // because nothing is added to it here.
    if (popupOut) *popupOut = popup;
    go->SetActive(false);
    return window;
}


// A button of the reward screen that calls op on it.
engine::Button* ScreenButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                             LevelCompleteAnim* screen, void (LevelCompleteAnim::*op)()) {
    // The name serves twice, as the object's name in path lookups and as the sprite id, so
    // renaming a button also changes its picture.
    engine::GameObject* go = UiObject(world, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    engine::Ref<LevelCompleteAnim> ref(screen);
    auto* button = go->AddComponent<engine::Button>();
    // The click goes through the Ref instead of a raw pointer and does nothing when the Ref yields
    // no screen.
    button->onClick.AddListener(screen, [ref, op] {
        if (LevelCompleteAnim* s = ref.get()) (s->*op)();
    });
    return button;
}

// Returns the box's rect for the screen to hold and passes the amount text out through the last
// parameter. The child's name "Icon" is part of the paths by which the banner sequence finds the
// coin and gem pictures.
engine::RectTransform* RewardBox(engine::World& world, const std::string& name, engine::GameObject* parent,
                                 const std::string& icon, engine::Ref<engine::Text>& amount) {
    engine::GameObject* box = UiObject(world, name, parent);
    UiObject(world, "Icon", box)->AddComponent<engine::Image>()->spriteId = icon;
    amount = UiObject(world, "Amount", box)->AddComponent<engine::Text>();
    return box->GetComponent<engine::RectTransform>();
}

// The reward screen: its content, the reward and skin boxes and its buttons. The HUD parts it
// hides while it shows are the HUD's top buttons, the joystick and the free advertisement button.
void BuildRewardScreen(engine::World& world, GameManager& hub, LevelUpWindow& levelUp, engine::GameObject* popup) {
    // This object's name is part of the lookup paths used further down.
    engine::GameObject* screenObject = UiObject(world, "LevelCompleteAnim", popup);
    auto* screen = screenObject->AddComponent<LevelCompleteAnim>();
    // Static, so the controller file is read on the first build only; later builds share the same
    // controller and do not see changes to the file. The icon data below is kept in the same way.
    static const std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::LoadFile(
        (FarmLayout::DataFolder() / "anim" / "LevelUpScreen.json").string());
    screen->levelCompleteAnim = screenObject->AddComponent<engine::Animator>(controller);
    static const auto icons = std::make_shared<const LevelUpIconsData>(LevelUpIconsData::Load(LevelUpIconsData::DefaultFile()));
    screen->isonsData = icons;

    // The level texts and the claim button stay where earlier saves and scripts find them.
    screen->levelTxt.push_back(UiObject(world, "LevelTxt", screenObject)->AddComponent<engine::Text>());
    // The claim and skip buttons are children of the screen object and not of Content, so hiding
    // Content leaves them untouched.
    ScreenButton(world, "ClaimButton", screenObject, screen, &LevelCompleteAnim::playLevelclose);
    ScreenButton(world, "Claim2xButton", screenObject, screen, &LevelCompleteAnim::PlayAdWithLevelClose);
    screen->completeAnimBtn = &ScreenButton(world, "SkipButton", screenObject, screen, &LevelCompleteAnim::EndAnim)
                                   ->gameObject();

    // Everything put under this object is shown and hidden together through animationContainer.
    engine::GameObject* content = UiObject(world, "Content", screenObject);
    screen->animationContainer = content;
    screen->levelTxt.push_back(UiObject(world, "BannerLevelTxt", content)->AddComponent<engine::Text>());
    screen->coinContainer = RewardBox(world, "CoinReward", content, "coin_icon", screen->coinTxt);
    screen->gemContainer = RewardBox(world, "GemReward", content, "gem_icon", screen->gemTxt);
    // The screen has no field for the experience amount, so a local Ref takes it and the text
    // stays in the box without a value from here.
    engine::Ref<engine::Text> unusedXp;
    screen->xpContainer = RewardBox(world, "XpReward", content, "xp_icon", unusedXp);
    // The skin, area and feature boxes: a picture and a caption each, hidden until a row gives one.
    auto unlockBox = [&](const std::string& kind, engine::Ref<engine::GameObject>& box, engine::Ref<engine::Image>& image,
                         engine::Ref<AdjustLocalizedText>& text) {
        // The kind is the common prefix of the names: "Skin" gives SkinReward holding SkinImage
        // and SkinText. The references write straight into the screen's fields.
        engine::GameObject* go = UiObject(world, kind + "Reward", content);
        box = go;
        image = UiObject(world, kind + "Image", go)->AddComponent<engine::Image>();
        engine::GameObject* caption = UiObject(world, kind + "Text", go);
        caption->AddComponent<engine::Text>();
        text = caption->AddComponent<AdjustLocalizedText>();
        go->SetActive(false);
    };
    unlockBox("Skin", screen->skinObject, screen->skinImage, screen->skinText);
    unlockBox("Area", screen->areaObject, screen->areaImage, screen->areaText);
    unlockBox("Feature", screen->featureObject, screen->featureImage, screen->featureText);

    // The banner sequence: banner, stars and reward icons pop in, then the two claim buttons.
    auto* banner = screenObject->AddComponent<LevelUpAnimation>();
    // As with the buttons, the object's name is also its sprite id.
    auto picture = [&](const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = UiObject(world, name, parent);
        go->AddComponent<engine::Image>()->spriteId = name;
        return go;
    };
    banner->banner = picture("Banner", content);
    banner->star1 = picture("Star1", content);
    banner->star2 = picture("Star2", content);
    banner->star3 = picture("Star3", content);
    banner->cornIcon = picture("CornIcon", content);
    banner->WheetIcon = picture("WheatIcon", content);
    // These four were made above, and the lookup must match their names exactly: a renamed object
    // leaves the field empty with no compile error. The path passes through LevelUpWindow, which
    // AddWindow has already made inactive, so the lookup has to reach inactive objects.
    banner->coinsIcon = world.FindPath("Canvas/LevelUpWindow/Popup/LevelCompleteAnim/Content/CoinReward/Icon");
    banner->gemsIcon = world.FindPath("Canvas/LevelUpWindow/Popup/LevelCompleteAnim/Content/GemReward/Icon");
    banner->claimButton = world.FindPath("Canvas/LevelUpWindow/Popup/LevelCompleteAnim/ClaimButton");
    banner->claim2xButton = world.FindPath("Canvas/LevelUpWindow/Popup/LevelCompleteAnim/Claim2xButton");

    // The screen's own coin and gem bursts fly from the reward boxes to the top of the screen.
    for (const char* prefab : {"LevelUpCoin", "LevelUpGem"}) {
        // Prefabs belong to the world, so a second build in the same world keeps those already
        // registered.
        if (world.HasPrefab(prefab)) continue;
        // One side is made a std::string so that the characters are compared; two plain char
        // pointers would compare addresses.
        const std::string sprite = prefab == std::string("LevelUpCoin") ? "coin_icon" : "gem_icon";
        // The factory runs later, after this function has returned. It may keep the prefab pointer
        // because that points to a string literal, while the sprite name is a local and is
        // therefore captured by copy.
        world.RegisterPrefab(prefab, [prefab, sprite](engine::World& w) {
            engine::GameObject* go = w.CreateGameObject(prefab);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Image>()->spriteId = sprite;
            return go;
        });
    }
    screen->coinPref = "LevelUpCoin";
    screen->gemPref = "LevelUpGem";
    // Empty markers in the screen object's local space that only carry a position.
    auto point = [&](const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = UiObject(world, name, screenObject);
        go->transform().set_localPosition(at);
        return &go->transform();
    };
    // The two flights mirror each other: coins go from x 150 to x -350 and gems from x -150 to x
    // 350, both rising from y 0 to y 850, so their paths cross.
    screen->coinstart = point("CoinStart", {150, 0, 0});
    screen->coinEnd = point("CoinEnd", {-350, 850, 0});
    screen->gemStart = point("GemStart", {-150, 0, 0});
    screen->gemEnd = point("GemEnd", {350, 850, 0});
    // Hidden last, once all of its children are in place.
    content->SetActive(false);

    const std::string hud = "Canvas/HUD/GameWindow/Popup/";
    // A HUD button that is not found is left out, so objectToClose can be shorter than this list
    // but holds no null.
    for (const char* name : {"StoreBtn", "BarnBtn", "SeasonPassBtn", "InventoryBtn", "ProfileBtn", "SettingBtn",
                             "LeaderboardBtn"})
        if (engine::GameObject* go = world.FindPath(hud + name)) screen->objectToClose.push_back(go);
    screen->freeRvBTN = world.FindPath(hud + "RewardedTokenBtn");
    // While a side tutorial waits, the task box makes room for a hint that points to it.
    if (engine::GameObject* hudPopup = world.FindPath("Canvas/HUD/GameWindow/Popup")) {
        engine::GameObject* hint = UiObject(world, "SideTutorialHint", hudPopup);
        hint->AddComponent<engine::Image>()->spriteId = "side_tutorial_hint";
        engine::GameObject* hintText = UiObject(world, "HintText", hint);
        auto* text = hintText->AddComponent<engine::Text>();
        auto* localized = hintText->AddComponent<LocalizeStringEvent>();
        localized->entryKey = "SideTutorialHint";
        // The text is also passed as the listener's owner. An empty line is ignored, so the label
        // keeps what it shows instead of going blank.
        localized->OnUpdateString.Add(text, [text](const std::string& line) {
            if (!line.empty()) text->text = line;
        });
        hint->SetActive(false);
        screen->ftuePopUpForChickenEggTutorial = hint;
        screen->taskPopupForChickenEggTutorial = world.FindPath(hud + "TaskBox");
    }
    screen->joyStickk = hub.joyStick;
    levelUp.levelUpFunctions = screen;
}

// The shared message and the store pages are settings of the deployment, kept beside the scene.
void LoadShareSettings(LevelUpWindow& window) {
    const auto file = FarmLayout::DataFolder() / "scene" / "level_up_share.json";
    std::ifstream in(file);
    // Parsing with exceptions off turns a missing or malformed file into a discarded value, which
    // is not an object. Both cases therefore take the error path below, and the window keeps its
    // present share texts.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError("LevelUpWindow: no share settings in " + file.string() + "; sharing sends no text");
        return;
    }
    // A key that is absent or not a string gives an empty text without a log line, so one bad
    // entry does not affect the other three.
    auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : ""; };
    window.subject = text("subject");
    window.message = text("message");
    window.androidLink = text("androidLink");
    window.iosLink = text("iosLink");
}

}  // namespace

// The level-up window comes first because the reward screen is built into its popup and looks
// parts up by that window's path.
void BuildTradeXpScene(engine::World& world, GameManager& hub) {
    engine::GameObject* popup = nullptr;
    auto* levelUp = AddWindow<LevelUpWindow>(world, "LevelUpWindow", &popup);
    BuildRewardScreen(world, hub, *levelUp, popup);
    levelUp->ProfileImage = UiObject(world, "ProfileImage", popup)->AddComponent<engine::Image>();
    engine::GameObject* share = UiObject(world, "ShareButton", popup);
    share->AddComponent<engine::Image>()->spriteId = "share_button";
    if (auto* rect = share->GetComponent<engine::RectTransform>()) {  // the popup's lower right corner
        rect->anchoredPosition = {380, -700};
        rect->sizeDelta = {140, 140};
    }
    // As with the screen buttons, the click looks the window up through a Ref and is dropped when
    // there is none.
    engine::Ref<LevelUpWindow> levelUpRef(levelUp);
    share->AddComponent<engine::Button>()->onClick.AddListener(levelUp, [levelUpRef] {
        if (LevelUpWindow* window = levelUpRef.get()) window->OnSharingBtnClick();
    });
    levelUp->screenshotBtn = share;
    LoadShareSettings(*levelUp);
    AddWindow<ChickenUpgradeWindow>(world, "ChickenUpgradeWindow", nullptr);

    // Both boosters sit on objects without a parent, outside the canvas, and are reached through
    // the hub's references.
    engine::GameObject* playerPad = world.CreateGameObject("UpgradePlayerBooster");
    hub.playerBoosterManager = playerPad->AddComponent<UpgradePlayerBooster>();
    engine::GameObject* eaglePad = world.CreateGameObject("EagleBooster");
    hub.playerBoosterEagleManager = eaglePad->AddComponent<EagleBooster>();
}

// Splits the work between two owners: the widgets are stored in the upgrade manager's fields,
// while the clicks call the window. The hub's playerUpgradeManager must be set before this runs.
void BuildPlayerUpgradePanel(engine::World& world, PlayerUpgradeWindow& window, GameManager& hub) {
    engine::GameObject* root = &window.gameObject();
    window.playerName = UiObject(world, "PlayerName", root)->AddComponent<engine::Text>();
    window.profileImage = UiObject(world, "ProfileImage", root)->AddComponent<engine::Image>();
    // The window takes its player data from the profile window, which therefore has to exist by
    // now; otherwise playerData is left as it is.
    if (auto* profile = world.FindObjectOfType<Assets::Brimvale::Scripts::UI::ProfileWindow>(true))
        window.playerData = profile->playerData;
    engine::Ref<PlayerUpgradeWindow> ref(&window);
    // Takes the handler as a member pointer, so one lambda serves every button of the window. It
    // returns the object so that the caller can hide it or put a price under it.
    auto button = [&](const std::string& name, engine::GameObject* parent, void (PlayerUpgradeWindow::*op)()) {
        engine::GameObject* go = UiObject(world, name, parent);
        go->AddComponent<engine::Image>()->spriteId = name;
        go->AddComponent<engine::Button>()->onClick.AddListener(&window, [ref, op] {
            if (PlayerUpgradeWindow* w = ref.get()) (w->*op)();
        });
        return go;
    };
    // The members are references to the manager's own fields, so assigning to them in the panel
    // lambda fills the manager directly. The initializer lists below go by position: texts as
    // current, next, max, price, then objects as arrow, buy, ad, maxButton. Two swapped fields of
    // the same type would compile and show up in the wrong place.
    struct Panel {
        engine::Ref<engine::Text>&current, &next, &max, &price;
        engine::Ref<engine::GameObject>&arrow, &buy, &ad, &maxButton;
        engine::Ref<engine::Image>& filler;
    };
    PlayerUpgradeManager* m = hub.playerUpgradeManager.get();
    // The name, picture and player data set above remain, but no panel or button is made.
    if (!m) {
        engine::Debug::LogError("BuildPlayerUpgradePanel: no player upgrade manager; the window has no panels");
        return;
    }
    auto panel = [&](const std::string& name, Panel p, void (PlayerUpgradeWindow::*buy)(),
                     void (PlayerUpgradeWindow::*ad)()) {
        engine::GameObject* go = UiObject(world, name, root);
        p.current = UiObject(world, "CurrentTxt", go)->AddComponent<engine::Text>();
        p.arrow = UiObject(world, "Arrow", go);
        p.next = UiObject(world, "UpgradeTxt", go)->AddComponent<engine::Text>();
        p.buy = button("UpgradeBtn", go, buy);
        // A child of the buy button, so the price disappears whenever that button is hidden. The
        // button must be assigned first.
        p.price = UiObject(world, "PriceTxt", p.buy.get())->AddComponent<engine::Text>();
        p.ad = button("AdBtn", go, ad);
        p.maxButton = UiObject(world, "MaxBtn", go);
        p.max = UiObject(world, "MaxTxt", go)->AddComponent<engine::Text>();
        auto* filler = UiObject(world, "Filler", go)->AddComponent<engine::Image>();
        // A filled image can be drawn in part, which lets it act as a level bar.
        filler->type = engine::ImageType::Filled;
        p.filler = filler;
    };
    panel("SpeedPanel",
          {m->currentSpeedtxt, m->upgradeSpeedtxt, m->maxSpeed, m->speedCoinText, m->speedArrow,
           m->upgradeSpeedButton, m->upgradeSpeedWithAdButton, m->maxSpeedButton, m->speedFiller},
          &PlayerUpgradeWindow::PlayerSpeedUpgrade, &PlayerUpgradeWindow::PlayerSpeedUpgradeWithAd);
    panel("CapacityPanel",
          {m->currentCapacitytxt, m->upgradeCapacitytxt, m->maxCapacity, m->CapacityCoinText, m->stackingArrow,
           m->upgradeCapacityButton, m->upgradeCapacityWithAdButton, m->maxCapacityButton, m->capacityFiller},
          &PlayerUpgradeWindow::PlayerStackCapacityUpgrade, &PlayerUpgradeWindow::PlayerStackCapacityUpgradeWithAd);
    panel("HerdingPanel",
          {m->currentHerdingtxt, m->upgradeHerdingtxt, m->maxHerding, m->HerdingCoinText, m->herdingArrow,
           m->upgradeHerdingButton, m->upgradeHerdingWithAdButton, m->maxHerdingButton, m->herdingFiller},
          &PlayerUpgradeWindow::PlayerHerdingCapacityUpgrade,
          &PlayerUpgradeWindow::PlayerHerdingCapacityUpgradeWithAd);
    // Belongs to the window's root rather than to a panel and starts hidden. Its click runs the
    // free stack capacity upgrade.
    button("FreeUpgradeBtn", root, &PlayerUpgradeWindow::PlayerStackCapacityUpgradeFree)->SetActive(false);
    button("CloseBtn", root, &PlayerUpgradeWindow::CloseUpgradesWindow);
}
