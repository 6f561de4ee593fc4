/*
 * Keeps a character and skin on display apart from the saved ones: browsing changes
 * selectedCharacterForDisplay and selectedSkinForDisplay, and only SelectPlayer writes them to the
 * save. OnEnable loads the saved state and passes it through SetDetailsOnPanel, which fills the
 * panel for a character and ends in SelectSkin for the skin's picture, lock line and select
 * button. The profile picture takes a separate path through number, and is saved and sent to the
 * backend as soon as it is picked.
 */
#include "backend/ProfileWindow.h"

#include "backend/BackendFacilities.h"
#include "backend/MainWindow.h"
#include "backend/NameFarmWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/PlayerNames.h"
#include "core/UIManager.h"
#include "core/UpgradeID.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/backend/BackendClient.h"
#include "trade/PlayerUpgradeManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// Character numbers as plain ints, because they also serve as indexes into playerDataToDisplay and
// playerSelectedState; those lists must follow the order of PlayerNames.
constexpr int kHadi = static_cast<int>(PlayerNames::hadi);
constexpr int kHind = static_cast<int>(PlayerNames::hind);
constexpr int kAmir = static_cast<int>(PlayerNames::Amir);

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetShown(const engine::Ref<AdjustLocalizedText>& text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

// Null for an index outside the list, so callers can skip a missing picture, marker or details
// entry. The pointer is into the list and lasts only while the list is unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

GameSavedDataManager* Save() {
    return GameSavedDataManager::Get("ProfileWindow");
}

// The unlock of skin 1 or 2 of hadi or hind, with the level the lock line names.
struct SkinLock {
    UpgradeID upgrade;
    const char* level;
};
// Null means the skin has no lock, as for skin 0 and every skin of Amir. Skins count from 1 here
// and the arrays from 0, so hind with skin 2 gives entry 1: HindSkin2 at level "9".
const SkinLock* LockOf(int character, int skin) {
    static const SkinLock hadi[] = {{UpgradeID::HadiSkin1, "4"}, {UpgradeID::HadiSkin2, "7"}};
    static const SkinLock hind[] = {{UpgradeID::HindSkin1, "5"}, {UpgradeID::HindSkin2, "9"}};
    if (skin != 1 && skin != 2) return nullptr;
    if (character == kHadi) return &hadi[skin - 1];
    if (character == kHind) return &hind[skin - 1];
    return nullptr;
}

bool Unlocked(int character, int skin) {
    const SkinLock* lock = LockOf(character, skin);
    GameSavedDataManager* save = Save();
    // Skins without a lock pass even when there is no save. A skin with a lock needs a save and an
    // unlock status of exactly 1; without a save it counts as locked.
    return !lock || (save && save->getUpgradeUnlockStatue(lock->upgrade) == 1);
}

int SavedSkin(int character) {
    GameSavedDataManager* save = Save();
    if (!save) return 0;
    if (character == kHadi) return save->HadiSkin();
    if (character == kHind) return save->HindSkin();
    // Any character other than hadi and hind gets Amir's skin, so callers check the character
    // first.
    return save->AmirSkin();
}

int SavedCharacter() {
    GameSavedDataManager* save = Save();
    return save ? static_cast<int>(save->selectedCharacter()) : kHadi;
}

void RefreshUpgradePanel() {
    GameManager* hub = GameManager::instance.get();
    if (PlayerUpgradeManager* upgrades = hub ? hub->playerUpgradeManager.get() : nullptr)
        upgrades->updatePanel(PlayerNames::hadi);
    else
        MissingReference("GameManager.playerUpgradeManager (PlayerUpgradeManager.updatePanel)");
}

// Runs for a previewed skin as well as for a confirmed choice, so listeners must not take it as a
// sign that the save has changed.
void Customized() {
    if (GameManager::playerCostumization.HasSubscribers()) GameManager::playerCostumization.Raise();
    if (GameManager* hub = GameManager::instance.get()) hub->setStatValues();
}

}  // namespace

void ProfileWindow::ShowSkinMarker(int skin) {
    // All markers go off first, so at most one is left on; a skin outside the list leaves none.
    for (const auto& marker : skinSelectedState) SetShown(marker, false);
    if (const auto* marker = At(skinSelectedState, skin)) SetShown(*marker, true);
}

void ProfileWindow::ShowLocks(int character) {
    SetShown(skin1Lock, !Unlocked(character, 1));
    SetShown(skin2Lock, !Unlocked(character, 2));
}

