/*
 * Builds the interface in code as a tree of objects and fills in the references between their
 * components. BuildInterfaceShell makes the canvas, windows, effect overlay, camera rig and sound
 * object, and passes the HUD, settings and profile popups to content builders. Those builders use
 * references and lists the caller has filled beforehand, so the order of calls matters.
 * BuildHubOffers is a separate, later step: it looks up finished windows in the world, adds the
 * timers and claim buttons the GameManager drives, and reports each window it can't find. The
 * small helpers create a child, add its components and return the part to be wired.
 */
#include "core/InterfaceShellScene.h"

#include "backend/BackendAccountLinking.h"
#include "backend/Example.h"
#include "backend/LeaderboardWindow.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/FarmLayout.h"
#include "core/FirstWindowAtPlay.h"
#include "core/FreeRVWindow.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/FireworksVfx.h"
#include "core/GameLocalization.h"
#include "core/GameWindow.h"
#include "core/LocalizeStringEvent.h"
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
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "goals/AchievementWindow.h"
#include "goals/MissionsWindow.h"
#include "goals/SeasonPassWindow.h"
#include "goals/UIHoleController.h"
#include "trade/BarnOrdersWindow.h"
#include "trade/InventoryWindow.h"
#include "trade/StoreWindow.h"
#include "trade/UpgradeWindow.h"
#include "trade/SpeedUpgradeWindow.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;
using engine::World;

