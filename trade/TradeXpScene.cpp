#include "trade/TradeXpScene.h"

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "trade/BuyManager.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/EagleBooster.h"
#include "core/AdjustLocalizedText.h"
#include "core/FarmLayout.h"
#include "core/LevelUpWindow.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "trade/LevelCompleteAnim.h"
#include "trade/LevelUpIconsData.h"
#include "trade/UpgradePlayerBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::ChickenUpgradeWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

engine::GameObject* UiObject(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window of the interface canvas, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& world, const std::string& name, engine::GameObject** popupOut) {
    engine::GameObject* go = UiObject(world, name, world.FindPath("Canvas"));
    T* window = go->AddComponent<T>();
    engine::GameObject* popup = UiObject(world, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    if (popupOut) *popupOut = popup;
    go->SetActive(false);
    return window;
}


// A button of the reward screen that calls op on it.
engine::Button* ScreenButton(engine::World& world, const std::string& name, engine::GameObject* parent,
                             LevelCompleteAnim* screen, void (LevelCompleteAnim::*op)()) {
    engine::GameObject* go = UiObject(world, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    engine::Ref<LevelCompleteAnim> ref(screen);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(screen, [ref, op] {
        if (LevelCompleteAnim* s = ref.get()) (s->*op)();
    });
    return button;
}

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
    engine::GameObject* screenObject = UiObject(world, "LevelCompleteAnim", popup);
    auto* screen = screenObject->AddComponent<LevelCompleteAnim>();
    static const std::shared_ptr<engine::AnimatorController> controller = engine::AnimatorController::LoadFile(
        (FarmLayout::DataFolder() / "anim" / "LevelUpScreen.json").string());
    screen->levelCompleteAnim = screenObject->AddComponent<engine::Animator>(controller);
    static const auto icons = std::make_shared<const LevelUpIconsData>(LevelUpIconsData::Load(LevelUpIconsData::DefaultFile()));
    screen->isonsData = icons;

    // The level texts and the claim button stay where earlier saves and scripts find them.
    screen->levelTxt.push_back(UiObject(world, "LevelTxt", screenObject)->AddComponent<engine::Text>());
    ScreenButton(world, "ClaimButton", screenObject, screen, &LevelCompleteAnim::playLevelclose);
    ScreenButton(world, "Claim2xButton", screenObject, screen, &LevelCompleteAnim::PlayAdWithLevelClose);
    screen->completeAnimBtn = &ScreenButton(world, "SkipButton", screenObject, screen, &LevelCompleteAnim::EndAnim)
                                   ->gameObject();

    engine::GameObject* content = UiObject(world, "Content", screenObject);
    screen->animationContainer = content;
    screen->levelTxt.push_back(UiObject(world, "BannerLevelTxt", content)->AddComponent<engine::Text>());
    screen->coinContainer = RewardBox(world, "CoinReward", content, "coin_icon", screen->coinTxt);
    screen->gemContainer = RewardBox(world, "GemReward", content, "gem_icon", screen->gemTxt);
    engine::Ref<engine::Text> unusedXp;
    screen->xpContainer = RewardBox(world, "XpReward", content, "xp_icon", unusedXp);
    engine::GameObject* skin = UiObject(world, "SkinReward", content);
    screen->skinObject = skin;
    screen->skinImage = UiObject(world, "SkinImage", skin)->AddComponent<engine::Image>();
    engine::GameObject* caption = UiObject(world, "SkinText", skin);
    caption->AddComponent<engine::Text>();
    screen->skinText = caption->AddComponent<AdjustLocalizedText>();
    skin->SetActive(false);
    content->SetActive(false);

    const std::string hud = "Canvas/HUD/GameWindow/Popup/";
    for (const char* name : {"StoreBtn", "BarnBtn", "SeasonPassBtn", "InventoryBtn", "ProfileBtn", "SettingBtn",
                             "LeaderboardBtn"})
        if (engine::GameObject* go = world.FindPath(hud + name)) screen->objectToClose.push_back(go);
    screen->freeRvBTN = world.FindPath(hud + "RewardedTokenBtn");
    screen->joyStickk = hub.joyStick;
    levelUp.levelUpFunctions = screen;
}

}  // namespace

void BuildTradeXpScene(engine::World& world, GameManager& hub) {
    engine::GameObject* popup = nullptr;
    auto* levelUp = AddWindow<LevelUpWindow>(world, "LevelUpWindow", &popup);
    BuildRewardScreen(world, hub, *levelUp, popup);
    levelUp->ProfileImage = UiObject(world, "ProfileImage", popup)->AddComponent<engine::Image>();
    engine::GameObject* share = UiObject(world, "ShareButton", popup);
    share->AddComponent<engine::Image>()->spriteId = "share_button";
    engine::Ref<LevelUpWindow> levelUpRef(levelUp);
    share->AddComponent<engine::Button>()->onClick.AddListener(levelUp, [levelUpRef] {
        if (LevelUpWindow* window = levelUpRef.get()) window->OnSharingBtnClick();
    });
    levelUp->screenshotBtn = share;
    AddWindow<ChickenUpgradeWindow>(world, "ChickenUpgradeWindow", nullptr);

    engine::GameObject* playerPad = world.CreateGameObject("UpgradePlayerBooster");
    hub.playerBoosterManager = playerPad->AddComponent<UpgradePlayerBooster>();
    engine::GameObject* eaglePad = world.CreateGameObject("EagleBooster");
    hub.playerBoosterEagleManager = eaglePad->AddComponent<EagleBooster>();
}