void ProfileWindow::OnEnable() {
    SetShown(skinDescription, false);
    SetShown(amirIcon, true);
    SetShown(commingSoonIcon, false);

    const int character = SavedCharacter();
    if (character == kHadi || character == kHind) {
        ShowSkinMarker(SavedSkin(character));
        ShowLocks(character);
    } else if (character == kAmir) {
        ShowSkinMarker(SavedSkin(character));
    }
    RefreshUpgradePanel();
    SetDetailsOnPanel(character);

    GameSavedDataManager* save = Save();
    // Has to be read before ShowPicture here and before ShowPictureEverywhere in Start, both of
    // which go by it.
    number = save ? save->ProfileImagenumber() : 0;
    ShowPicture(number);
    if (engine::Text* level = levelText.get()) level->text = std::to_string(save ? save->level() : 0);
    if (engine::InputField* name = NameField.get())
        name->SetTextWithoutNotify(save ? save->playerName().value_or("") : std::string());
    // Must stay after SetDetailsOnPanel, which can turn the button on through SelectSkin; the
    // window opens on the saved choice, so there is nothing to confirm yet.
    SetShown(selectButtton, false);
}

void ProfileWindow::Start() {
    // The avatar on the main menu and the HUD.
    ShowPictureEverywhere();
}

void ProfileWindow::ShowPicture(int index) {
    const std::string* picture = At(playerData.profileImages, index);
    if (!picture) {
        engine::Debug::LogError("ProfileWindow: profile picture " + std::to_string(index) + " is not in the list");
        return;
    }
    if (engine::Image* image = mainImageFirstPopUp.get()) image->spriteId = *picture;
    if (engine::Image* image = mainImageSecondPopUp.get()) image->spriteId = *picture;
}

// Changes the images of the menu and game windows without opening either. A bad index returns
// silently because ShowPicture already logs it.
void ProfileWindow::ShowPictureEverywhere() {
    const std::string* picture = At(playerData.profileImages, number);
    if (!picture) return;
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (!ui) return;
    if (auto* menu = ui->GetWindow<MainWindow>())
        if (engine::Image* image = menu->profileImage.get()) image->spriteId = *picture;
    if (auto* hud = ui->GetWindow<GameWindow>())
        if (engine::Image* image = hud->ProfileImage.get()) image->spriteId = *picture;
}

void ProfileWindow::SetDetailsOnPanel(int index) {
    // Set before SelectSkin is called below, which reads it to choose the details and the lock
    // rules.
    selectedCharacterForDisplay = index;
    // A first setting only: SelectSkin may show or hide the button again, depending on the skin's
    // lock.
    SetShown(selectButtton, index != SavedCharacter());

    const Details* details = At(playerDataToDisplay, index);
    if (!details) {
        engine::Debug::LogError("ProfileWindow: no details for character " + std::to_string(index));
        return;
    }
    if (const std::string* picture = At(details->mainSpriteSkin, 0))
        if (engine::Image* image = mainImage.get()) image->spriteId = *picture;
    if (engine::Text* title = mainText.get()) title->text = details->playerTitle;
    // Stops at the shorter of the wired images and three; a skin without an icon leaves its image
    // unchanged.
    for (size_t k = 0; k < skinsImages.size() && k < 3; ++k)
        if (const std::string* icon = At(details->SkinIcons, static_cast<int>(k)))
            if (engine::Image* image = skinsImages[k].get()) image->spriteId = *icon;

    for (const auto& marker : skinSelectedState) SetShown(marker, false);
    for (const auto& marker : playerSelectedState) SetShown(marker, false);
    if (const auto* marker = At(playerSelectedState, index)) SetShown(*marker, true);

    // Characters beyond these three have no saved skin or locks, so the panel shows their title
    // and pictures and goes no further.
    if (index != kHadi && index != kHind && index != kAmir) return;
    const int skin = SavedSkin(index);
    ShowSkinMarker(skin);
    RefreshUpgradePanel();
    SelectSkin(skin);
    // The cloth objects and the lock marks belong to hadi and hind; Amir has neither on this
    // panel.
    for (const auto& cloth : clothsObjects) SetShown(cloth, index != kAmir);
    if (index != kAmir) ShowLocks(index);
}