namespace {

// The parent is dereferenced, so it must not be null; the canvas, which has no parent, is
// therefore created by hand. The RectTransform goes on before the callers add an image, text or
// button.
GameObject* UiObject(World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window object, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(World& w, GameObject* parent, const std::string& name, GameObject** popupOut = nullptr) {
    // T must be a component type. The pointer returned is the component, not the object, so
    // callers reach the object through gameObject().
    GameObject* go = UiObject(w, name, parent);
    T* window = go->AddComponent<T>();
    // The popup has to be the first child created: PopupOf later finds it as child 0, so anything
    // added to the window before it would be taken for the popup.
    GameObject* popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    if (popupOut) *popupOut = popup;
    // Only the window object is switched off. The popup keeps its own active flag, so activating
    // the window is enough to show both.
    go->SetActive(false);
    return window;
}

// T needs a vfx member that can take a UIParticle. The particles sit on a child, so switching the
// effect's object off hides them with it, and T can be told apart from its visual.
template <class T>
T* AddEffect(World& w, GameObject* parent, const std::string& name) {
    GameObject* go = UiObject(w, name, parent);
    T* effect = go->AddComponent<T>();
    GameObject* vfx = UiObject(w, "Vfx", go);
    effect->vfx = vfx->AddComponent<UIParticle>();
    go->SetActive(false);
    return effect;
}

// Uses a plain world object instead of UiObject, because bursts hang under the camera rig and not
// under the canvas. Nothing is returned, so no field set up here refers to a burst.
template <class T>
void AddBurst(World& w, GameObject* rig, const std::string& name) {
    GameObject* go = w.CreateGameObject(name, &rig->transform());
    go->AddComponent<T>();
    go->SetActive(false);
}

// Sets just the font and size; the other TextSettings fields keep their defaults.
TextSettings Look(const std::string& font, float size) {
    TextSettings s;
    s.font = font;
    s.fontSize = size;
    return s;
}

// Each source gets its own child object, so one parent can carry several with different clips and
// loop flags. All of them go to the SFX mixer group, so a source for another group can't be made
// with this helper as it stands.
engine::AudioSource* AddSource(World& w, GameObject* parent, const std::string& name, const std::string& clip,
                               bool loop) {
    auto* s = w.CreateGameObject(name, &parent->transform())->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->loop = loop;
    s->outputAudioMixerGroup = "SFX";
    return s;
}


// An interface animator with the one bool "animate".
std::shared_ptr<engine::AnimatorController> AnimateController() {
    // A new controller is made on each call, so the store button and the season pass button don't
    // share one.
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "HudButton";
    engine::AnimatorParameter animate;
    animate.name = "animate";
    animate.type = engine::AnimatorParameterType::Bool;
    // push_back copies the parameter, so its name and type must be set before this line; the same
    // holds for the state and the layer below.
    c->parameters.push_back(animate);
    engine::AnimatorLayer layer;
    layer.name = "Base";
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    layer.states.push_back(idle);
    c->layers.push_back(layer);
    // Validation comes last, when the parameter, the state and the layer are all in place.
    c->Validate();
    return c;
}

// Sets the right-to-left flag on the text whatever language the string is in. A Text component
// added without this helper has to set the flag itself, as FtueTexts does.
engine::Text* AddText(World& w, const std::string& name, GameObject* parent, const std::string& text = "") {
    auto* t = UiObject(w, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    t->isRightToLeftText = true;
    return t;
}

// Puts a Text and its AdjustLocalizedText on one object and returns the latter. The two looks
// differ in font and size: 32 for English, 30 for Arabic. The text starts without content, unlike
// AddTableText, which binds a table key.
AdjustLocalizedText* AddLocalizedText(World& w, const std::string& name, GameObject* parent) {
    engine::Text* t = AddText(w, name, parent);
    auto* look = t->gameObject().AddComponent<AdjustLocalizedText>();
    look->englishTextSettings = Look("font_en", 32);
    look->arabicTextSettings = Look("font_ar", 30);
    return look;
}

// The image keeps its default type; callers that want a progress bar switch it to Filled
// afterwards.
engine::Image* AddImage(World& w, const std::string& name, GameObject* parent, const std::string& sprite) {
    auto* image = UiObject(w, name, parent)->AddComponent<engine::Image>();
    image->spriteId = sprite;
    return image;
}

// A HUD button that runs one of the HUD's operations.
engine::Button* AddHudButton(World& w, const std::string& name, GameObject* parent, GameWindow* hud,
                             void (GameWindow::*action)()) {
    // The name serves as both object name and sprite id, so renaming a button here also changes
    // the picture it asks for.
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    // A null action is allowed and leaves the button without a listener, as for the water, harvest
    // and pick buttons. Otherwise the click calls the member function on the captured hud pointer.
    if (action) button->onClick.AddListener(hud, [hud, action] { (hud->*action)(); });
    return button;
}

// The HUD's content: stack panel, crop buttons, badges and window buttons, eagle timer, shop
// tutorial, task box and title card, and the world points the area finder pans to.
void BuildHud(World& w, GameObject* popup, GameWindow* hud) {
    // The farm name is shown in two places, hence a list. The second text hangs under
    // ProfileImage, which the caller must have set before BuildHud runs.
    hud->farmNameText.push_back(AddText(w, "FarmNameText", popup));
    hud->farmNameText.push_back(AddText(w, "FarmNameTextProfile", &hud->ProfileImage->gameObject()));

    // Collects the buttons made through the lambda below; the list becomes hud->blockers further
    // down. Making a button with the lambda instead of AddHudButton is what puts it on that list.
    std::vector<engine::Ref<engine::Button>> buttons;
    auto button = [&](const std::string& name, void (GameWindow::*action)()) {
        engine::Button* b = AddHudButton(w, name, popup, hud, action);
        buttons.emplace_back(b);
        return b;
    };
    GameObject* missionBtn = &button("MissionBtn", &GameWindow::OnPressingMissionBtn)->gameObject();
    GameObject* missionBadge = UiObject(w, "MissionBadge", missionBtn);
    hud->missonCompletedCount = AddText(w, "Count", missionBadge);
    missionBadge->SetActive(false);

    GameObject* achievementBtn = &button("AchievementBtn", &GameWindow::OnPressingAchievementBtn)->gameObject();
    GameObject* achievementDot = UiObject(w, "AchievementRedDot", achievementBtn);
    // The dot is the parent of the count, so hiding the dot hides the number too, and the count
    // can be updated while the dot is off.
    hud->achievementsCountRedDot = achievementDot;
    hud->achievementCompletedCount = AddText(w, "Count", achievementDot);
    achievementDot->SetActive(false);

    button("InventoryBtn", &GameWindow::OpenInventoryWindow);
    button("ProfileBtn", &GameWindow::OpenProfileWindow);
    // Made with AddHudButton directly, so the store button stays out of the blockers list. The
    // shop tutorial below would otherwise count its own button among them.
    engine::Button* store = AddHudButton(w, "StoreBtn", popup, hud, &GameWindow::OpenStore);
    hud->storeBtnAnim = store->gameObject().AddComponent<engine::Animator>(AnimateController());
    GameObject* storeDot = UiObject(w, "StoreRedDot", &store->gameObject());
    storeDot->SetActive(false);
    hud->storeRedDot = storeDot;
    // Keeps the button's rectangle, not the button; UiObject has already added the RectTransform
    // that is fetched here.
    hud->shop = store->gameObject().GetComponent<engine::RectTransform>();
    button("BarnBtn", &GameWindow::OpenBarn);
    engine::Button* pass = button("SeasonPassBtn", &GameWindow::OpenSeasonPassWindow);
    hud->seasonPassBtnAnim = pass->gameObject().AddComponent<engine::Animator>(AnimateController());
    GameObject* passDot = UiObject(w, "RamadanRedDot", &pass->gameObject());
    passDot->SetActive(false);
    hud->ramadanRedDot = passDot;
    button("SettingBtn", &GameWindow::OpenSettingWindow);
    button("LeaderboardBtn", &GameWindow::OnPressingLeaderboardBtn);
    hud->rewardedTokenBtn = button("RewardedTokenBtn", &GameWindow::OnPressingRewardedTokenBtn);

    // --- crop action buttons (shown by the crop triggers, at most one) ---
    GameObject* seed = UiObject(w, "SeedBtn", popup);
    // Built by hand because the image itself must be kept: its sprite depends on the crop and is
    // left unset, with the candidates listed in seedingSprites below.
    hud->seedingImage = seed->AddComponent<engine::Image>();
    seed->AddComponent<engine::Button>();
    hud->seedBtn = seed;
    // These three pass no action, so a click does nothing until a listener is added elsewhere.
    hud->waterBtn = &AddHudButton(w, "WaterBtn", popup, hud, nullptr)->gameObject();
    hud->harvestBtn = &AddHudButton(w, "HarvestBtn", popup, hud, nullptr)->gameObject();
    hud->pickBtn = &AddHudButton(w, "PickBtn", popup, hud, nullptr)->gameObject();
    for (auto* b : {hud->seedBtn.get(), hud->waterBtn.get(), hud->harvestBtn.get(), hud->pickBtn.get()})
        b->SetActive(false);
    // The order is corn, wheat, cabbage, watermelon, tomato, the same as the crop points at the
    // end of this function. The strings are ids, so their spelling has to stay as it is.
    hud->seedingSprites = {"seed_corn", "seed_wheat", "seed_cabage", "seed_waterMelon", "seed_tomato"};

    // --- carried-stack panel: a row for every kind a carrier can hold ---
    GameObject* panel = UiObject(w, "StackingUi", popup);
    panel->AddComponent<engine::Image>()->spriteId = "stack_icon";
    hud->stackingUi = panel;
    hud->fillerStack = AddImage(w, "FillerStack", panel, "stack_fill");
    // A Filled image can be drawn in part, which lets it work as a bar; the eagle and task bars
    // below are set up the same way.
    hud->fillerStack->type = engine::ImageType::Filled;
    hud->totalCountText = AddText(w, "TotalCountText", panel);
    GameObject* full = UiObject(w, "MaxOnStack", panel);
    full->SetActive(false);
    hud->maxOnStack = full;
    hud->otherNumbers = UiObject(w, "OtherNumbers", panel);
    // The cast relies on ItemType values running from 0 to kItemTypeCount - 1 without gaps. A new
    // kind inside that range gets a row with no change here.
    for (int i = 0; i < kItemTypeCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        // The empty kind and the two coin kinds get no row, so a search of uiEntries for one of
        // them finds nothing.
        if (type == ItemType::none || type == ItemType::coin || type == ItemType::coin2) continue;
        // The name lookup is dereferenced unchecked, so every kind that gets past the filter needs
        // a JSON name. A kind named x gives the row Row_x with the sprite item_x.
        const std::string name(*JsonEnumNames(type).Name(type));
        GameObject* row = UiObject(w, "Row_" + name, panel);
        row->AddComponent<engine::Image>()->spriteId = "item_" + name;
        AddText(w, "Count", row);
        // Rows are hidden one by one and the panel as a whole below, so a row shows up only when
        // both it and the panel are switched on.
        row->SetActive(false);
        hud->uiEntries.push_back({type, row});
    }
    panel->SetActive(false);

    // --- eagle booster ---
    GameObject* eagle = UiObject(w, "EagleIcon", popup);
    eagle->AddComponent<engine::Image>()->spriteId = "eagle_icon";
    hud->eagleTimerFillBar = AddImage(w, "EagleTimerFillBar", eagle, "eagle_bar");
    hud->eagleTimerFillBar->type = engine::ImageType::Filled;
    hud->eagleRemainingTime = AddText(w, "EagleRemainingTime", eagle);
    // The bar and the remaining time are children of the icon, so this one switch hides the whole
    // booster display.
    eagle->SetActive(false);
    hud->eagleIcon = eagle;

    // --- shop tutorial ---
    GameObject* hole = UiObject(w, "OverLayObject", popup);
    engine::Image* holeImage = hole->AddComponent<engine::Image>();
    // Black at three quarters opacity: the HUD beneath stays faintly visible. The same colour is
    // used for the DepthOverlay.
    holeImage->color = engine::Color(0, 0, 0, 0.75f);
    hud->OverLayObject = hole->AddComponent<UIHoleController>();
    // The controller works on the image of its own object, so the image has to be added before
    // this assignment.
    hud->OverLayObject->holeMaterial = holeImage;
    hole->SetActive(false);
    // Created after the overlay and on the same parent, so the hand is the later sibling of the
    // two.
    GameObject* hand = &AddImage(w, "HandPointer", popup, "hand_pointer")->gameObject();
    hand->SetActive(false);
    hud->handPointer = hand;
    // Holds the nine buttons made with the lambda. The store, crop and task box buttons are not
    // among them, because they were built without it.
    hud->blockers = buttons;

    // --- task box and title card ---
    GameObject* box = UiObject(w, "TaskBox", popup);
    box->AddComponent<engine::Image>()->spriteId = "task_box";
    hud->taskBox = box;
    hud->taskDescriptionText = AddLocalizedText(w, "TaskDescriptionText", box);
    // Bar and counter share this parent, so they can be hidden together while the task description
    // stays.
    GameObject* fillerArea = UiObject(w, "FillerArea", box);
    hud->fillerArea = fillerArea;
    hud->taskFiller = AddImage(w, "TaskFiller", fillerArea, "task_fill");
    hud->taskFiller->type = engine::ImageType::Filled;
    hud->taskCounterText = AddText(w, "TaskCounterText", fillerArea);
    // This button and the next go on the task box, so they disappear with it.
    AddHudButton(w, "FindAreaBtn", box, hud, &GameWindow::ShowArea);
    AddHudButton(w, "ShowMeBtn", box, hud, &GameWindow::ShowTutorialArea);

    GameObject* title = UiObject(w, "TitleObject", popup);
    hud->titleObject = title;
    GameObject* rest = UiObject(w, "DummyTitlePos", title);
    // Marks the card's resting place. It is a sibling of the card, not its child, so it stays put
    // when the card is moved; both start at (0, 400, 0), and a change to one position needs the
    // same change to the other.
    rest->transform().set_localPosition({0, 400, 0});
    hud->dummyTitlePos = &rest->transform();
    hud->taskSystemBg = AddImage(w, "TaskSystemBg", title, "title_card");
    hud->taskSystemBg->transform().set_localPosition({0, 400, 0});
    // Title and tick are children of the card, so they move along with it.
    hud->titleText = AddLocalizedText(w, "TitleText", &hud->taskSystemBg->gameObject());
    hud->tickImage = AddImage(w, "TickImage", &hud->taskSystemBg->gameObject(), "tick_pending");
    // In both lists entry 0 is the pending look and entry 1 the finished one. The images above
    // start with the entry 0 sprites, so the lists and the starting sprites must be changed
    // together.
    hud->taskSystemBgSprite = {"title_card", "title_card_done"};
    hud->taskSystemtickSprite = {"tick_pending", "tick_done"};
    title->SetActive(false);

    // --- world: the avatar zone and the places the area finder pans to ---
    const FarmLayout layout = FarmLayout::Load();
    GameObject* zone = w.CreateGameObject("PlayerProfileZoneSprite");
    // The zone is optional in the layout: without an entry the object stays where it was created.
    // The points below are placed without such a check.
    if (layout.Has("playerProfileZone")) layout.Place(*zone, "playerProfileZone");
    hud->zoneSprite = zone->AddComponent<engine::SpriteRenderer>();
    // Uses one string as object name and layout key, so the names below have to match the entries
    // of the farm layout exactly.
    auto point = [&](const char* name) -> engine::Transform* {
        GameObject* go = w.CreateGameObject(name);
        layout.Place(*go, name);
        return &go->transform();
    };
    hud->dropBottleForCheseTransform = point("CheeseMachineInput");
    hud->dropoliveForOilTransform = point("OliveOilPressInput");
    hud->droptomatoForKetchupTransform = point("KetchupMachineInput");
    hud->dropwheatForFlourTransform = point("FlourMillInput");
    hud->packDatesTransform = point("DatePackingMachine");
    hud->cornCropTransform = point("CornField");
    hud->wheatCropTransform = point("WheatField");
    hud->cabageCropTransform = point("CabageField");
    hud->waterMelonCropTransform = point("WaterMelonField");
    hud->tomatoCropTransform = point("TomatoField");
}

// A text that follows the string table by itself: it is set again after every language switch.
engine::Text* AddTableText(World& w, const std::string& name, GameObject* parent, const std::string& key) {
    // The key doubles as the first text, so the label shows something readable before the table
    // has delivered a string.
    engine::Text* t = AddText(w, name, parent, key);
    auto* localized = t->gameObject().AddComponent<LocalizeStringEvent>();
    localized->entryKey = key;
    localized->OnUpdateString.Add(t, [t](const std::string& text) {
        // An empty result is ignored and the last text stays. If nothing is found for "Settings",
        // for example, the label goes on showing the word Settings.
        if (!text.empty()) t->text = text;
    });
    return t;
}

// T is deduced from both the window and the action, so the method has to be written as a member of
// exactly the window's type. Unlike AddHudButton this takes no null action, since the callback
// calls it unchecked. A label is added only when a key is given.
template <class T>
GameObject* AddWindowButton(World& w, const std::string& name, GameObject* parent, T* window, void (T::*action)(),
                            const std::string& labelKey = "") {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    go->AddComponent<engine::Button>()->onClick.AddListener(window, [window, action] { (window->*action)(); });
    if (!labelKey.empty()) AddTableText(w, "Label", go, labelKey);
    return go;
}

// One switch of the settings window with its label and its "off" overlay.
engine::Toggle* AddSettingSwitch(World& w, const std::string& name, GameObject* parent, const std::string& labelKey,
                                 SettingWindow* settings, void (SettingWindow::*apply)(), engine::Ref<engine::Image>& overlay) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = "switch";
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Sets the starting state without raising onValueChanged, so that building the window doesn't
    // count as the player flipping the switch.
    toggle->SetIsOnWithoutNotify(true);
    // The new value is dropped, so the apply method gets no argument and has to find out the
    // switch's state by itself.
    toggle->onValueChanged.AddListener(settings, [settings, apply](bool) { (settings->*apply)(); });
    AddTableText(w, "Label", go, labelKey);
    // The overlay parameter is a reference to a field of the settings window, so this assignment
    // fills that field directly.
    overlay = AddImage(w, "OffOverlay", go, "switch_off");
    // Alpha 0 makes the overlay invisible, which matches the switch starting in the on position.
    overlay->color = engine::Color(1, 1, 1, 0);
    return toggle;
}

// The settings window's content below its language markers: the language arrows, the three
// switches, the rate-us panel, the community and support links, the account and the version.
void BuildSettingsContent(World& w, GameObject* popup, SettingWindow* settings) {
    // The four language markers serve as parents here, so the caller has to create them before
    // this function runs.
    AddTableText(w, "EnglishText", settings->engBtn.get(), "English");
    AddTableText(w, "EnglishText", settings->engBtnFarmName.get(), "English");
    AddTableText(w, "ArabicText", settings->arabBtn.get(), "Arabic");
    AddTableText(w, "ArabicText", settings->arabBtnFarmname.get(), "Arabic");

    GameObject* language = UiObject(w, "Language", popup);
    AddTableText(w, "LanguageText", language, "Language");
    GameObject* previous = UiObject(w, "LanguagePrevBtn", language);
    previous->AddComponent<engine::Image>()->spriteId = "arrow_left";
    // The arrows pass a step, -1 or 1, not a language. Both use lambdas because AddWindowButton
    // takes only methods without arguments.
    previous->AddComponent<engine::Button>()->onClick.AddListener(settings, [settings] { settings->SwitchLanguage(-1); });
    GameObject* next = UiObject(w, "LanguageNextBtn", language);
    next->AddComponent<engine::Image>()->spriteId = "arrow_right";
    next->AddComponent<engine::Button>()->onClick.AddListener(settings, [settings] { settings->SwitchLanguage(1); });
    // Pairs each language with its flag sprite, English at index 0 and Arabic at index 1; a
    // further language needs its own pair.
    settings->languages = {{SettingWindow::Languages::english, "flag_en"}, {SettingWindow::Languages::arabic, "flag_ar"}};

    // The last argument hands over the field for the off overlay, so each switch must be given its
    // own image field, or two switches would share one overlay reference.
    settings->soundToggle =
        AddSettingSwitch(w, "SoundToggle", popup, "Sound", settings, &SettingWindow::ToggleSound, settings->soundimage);
    settings->musicToggle =
        AddSettingSwitch(w, "MusicToggle", popup, "Music", settings, &SettingWindow::ToggleMusic, settings->musicimage);
    settings->vibrateToggle = AddSettingSwitch(w, "VibrateToggle", popup, "Vibration", settings,
                                               &SettingWindow::ToggleVibration, settings->vibrateimage);

    GameObject* rate = UiObject(w, "RateUsPanel", popup);
    AddTableText(w, "RateUsText", rate, "Rate us");
    GameObject* later = UiObject(w, "NotNowBtn", rate);
    later->AddComponent<engine::Image>()->spriteId = "NotNowBtn";
    // Closing needs nothing from the settings window, so the listener is registered with the panel
    // itself and merely switches it off.
    later->AddComponent<engine::Button>()->onClick.AddListener(rate, [rate] { rate->SetActive(false); });
    rate->SetActive(false);
    settings->rateUs = rate;
    AddWindowButton(w, "RateUsBtn", popup, settings, &SettingWindow::OpenRateUs, "Rate us");
    AddWindowButton(w, "CommunityBtn", popup, settings, &SettingWindow::JoinDiscord, "Join the community");
    AddWindowButton(w, "SupportBtn", popup, settings, &SettingWindow::OpenCustomerSupport, "Support");
    // The account: the way to secure the progress, the badge of the linked identity and the link
    // buttons, which lead to the account window as well (past the terminal's nine digits).
    AddWindowButton(w, "SaveProgressBtn", popup, settings, &SettingWindow::SaveProgressButton, "Save your progress");
    GameObject* account = UiObject(w, "Account", popup);
    settings->facebookLinked = UiObject(w, "FacebookLinked", account);
    settings->emailLinked = UiObject(w, "EmailLinked", account);
    settings->appleLinked = UiObject(w, "AppleLinked", account);
    // Runs after all three fields are set, as it goes through them to label and hide the badges.
    for (GameObject* badge : {settings->facebookLinked.get(), settings->emailLinked.get(), settings->appleLinked.get()}) {
        AddTableText(w, "LinkedText", badge, "Linked");
        badge->SetActive(false);
    }
    settings->facebookBtn = AddWindowButton(w, "FacebookBtn", account, settings, &SettingWindow::SaveProgressButton);
    settings->emailBtn = AddWindowButton(w, "EmailBtn", account, settings, &SettingWindow::SaveProgressButton);
    settings->appleBtn = AddWindowButton(w, "AppleBtn", account, settings, &SettingWindow::SaveProgressButton);
    settings->deleteAccount = UiObject(w, "DeleteAccount", account);
    settings->deleteAccount->SetActive(false);

    settings->versionCode = AddText(w, "VersionCode", popup);
    AddWindowButton(w, "CloseBtn", popup, settings, &SettingWindow::CloseSettingWindow);
}

// The profile window's two panels: the characters with their skins, level, name and avatar; and
// the choice of avatar pictures.
void BuildProfileContent(World& w, GameObject* popup, ProfileWindow* profile) {
    AddTableText(w, "TitleText", popup, "Profile");
    // These are prefixes of sprite ids, while titles holds the words on display. The capital in
    // Amir belongs to the id: its first skin is Amir_skin0, whereas the others begin in lower
    // case.
    const char* names[] = {"hadi", "hind", "Amir"};
    const char* titles[] = {"Hadi", "Hind", "Amir"};
    for (int c = 0; c < 3; ++c) {
        ProfileWindow::Details details;
        for (int k = 0; k < 3; ++k) {
            // For c = 0 and k = 1 this gives the icon hadi_skin1_icon and the large picture
            // hadi_skin1. Position k in both lists is the skin number.
            details.SkinIcons.push_back(std::string(names[c]) + "_skin" + std::to_string(k) + "_icon");
            details.mainSpriteSkin.push_back(std::string(names[c]) + "_skin" + std::to_string(k));
        }
        details.playerTitle = titles[c];
        // The position in this list is the character number c. The buttons and the selection
        // markers below use the same number, so the three have to keep one order.
        profile->playerDataToDisplay.push_back(details);
    }

    GameObject* first = UiObject(w, "ProfileFirstPopUp", popup);
    profile->ProfileFirstPopUp = first;
    GameObject* characters = UiObject(w, "Characters", first);
    for (int c = 0; c < 3; ++c) {
        GameObject* button = UiObject(w, std::string(titles[c]) + "Btn", characters);
        button->AddComponent<engine::Image>()->spriteId = std::string(names[c]) + "_icon";
        // c is captured by value, so each button keeps its own number after the loop has moved on.
        button->AddComponent<engine::Button>()->onClick.AddListener(profile, [profile, c] { profile->SetDetailsOnPanel(c); });
        AddText(w, "Name", button, titles[c]);
        GameObject* marker = UiObject(w, "Selected", button);
        marker->SetActive(false);
        profile->playerSelectedState.emplace_back(marker);
        // The third character's button is also kept by itself, so it can be treated apart from the
        // other two.
        if (c == 2) profile->amirIcon = button;
    }
    GameObject* soon = UiObject(w, "CommingSoonIcon", characters);
    soon->SetActive(false);
    profile->commingSoonIcon = soon;

    // Picture and name start on character 0 with skin 0, in line with the first entries of the
    // lists above.
    profile->mainImage = AddImage(w, "MainImage", first, "hadi_skin0");
    profile->mainText = AddText(w, "MainText", first, "Hadi");
    GameObject* skins = UiObject(w, "Skins", first);
    for (int k = 0; k < 3; ++k) {
        GameObject* button = UiObject(w, "Skin" + std::to_string(k) + "Btn", skins);
        // The image gets no sprite here, because the icon depends on the chosen character;
        // skinsImages keeps the images in order of skin number.
        profile->skinsImages.emplace_back(button->AddComponent<engine::Image>());
        button->AddComponent<engine::Button>()->onClick.AddListener(profile, [profile, k] { profile->SelectSkin(k); });
        GameObject* marker = UiObject(w, "Selected", button);
        marker->SetActive(false);
        profile->skinSelectedState.emplace_back(marker);
        if (k > 0) {
            // Skin 0 has no lock. The conditional picks the field itself, not a copy, so k = 1
            // fills skin1Lock and k = 2 fills skin2Lock; a fourth skin would overwrite skin2Lock.
            GameObject* lock = &AddImage(w, "skin" + std::to_string(k) + "Lock", button, "lock")->gameObject();
            (k == 1 ? profile->skin1Lock : profile->skin2Lock) = lock;
        }
    }
    profile->skinDescription = AddLocalizedText(w, "SkinDescription", first);
    // Description and select button both start hidden, so whatever shows a skin's details has to
    // switch them on.
    profile->skinDescription->gameObject().SetActive(false);
    profile->selectButtton = AddWindowButton(w, "SelectBtn", first, profile, &ProfileWindow::SelectPlayer, "Select");
    profile->selectButtton->SetActive(false);
    for (int i = 0; i < 3; ++i) profile->clothsObjects.emplace_back(UiObject(w, "Cloth" + std::to_string(i), first));

    profile->levelText = AddText(w, "LevelText", first);
    GameObject* name = UiObject(w, "NameField", first);
    // The text and the input field share one object, so the Text is added directly instead of
    // through AddText, which would create a child.
    name->AddComponent<engine::Text>();
    auto* input = name->AddComponent<engine::InputField>();
    // The entered string is ignored, so SaveName has to read the name from elsewhere; NameField is
    // set right after for such access.
    input->onEndEdit.AddListener(profile, [profile](const std::string&) { profile->SaveName(); });
    profile->NameField = input;
    profile->mainImageFirstPopUp = AddImage(w, "AvatarImage", first, "avatar_0");
    AddWindowButton(w, "ChangePictureBtn", first, profile, &ProfileWindow::OpenSecondPopUp, "Change picture");
    AddWindowButton(w, "EditFarmNameBtn", first, profile, &ProfileWindow::EditFarmName, "Edit farm name");

    GameObject* second = UiObject(w, "ProfileSecondPopUp", popup);
    profile->ProfileSecondPopUp = second;
    profile->mainImageSecondPopUp = AddImage(w, "AvatarImage", second, "avatar_0");
    // Makes one button per entry, so profileImages must be filled before this function is called;
    // an empty list gives no pictures. With the six entries set by the caller, Picture0Btn to
    // Picture5Btn show avatar_0 to avatar_5.
    for (int i = 0; i < static_cast<int>(profile->playerData.profileImages.size()); ++i) {
        GameObject* button = UiObject(w, "Picture" + std::to_string(i) + "Btn", second);
        button->AddComponent<engine::Image>()->spriteId = profile->playerData.profileImages[static_cast<size_t>(i)];
        button->AddComponent<engine::Button>()->onClick.AddListener(profile, [profile, i] { profile->SelectImage(i); });
    }
    AddWindowButton(w, "PicturesDoneBtn", second, profile, &ProfileWindow::OpenFirstPopUp);
    // Only the second panel is hidden, so the window opens on the characters.
    second->SetActive(false);

    AddWindowButton(w, "CloseBtn", popup, profile, &ProfileWindow::CloseProfileWindow);
}

// The first child of a window: the popup its contents go in.
GameObject* PopupOf(engine::Component* window) {
    // Accepts a failed lookup and returns null for it, as well as for a window without children. A
    // non-null result therefore proves that the window exists too, which lets callers use the
    // window after testing just the popup.
    if (!window) return nullptr;
    engine::Transform& t = window->gameObject().transform();
    return t.childCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr;
}

// The counterpart of AddHudButton for GameManager methods. The callback holds the hub by
// reference, and a null action leaves the button without a listener.
engine::Button* AddHubButton(World& w, const std::string& name, GameObject* parent, GameManager& hub,
                             void (GameManager::*action)()) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    if (action) button->onClick.AddListener(&hub, [&hub, action] { (hub.*action)(); });
    return button;
}

// One daily claim of the store: the countdown holder, the free label and the two claim buttons
// (the grey one only shows that the claim is not due).
void AddDailyClaim(World& w, GameObject* popup, GameManager& hub, const std::string& what,
                   engine::Ref<GameObject>& time, engine::Ref<engine::Text>& timer, engine::Ref<GameObject>& free,
                   engine::Ref<GameObject>& grey, engine::Ref<GameObject>& green, void (GameManager::*claim)()) {
    // The Ref parameters are the hub's own fields, so one function serves both coins and gems.
    // With what = "Coins" the objects are DailyCoins, TimeCoins, CoinsTimer, FreeCoins,
    // ClaimGreyCoins and ClaimGreenCoins.
    GameObject* offer = UiObject(w, "Daily" + what, popup);
    time = UiObject(w, "Time" + what, offer);
    // The timer hangs under the holder assigned on the line above, so these two lines can't change
    // places. Hiding the holder hides the countdown with it.
    timer = AddText(w, what + "Timer", time.get());
    free = &AddLocalizedText(w, "Free" + what, offer)->gameObject();
    engine::Button* greyButton = AddHubButton(w, "ClaimGrey" + what, offer, hub, nullptr);
    // The grey button has neither an action nor interaction, so a claim can be made only with the
    // green one.
    greyButton->interactable = false;
    grey = &greyButton->gameObject();
    green = &AddHubButton(w, "ClaimGreen" + what, offer, hub, claim)->gameObject();
    // Until the first frame in the store decides, the claim shows as due.
    time->SetActive(false);
    grey->SetActive(false);
}

}  // namespace

