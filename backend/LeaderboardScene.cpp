/*
 * Builds the three leaderboard windows in code: the board itself, last week's winners and the
 * result of the ended week. Small helpers create the objects, and BuildLeaderboardWindows puts
 * them together and stores the references the window classes work with. Row prefabs are registered
 * under fixed names, which the boards later use to instantiate their entries. The order of
 * children and of list elements matters, since other code finds them by index.
 */
#include "backend/LeaderboardScene.h"

#include <string>

#include "backend/FriendLeaderboard.h"
#include "backend/GlobalLeaderboard.h"
#include "backend/LastWeekLeaderboardWindow.h"
#include "backend/LeaderboardEndedWindow.h"
#include "backend/LeaderboardEntryView.h"
#include "backend/LeaderboardWindow.h"
#include "backend/ProfileWindow.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// These names serve both as registration keys and as the boards' row templates, so the two uses
// must stay the same.
constexpr const char* kNormalRow = "LeaderboardRow";
constexpr const char* kFirstRow = "LeaderboardFirstRow";
constexpr const char* kSecondRow = "LeaderboardSecondRow";
constexpr const char* kThirdRow = "LeaderboardThirdRow";

// A null parent creates the object without one, which the row prefabs rely on.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::Text* AddText(engine::World& w, const std::string& name, GameObject* parent, const std::string& text = "") {
    auto* t = UiObject(w, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    return t;
}

engine::Image* AddImage(engine::World& w, const std::string& name, GameObject* parent, const std::string& sprite) {
    auto* image = UiObject(w, name, parent)->AddComponent<engine::Image>();
    image->spriteId = sprite;
    return image;
}

template <class T>
engine::Button* AddButton(engine::World& w, const std::string& name, GameObject* parent, T* target,
                          void (T::*action)()) {
    // T is deduced from the target and from the method, so both must name the same class: a method
    // declared only in a base class would not compile here. The object's name doubles as its
    // sprite id.
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(target, [target, action] { (target->*action)(); });
    return button;
}

// A list row: highlight (off), place, name and score.
LeaderboardEntryView* AddRow(engine::World& w, const std::string& name, GameObject* parent,
                             const std::string& sprite) {
    GameObject* row = UiObject(w, name, parent);
    row->AddComponent<engine::Image>()->spriteId = sprite;
    auto* view = row->AddComponent<LeaderboardEntryView>();
    GameObject* self = &AddImage(w, "SelfBackground", row, "row_self")->gameObject();
    // Off by default; LeaderboardEntryView::Init lights it for the player's own row when places
    // are shown.
    self->SetActive(false);
    view->selfBackground = self;
    view->displayPosition = AddText(w, "Position", row);
    view->displayName = AddText(w, "Name", row);
    view->displayScore = AddText(w, "Score", row);
    return view;
}

// Registers one factory per look. All four build the same row and differ only in name and
// background sprite.
void RegisterRowPrefabs(engine::World& world) {
    for (auto [prefab, sprite] : {std::pair{kNormalRow, "row_normal"}, std::pair{kFirstRow, "row_first"},
                                  std::pair{kSecondRow, "row_second"}, std::pair{kThirdRow, "row_third"}}) {
        // The factory outlives this loop, so it captures string copies of its own.
        const std::string name = prefab, look = sprite;
        world.RegisterPrefab(name, [name, look](engine::World& w) {
            return &AddRow(w, name, nullptr, look)->gameObject();
        });
    }
}

// One podium place: picture, name and score.
leaderBoardViewStruct AddPlace(engine::World& w, const std::string& name, GameObject* parent) {
    // Name and score read "-" until the place is given an entry.
    GameObject* place = UiObject(w, name, parent);
    leaderBoardViewStruct s;
    s.displayImage = AddImage(w, "Picture", place, "avatar_0");
    s.displayName = AddText(w, "Name", place, "-");
    s.displayScore = AddText(w, "Score", place, "-");
    return s;
}

