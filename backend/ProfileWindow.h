#pragma once
// The profile window: the playable characters with their three skins (skins 1 and 2 of the two
// base characters stay locked until their unlock is stored), the choice of the played character
// and skin, the avatar picture (kept on the device and sent to the backend as its index), the
// level and the name, and the way to the naming window. Its buttons are bound in the scene.
#include <string>
#include <vector>

#include "backend/PlayerData.h"
#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine
class AdjustLocalizedText;

namespace Assets::Brimvale::Scripts::UI {

class ProfileWindow : public Window {
public:
    // One per character, in character order (scene content: sprite ids and the title).
    struct Details {
        std::vector<std::string> SkinIcons;       // the three skin thumbnails
        std::vector<std::string> mainSpriteSkin;  // the large picture, by skin index
        std::string playerTitle;
    };

    static constexpr const char* kLockText = "Reach Level [x] to unleash this legendary character skin";

    // --- scene settings ---
    std::vector<Details> playerDataToDisplay;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Text> mainText;
    std::vector<engine::Ref<engine::Image>> skinsImages;
    std::vector<engine::Ref<engine::GameObject>> skinSelectedState;    // one per skin index
    std::vector<engine::Ref<engine::GameObject>> playerSelectedState;  // one per character
    engine::Ref<engine::GameObject> selectButtton;
    engine::Ref<engine::GameObject> skin1Lock, skin2Lock;
    engine::Ref<AdjustLocalizedText> skinDescription;
    std::vector<engine::Ref<engine::GameObject>> clothsObjects;  // shown for hadi and hind only
    engine::Ref<engine::GameObject> amirIcon, commingSoonIcon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::InputField> NameField;  // the player name, editable (SaveName)
    engine::Ref<engine::GameObject> ProfileFirstPopUp, ProfileSecondPopUp;
    engine::Ref<engine::Image> mainImageFirstPopUp, mainImageSecondPopUp;
    PlayerData playerData;

    // --- set by the window ---
    int selectedCharacterForDisplay = 0;
    int selectedSkinForDisplay = 0;  // carried from one opening to the next
    int number = 0;                  // the avatar picture on display

    void OnEnable() override;
    void Start() override;

    void SetDetailsOnPanel(int index);
    void SelectSkin(int index);
    void SelectPlayer();
    void SelectImage(int index);
    void SaveImage();
    void SaveName();
    void OpenFirstPopUp();
    void OpenSecondPopUp();
    void EditFarmName();
    void EditFarmNameAfterAD();
    void CloseProfileWindow();

private:
    void ShowPicture(int index);
    void ShowPictureEverywhere();
    void ShowSkinMarker(int skin);
    void ShowLocks(int character);
};

}  // namespace Assets::Brimvale::Scripts::UI