void ProfileWindow::SelectSkin(int index) {
    ShowSkinMarker(index);
    if (index == selectedSkinForDisplay) return;
    selectedSkinForDisplay = index;

    const int character = selectedCharacterForDisplay;
    const Details* details = At(playerDataToDisplay, character);
    // Missing details or a missing sprite leaves the main image as it is.
    auto picture = [&](int skin) {
        const std::string* sprite = details ? At(details->mainSpriteSkin, skin) : nullptr;
        if (sprite && mainImage) mainImage->spriteId = *sprite;
    };
    if (character == kAmir) {
        SetShown(skinDescription, false);
        if (index >= 0 && index <= 2) picture(index);
    } else if (character == kHadi || character == kHind) {
        if (index == 0) {
            picture(0);
            SetShown(selectButtton, true);
            SetShown(skinDescription, false);
        } else if (index == 1 || index == 2) {
            picture(index);
            if (Unlocked(character, index)) {
                SetShown(skinDescription, false);
                SetShown(selectButtton, true);
            } else {
                std::string line = kLockText;
                // Puts the level in place of "[x]", so hadi with skin 2 names level 7. The text
                // has to contain "[x]", or find returns npos and replace throws. LockOf cannot be
                // null here, since Unlocked is false only for a skin with a lock.
                line.replace(line.find("[x]"), 3, LockOf(character, index)->level);
                SetShown(skinDescription, true);
                if (skinDescription) skinDescription->AdjustText(line);
                SetShown(selectButtton, false);
            }
        }
    }
    Customized();
}

// Writes the character on display and the skin under that character alone, so the skins of the
// other two stay as saved. The save comes before Customized, so listeners that read it find the
// new choice.
void ProfileWindow::SelectPlayer() {
    GameSavedDataManager* save = Save();
    if (save) {
        save->set_selectedCharacter(static_cast<PlayerNames>(selectedCharacterForDisplay));
        if (selectedCharacterForDisplay == kHind) save->set_HindSkin(selectedSkinForDisplay);
        if (selectedCharacterForDisplay == kHadi) save->set_HadiSkin(selectedSkinForDisplay);
        // Amir wears the skin on display too, as the other two do.
        if (selectedCharacterForDisplay == kAmir) save->set_AmirSkin(selectedSkinForDisplay);
    }
    SetShown(selectButtton, false);
    Customized();
}

void ProfileWindow::SelectImage(int index) {
    // Set first because SaveImage takes the picture from number, not from a parameter.
    number = index;
    if (const std::string* picture = At(playerData.profileImages, index))
        if (engine::Image* image = mainImageSecondPopUp.get()) image->spriteId = *picture;
    SaveImage();
}

void ProfileWindow::SaveImage() {
    if (GameSavedDataManager* save = Save()) save->set_ProfileImagenumber(number);
    ShowPicture(number);
    ShowPictureEverywhere();
    // The local save and the images are already done, so a missing client costs only the upload.
    // The avatar is sent as the index in text: picture 3 goes out as "3".
    platform::BackendClient* client = BackendFacilities::installedClient();
    if (!client) {
        engine::Debug::LogWarningOnce("ProfileWindow.SaveImage", "Avatar not sent: no backend client is installed");
        return;
    }
    client->UpdateAvatarUrl(std::to_string(number), nullptr,
                            [](const platform::BackendError&) { engine::Debug::Log("Avatar Update failed"); });
}

void ProfileWindow::SaveName() {
    const std::string name = NameField ? NameField->text() : std::string();
    // An empty field keeps the saved name. Only the player's name is written here, not the farm's.
    if (name.empty()) return;
    if (GameSavedDataManager* save = Save()) save->set_playerName(name);
}

void ProfileWindow::OpenFirstPopUp() {
    SetShown(ProfileFirstPopUp, true);
    SetShown(ProfileSecondPopUp, false);
}

void ProfileWindow::OpenSecondPopUp() {
    SetShown(ProfileFirstPopUp, false);
    SetShown(ProfileSecondPopUp, true);
}

void ProfileWindow::EditFarmName() {
    if (UI) UI->OpenWindow<NameFarmWindow>();
}

void ProfileWindow::EditFarmNameAfterAD() {
    EditFarmName();
}

void ProfileWindow::CloseProfileWindow() {
    if (!UI) return MissingReference("window manager (Window.UI)");
    GameManager* hub = GameManager::instance.get();
    // Without a game manager the player counts as not in the game and returns to the main menu.
    if (hub && hub->inGame)
        UI->OpenWindow<GameWindow>();
    else
        UI->OpenWindow<MainWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