// The row shown under a list for a player beyond its range; hidden until needed.
LeaderboardEntryView* AddOutOfRange(engine::World& w, GameObject* parent) {
    // The holder is what gets hidden, not the row. GlobalLeaderboard::OnLeaderboard activates the
    // parent of the view, so the row has to stay a direct child of the holder.
    GameObject* holder = UiObject(w, "OutOfRange", parent);
    LeaderboardEntryView* view = AddRow(w, "PlayerRow", holder, "row_normal");
    holder->SetActive(false);
    return view;
}

template <class T>
T* FindOrAddWindow(engine::World& w, GameObject* canvas, const std::string& name) {
    // A window that already exists is returned as it stands, with no new popup, so its first child
    // must be able to serve as one.
    if (T* existing = w.FindObjectOfType<T>(true)) return existing;
    GameObject* go = UiObject(w, name, canvas);
    T* window = go->AddComponent<T>();
    // Created straight after the window so that it is the first child, the place where PopupOf
    // looks.
    UiObject(w, "Popup", go)->AddComponent<engine::Image>()->spriteId = "panel";
    go->SetActive(false);
    return window;
}

// Relies on the popup being child 0; anything put before it in a window would receive the contents
// instead.
GameObject* PopupOf(engine::Component* window) {
    return &window->transform().GetChild(0)->gameObject();
}

}  // namespace

