/*
 * Builds the title, main menu, farm naming and progress warning windows in code, under a canvas
 * that must already exist. Each window is a switched-off object with a popup panel, and its texts
 * and buttons hang below that panel. Buttons call methods of their own window, and texts subscribe
 * to the string table, so after building, the windows work without this code. The main menu also
 * takes its player data from the profile window, which has to be there first.
 */
#include "backend/FrontEndScene.h"

#include <string>
#include <tuple>

#include "backend/GameStartWindow.h"
#include "backend/MainWindow.h"
#include "backend/NameFarmWindow.h"
#include "backend/NotSavingYourProgressWindow.h"
#include "backend/ProfileWindow.h"
#include "core/LocalizeStringEvent.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// The parent must not be null, as its transform is used without a check.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window object, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& w, GameObject* canvas, const std::string& name, GameObject*& popup) {
    GameObject* go = UiObject(w, name, canvas);
    T* window = go->AddComponent<T>();
    popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    // What is added to the popup later sits below this switched-off object, so it stays inactive
    // in the scene until the window itself is switched on.
    go->SetActive(false);
    return window;
}

// A text that follows the string table by itself.
void AddTableText(engine::World& w, const std::string& name, GameObject* parent, const std::string& key) {
    GameObject* go = UiObject(w, name, parent);
    auto* text = go->AddComponent<engine::Text>();
    // The key doubles as the first text, so the label is readable before the table has delivered
    // anything. An empty string from the table is ignored for the same reason.
    text->text = key;
    text->isRightToLeftText = true;
    auto* localized = go->AddComponent<LocalizeStringEvent>();
    localized->entryKey = key;
    localized->OnUpdateString.Add(text, [text](const std::string& s) {
        if (!s.empty()) text->text = s;
    });
}

// T is deduced from the target and from the method, and both must agree. A method the window
// inherits from a base class has the base's type, so it needs T written out at the call.
template <class T>
GameObject* AddButton(engine::World& w, const std::string& name, GameObject* parent, T* target, void (T::*action)(),
                      const std::string& labelKey = "") {
    GameObject* go = UiObject(w, name, parent);
    // The object's name is also its sprite id, so renaming a button changes which picture it asks
    // for.
    go->AddComponent<engine::Image>()->spriteId = name;
    go->AddComponent<engine::Button>()->onClick.AddListener(target, [target, action] { (target->*action)(); });
    if (!labelKey.empty()) AddTableText(w, "Label", go, labelKey);
    return go;
}

void BuildNamingWindow(engine::World& w, GameObject* canvas) {
    GameObject* popup = nullptr;
    auto* naming = AddWindow<NameFarmWindow>(w, canvas, "NameFarmWindow", popup);
    AddTableText(w, "TitleText", popup, "Name your farm");
    GameObject* hadi = AddButton(w, "HadiBtn", popup, naming, &NameFarmWindow::SelectHadi);
    GameObject* hind = AddButton(w, "HindBtn", popup, naming, &NameFarmWindow::SelectHind);
    // The tuples are copies, so the lists travel as pointers: marks->emplace_back then fills the
    // window's own hadiSelected or hindSelected.
    for (auto [button, marks, title] : {std::tuple{hadi, &naming->hadiSelected, "Hadi"},
                                        std::tuple{hind, &naming->hindSelected, "Hind"}}) {
        // The two names are set as plain text, not as table keys, so they stay the same in every
        // language.
        button->AddComponent<engine::Text>()->text = title;
        GameObject* frame = UiObject(w, "SelectedFrame", button);
        GameObject* tick = UiObject(w, "SelectedTick", button);
        for (GameObject* mark : {frame, tick}) {
            // Both marks start hidden, so neither name looks chosen at first.
            mark->SetActive(false);
            marks->emplace_back(mark);
        }
    }
    GameObject* input = UiObject(w, "NameInput", popup);
    input->AddComponent<engine::Text>();
    naming->inputField = input->AddComponent<engine::InputField>();
    naming->continueButtonActive = AddButton(w, "ContinueBtn", popup, naming, &NameFarmWindow::FarmNameButton, "Continue");
    // Grey only in look: it confirms as well.
    naming->continueButtonDeactive =
        AddButton(w, "ContinueGreyBtn", popup, naming, &NameFarmWindow::FarmNameButton, "Continue");
    // Of the two continue buttons, only the grey one starts switched on.
    naming->continueButtonActive->SetActive(false);
    AddButton(w, "CloseBtn", popup, naming, &NameFarmWindow::CloseButton);
}

}  // namespace

void BuildFrontEndWindows(engine::World& world, GameManager&) {
    GameObject* canvas = world.FindPath("Canvas");
    if (!canvas) return MissingReference("interface canvas (Canvas)");

    // One variable serves several windows in turn, and each AddWindow call points it at the new
    // panel. A window's children must therefore be added before the next window is made, or they
    // land in the wrong popup.
    GameObject* popup = nullptr;
    auto* title = AddWindow<GameStartWindow>(world, canvas, "GameStartWindow", popup);
    AddButton(world, "PlayBtn", popup, title, &GameStartWindow::PlayButton, "Play");
    AddButton(world, "RetrieveProgressBtn", popup, title, &GameStartWindow::RetrieveProgressButton, "Retrieve progress");

    auto* menu = AddWindow<MainWindow>(world, canvas, "MainWindow", popup);
    // Without a profile window the gap is reported, and the menu is still built, just without
    // player data from there.
    if (auto* profile = world.FindObjectOfType<ProfileWindow>(true))
        menu->playerData = profile->playerData;
    else
        MissingReference("ProfileWindow (the avatar pictures of the main menu)");
    GameObject* picture = UiObject(world, "ProfileImage", popup);
    menu->profileImage = picture->AddComponent<engine::Image>();
    AddButton(world, "ProfileBtn", popup, menu, &MainWindow::OpenProfileWindow, "Profile");
    AddButton(world, "SettingBtn", popup, menu, &MainWindow::OpenSettingWindow, "Settings");
    AddButton(world, "StoreBtn", popup, menu, &MainWindow::OpenStoreWindow, "Store");

    BuildNamingWindow(world, canvas);

    auto* warning = AddWindow<NotSavingYourProgressWindow>(world, canvas, "NotSavingYourProgressWindow", popup);
    AddTableText(world, "WarningText", popup, "Your progress is not saved");
    AddButton(world, "SettingsBtn", popup, warning, &NotSavingYourProgressWindow::SettingsButton, "Settings");
    AddButton(world, "CloseBtn", popup, warning, &NotSavingYourProgressWindow::CloseButton);
}