// Call it after the windows have been built. The three parts are independent: if one window isn't
// found, its hub fields stay as they were, the gap is reported and the next part still runs.
void BuildHubOffers(World& w, GameManager& hub) {
    // Beside the HUD window rather than in it: the HUD window's own buttons keep their order.
    auto* hudWindow = w.FindObjectOfType<GameWindow>(true);
    // The parent of GameWindow is the HUD object. A missing window and a window without a parent
    // both end up as null and take the same reporting branch.
    engine::Transform* hudRoot = hudWindow ? hudWindow->transform().parent() : nullptr;
    if (hudRoot) {
        // As a sibling of GameWindow, this group keeps its own visibility: switching the window
        // off doesn't hide the offers, but switching the HUD object off does.
        GameObject* offers = UiObject(w, "HudOffers", &hudRoot->gameObject());
        GameObject* gift = &AddHubButton(w, "FreeGiftBtn", offers, hub, &GameManager::openFreeRVPopUP)->gameObject();
        hub.freeRvTimer = AddText(w, "FreeRvTimer", gift);
        GameObject* spin = &AddImage(w, "SpinBtn", offers, "spin_wheel")->gameObject();
        hub.spinTimer = AddText(w, "SpinTimer", spin);
    } else {
        MissingReference("GameManager.freeRvTimer (the HUD)");
    }

    auto* store = w.FindObjectOfType<StoreWindow>(true);
    if (GameObject* popup = PopupOf(store)) {
        // The hub gets the window's outer object, the one that is switched on and off, while the
        // content goes in the popup. The same split is used for freeRvPopUp below.
        hub.store = &store->gameObject();
        hub.specialEndsInTimer = AddText(w, "SpecialEndsInTimer", popup);
        AddDailyClaim(w, popup, hub, "Coins", hub.timeCoins, hub.CoinsTimer, hub.freeCoins, hub.claimGreyCoins,
                      hub.claimGreenCoins, &GameManager::ClaimDailyCoins);
        AddDailyClaim(w, popup, hub, "Gems", hub.timeGems, hub.gemsTimer, hub.freeGems, hub.claimGreyGems,
                      hub.claimGreenGems, &GameManager::ClaimDailyGems);
    } else {
        MissingReference("GameManager.store");
    }

    // BuildInterfaceShell doesn't create this window, so it must be put into the world separately
    // before this call, or the else branch reports it.
    auto* gifts = w.FindObjectOfType<FreeRVWindow>(true);
    if (GameObject* popup = PopupOf(gifts)) {
        hub.freeRvPopUp = &gifts->gameObject();
        hub.freeRVPopupTimer = AddText(w, "FreeRVPopupTimer", popup);
        AddHubButton(w, "WatchAdBtn", popup, hub, &GameManager::WatchADToClaimFreeRV);
    } else {
        MissingReference("GameManager.freeRvPopUp");
    }
}