// Creates or completes all three windows under the canvas. Nothing is fetched here; the boards get
// their data later through their own methods.
void BuildLeaderboardWindows(engine::World& world, GameObject* canvas) {
    if (!canvas) {
        engine::Debug::LogError("BuildLeaderboardWindows: no interface canvas; the leaderboards are left out");
        return;
    }
    // Done before the boards receive the prefab names, so a name they hold is already registered.
    RegisterRowPrefabs(world);
    PlayerData pictures;
    // The profile window's pictures are preferred, so that a picture number means the same image
    // on the boards as in the profile.
    if (auto* profile = world.FindObjectOfType<ProfileWindow>(true)) pictures = profile->playerData;
    // Falls back to avatar_0 to avatar_5, which also guarantees a first picture for the ended-week
    // window below.
    if (pictures.profileImages.empty())
        for (int i = 0; i < 6; ++i) pictures.profileImages.push_back("avatar_" + std::to_string(i));

    // --- the leaderboard: countdown, the global and the friends boards ---
    auto* board = FindOrAddWindow<LeaderboardWindow>(world, canvas, "LeaderboardWindow");
    GameObject* popup = PopupOf(board);
    board->leaderboardTime = AddText(world, "LeaderboardTime", popup, "-");
    board->normalEntryTemplate = kNormalRow;
    AddButton(world, "CloseBtn", popup, board, &LeaderboardWindow::CloseWindow);

    GameObject* globalPanel = UiObject(world, "GlobalLeaderboard", popup);
    auto* global = globalPanel->AddComponent<GlobalLeaderboard>();
    global->playerData = pictures;
    global->maxGlobalStart = 0;
    // Also the limit for the separate player row: a full answer of 50 puts 3 on the podium and 47
    // in the list.
    global->maxGlobalEntries = 50;
    GameObject* podium = UiObject(world, "Podium", globalPanel);
    // The order of pushing is the ranking: globalPositions[0] receives the first entry.
    for (const char* place : {"First", "Second", "Third"}) global->globalPositions.push_back(AddPlace(world, place, podium));
    // Rows get a parent of their own, apart from the podium and the button.
    global->spawnParent = &UiObject(world, "Rows", globalPanel)->transform();
    global->outOfRangeDisplay = AddOutOfRange(world, globalPanel);
    // Not switched off here, because GlobalLeaderboard::Init does that.
    global->lastWeekButton = AddButton(world, "LastWeekBtn", globalPanel, global, &GlobalLeaderboard::OnClickLastWeekBtn);
    board->globalLeaderboard = global;

    GameObject* friendsPanel = UiObject(world, "FriendLeaderboard", popup);
    auto* friends = friendsPanel->AddComponent<FriendLeaderboard>();
    friends->maxEnteries = 50;
    // The friends board gets a row prefab for each of the top three, where the global board has a
    // podium.
    friends->firstEntryTemplate = kFirstRow;
    friends->secondEntryTemplate = kSecondRow;
    friends->thirdEntryTemplate = kThirdRow;
    friends->spawnParent = &UiObject(world, "Rows", friendsPanel)->transform();
    friends->outOfRangeDisplay = AddOutOfRange(world, friendsPanel);
    friends->lastWeekButton = AddButton(world, "LastWeekBtn", friendsPanel, friends, &FriendLeaderboard::OnClickLastWeekBtn);
    friends->lastWeekButton->interactable = false;  // until last week's board has answered
    board->friendLeaderboard = friends;

    // --- last week's winners ---
    auto* lastWeek = FindOrAddWindow<LastWeekLeaderboardWindow>(world, canvas, "LastWeekLeaderboardWindow");
    // The variable now points at this window's popup, so it has to be reassigned before children
    // are added.
    popup = PopupOf(lastWeek);
    // The same text UpdateData writes for a player with no entry, so the window reads the same
    // before it is filled.
    lastWeek->positionDisplay = AddText(world, "PositionDisplay", popup, "#-");
    GameObject* winners = UiObject(world, "Winners", popup);
    // UpdateData pairs previousWinners[i] with entries[i], so first place must be pushed first.
    for (const char* place : {"First", "Second", "Third"}) lastWeek->previousWinners.push_back(AddPlace(world, place, winners));
    AddButton(world, "BackBtn", popup, lastWeek, &LastWeekLeaderboardWindow::GoBack);

    // --- the week that ended: place, medal and reward ---
    auto* ended = FindOrAddWindow<LeaderboardEndedWindow>(world, canvas, "LeaderboardEndedWindow");
    popup = PopupOf(ended);
    ended->playerData = pictures;
    // Indexed by position from zero, like the rewards below; three of each cover exactly the
    // places that show the ranked panel.
    ended->medals = {"medal_first", "medal_second", "medal_third"};
    // Second place, position 1, takes the middle line: 600 coins and 30 gems, or 1200 and 60 when
    // doubled.
    ended->m_PositionRewards = {{.coins = 1000, .xp = 0, .gems = 50},
                                {.coins = 600, .xp = 0, .gems = 30},
                                {.coins = 400, .xp = 0, .gems = 20}};
    // The list can't be empty here thanks to the fallback above, so front() is valid.
    ended->displayImage = AddImage(world, "Picture", popup, pictures.profileImages.front());
    ended->xpDisplay = AddText(world, "XpDisplay", popup);
    // Both claim buttons live inside this panel, so hiding it in Init also takes them away from a
    // player below third place.
    GameObject* ranked = UiObject(world, "Ranked", popup);
    ended->ranked = ranked;
    ended->displayMedal = AddImage(world, "Medal", ranked, "medal_first");
    ended->rewardDisplay = AddText(world, "RewardDisplay", ranked);
    AddButton(world, "ClaimBtn", ranked, ended, &LeaderboardEndedWindow::OnPressClaimBtn);
    AddButton(world, "Claim2XBtn", ranked, ended, &LeaderboardEndedWindow::OnPressClaim2XBtn);
    // Holds the only button that leaves without a claim, shown from position 3 on.
    GameObject* notRanked = UiObject(world, "NotRanked", popup);
    ended->notRanked = notRanked;
    ended->notRankedPositionDisplay = AddText(world, "PositionDisplay", notRanked);
    AddButton(world, "ContinueBtn", notRanked, ended, &LeaderboardEndedWindow::OnClickContinueBtn);
}