// The sequence matters in several places: references that a content builder uses as parents or
// loops over are filled just before that builder is called.
InterfaceShell BuildInterfaceShell(World& w, engine::Vector3 cameraRigPosition) {
    InterfaceShell shell;
    // Comes first, so that GameLocalization exists before any component that deals with localized
    // text is added.
    shell.localization = BuildLaunchLocalization(w);

    // --- window manager and the interface canvas ---
    GameObject* manager = w.CreateGameObject("UIManager");
    UIManager* ui = manager->AddComponent<UIManager>();
    manager->AddComponent<BackendAccountLinking>();
    manager->AddComponent<FirstWindowAtPlay>();
    shell.uiManager = ui;

    // The canvas is a root object, so UiObject, which needs a parent, can't be used and the
    // RectTransform is added by hand.
    GameObject* canvas = w.CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    shell.canvas = canvas;

    // An extra level between the canvas and GameWindow. BuildHubOffers climbs to it through the
    // window's parent, so GameWindow has to stay its direct child.
    GameObject* hud = UiObject(w, "HUD", canvas);
    ui->hud = hud;
    GameObject* hudPopup = nullptr;
    auto* gameWindow = AddWindow<GameWindow>(w, hud, "GameWindow", &hudPopup);
    gameWindow->m_Popup = &hudPopup->transform();  // the HUD keeps the popup the scene gives it
    // Must precede BuildHud, which attaches the profile copy of the farm name to this image.
    gameWindow->ProfileImage = UiObject(w, "ProfileImage", hudPopup)->AddComponent<engine::Image>();
    BuildHud(w, hudPopup, gameWindow);

    GameObject* settingsPopup = nullptr;
    auto* settings = AddWindow<SettingWindow>(w, canvas, "SettingWindow", &settingsPopup);
    AddTableText(w, "TitleText", settingsPopup, "Settings");
    // These four markers must exist before BuildSettingsContent, which hangs the language names
    // under them.
    settings->engBtn = UiObject(w, "EngBtn", settingsPopup);
    settings->arabBtn = UiObject(w, "ArabBtn", settingsPopup);
    settings->engBtnFarmName = UiObject(w, "EngBtnFarmName", settingsPopup);
    settings->arabBtnFarmname = UiObject(w, "ArabBtnFarmname", settingsPopup);
    BuildSettingsContent(w, settingsPopup, settings);

    GameObject* profilePopup = nullptr;
    auto* profile = AddWindow<ProfileWindow>(w, canvas, "ProfileWindow", &profilePopup);
    // Filled ahead of BuildProfileContent, which makes one picture button for each entry.
    for (int i = 0; i < 6; ++i) profile->playerData.profileImages.push_back("avatar_" + std::to_string(i));
    BuildProfileContent(w, profilePopup, profile);

    // From here on the windows get only their component and an empty popup panel. The store's
    // popup is extended later by BuildHubOffers, which finds it by type.
    AddWindow<SpeedUpgradeWindow>(w, canvas, "SpeedUpgradeWindow");
    AddWindow<BarnOrdersWindow>(w, canvas, "BarnOrdersWindow");
    AddWindow<ObjectiveWindow>(w, canvas, "ObjectiveWindow");
    // The windows the HUD's buttons open.
    AddWindow<MissionsWindow>(w, canvas, "MissionsWindow");
    AddWindow<AchievementWindow>(w, canvas, "AchievementWindow");
    AddWindow<InventoryWindow>(w, canvas, "InventoryWindow");
    AddWindow<StoreWindow>(w, canvas, "StoreWindow");
    AddWindow<UpgradeWindow>(w, canvas, "UpgradeWindow");
    AddWindow<SeasonPassWindow>(w, canvas, "SeasonPassWindow");
    AddWindow<LeaderboardWindow>(w, canvas, "LeaderboardWindow");
    AddWindow<Windows::WelcomeWindow>(w, canvas, "WelcomeWindow");

    GameObject* overlay = UiObject(w, "DepthOverlay", canvas);
    overlay->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.75f);
    overlay->SetActive(false);
    ui->depthOverlay = overlay;

    GameObject* ftue = UiObject(w, "FtueTexts", canvas);
    // The Text goes on before AdjustLocalizedText, in the same order as in AddLocalizedText. That
    // helper isn't used, as its sizes are fixed at 32 and 30 while this text needs 42 and 40.
    ftue->AddComponent<engine::Text>()->isRightToLeftText = true;
    auto* ftueLook = ftue->AddComponent<AdjustLocalizedText>();
    ftueLook->englishTextSettings = Look("font_en", 42);
    ftueLook->arabicTextSettings = Look("font_ar", 40);
    ui->ftueTexts = ftueLook;

    GameObject* play = UiObject(w, "MainPlayBTN", canvas);
    // The sprite id differs from the object name, which is why the button is put together by hand
    // instead of with AddHudButton.
    play->AddComponent<engine::Image>()->spriteId = "play_button";
    play->AddComponent<engine::Button>();
    ui->mainPlayBTN = play;

    // --- the effect overlay, above every window ---
    GameObject* overlayWindow = UiObject(w, "UIAnimationWindow", canvas);
    overlayWindow->AddComponent<UIAnimationWindow>();
    AddEffect<CoinAnimation>(w, overlayWindow, "CoinAnimation");
    AddEffect<GemAnimation>(w, overlayWindow, "GemAnimation");
    AddEffect<XPAnimation>(w, overlayWindow, "XPAnimation");
    // The parent is switched off in addition to each effect, so an effect becomes visible only
    // when both this object and its own are active.
    overlayWindow->SetActive(false);

    // --- camera rig ---
    GameObject* rig = w.CreateGameObject("CameraRig");
    // The rig is placed before CameraFollow is added, so the component starts on a rig that is
    // already in position.
    rig->transform().set_position(cameraRigPosition);
    auto* follow = rig->AddComponent<CameraFollow>();
    shell.cameraRig = follow;
    GameObject* mainCamera = w.CreateGameObject("Main Camera", &rig->transform());
    mainCamera->tag = "MainCamera";
    auto* cam = mainCamera->AddComponent<engine::Camera>();
    cam->fieldOfView = 30;
    // Draws every layer except DepthLayer: the shift gives that layer's bit and the complement
    // clears it. For a layer number of 3 the bit would be 8, and ~8 leaves all the others set.
    cam->cullingMask = ~(1 << RenderLayers::DepthLayer);
    mainCamera->AddComponent<ZoomInOut>();
    GameObject* depth = w.CreateGameObject("DepthCamera", &rig->transform());
    auto* depthCam = depth->AddComponent<engine::Camera>();
    // The exact opposite of the main camera's mask, so no layer is drawn by both. A change to one
    // mask needs the matching change to the other.
    depthCam->cullingMask = 1 << RenderLayers::DepthLayer;
    depthCam->depth = 1;
    // While this camera is off, objects on DepthLayer are drawn by neither camera of the rig, so
    // it has to be switched on whenever something is moved to that layer.
    depth->SetActive(false);
    follow->depthCamera = depth;
    // Under the rig the bursts travel with the camera, so they keep their place in the view.
    AddBurst<CoinsVfx>(w, rig, "CoinsVfx");
    AddBurst<DiamondsVfx>(w, rig, "DiamondsVfx");
    AddBurst<FireworksVfx>(w, rig, "FireworksVfx");
    AddBurst<StarsVfx>(w, rig, "StarsVfx");

    // --- sound ---
    GameObject* soundObject = w.CreateGameObject("SoundManager");
    auto* sound = soundObject->AddComponent<SoundManager>();
    // The haptics component shares the sound object, so both live and are switched together.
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
    // This source and the next one loop, so once started they go on until something stops them;
    // the one-shot source doesn't.
    sound->playerWalkSource = AddSource(w, soundObject, "PlayerWalkSource", "player_walk", true);
    sound->AreaBuySound = AddSource(w, soundObject, "AreaBuySource", "area_buy", true);
    shell.soundManager = sound;
    return shell;
}

// Adds a new object on each call without looking for an existing one. BuildInterfaceShell already
// calls it, so a further call for the same world would leave two GameLocalization components.
GameLocalization* BuildLaunchLocalization(World& w) {
    return w.CreateGameObject("GameLocalization")->AddComponent<GameLocalization>();
}
