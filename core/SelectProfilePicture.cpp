/*
 * Keeps the index of the chosen picture in number and shows its sprite in the images of two
 * popups. OnEnable loads the saved index, SelectImage changes it in memory only, and SaveImage
 * writes it to the saved data.
 */
#include "core/SelectProfilePicture.h"

#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "engine/ui/Image.h"

// Reading the index again on each enable discards a choice that was never saved.
void SelectProfilePicture::OnEnable() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        MissingReference("GameSavedDataManager.Instance (profile picture)");
        return;
    }
    number = save->ProfileImagenumber();
    ShowIn(mainImageFirstPopUp, number);
    ShowIn(mainImageSecondPopUp, number);
}

// The first popup's image is left alone, so it goes on showing the earlier picture until SaveImage
// runs.
void SelectProfilePicture::SelectImage(int index) {
    number = index;
    ShowIn(mainImageSecondPopUp, number);
}

void SelectProfilePicture::SaveImage() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Without the save manager nothing is stored and both images stay as they are.
    if (!save) {
        MissingReference("GameSavedDataManager.Instance (profile picture)");
        return;
    }
    save->set_ProfileImagenumber(number);
    ShowIn(mainImageFirstPopUp, number);
    ShowIn(mainImageSecondPopUp, number);
}

void SelectProfilePicture::OpenFirstPopUp() {
    if (engine::GameObject* a = firstPopUp.get()) a->SetActive(true);
    if (engine::GameObject* b = secondPopUp.get()) b->SetActive(false);
}

void SelectProfilePicture::OpenSecondPopUp() {
    if (engine::GameObject* a = firstPopUp.get()) a->SetActive(false);
    if (engine::GameObject* b = secondPopUp.get()) b->SetActive(true);
}

void SelectProfilePicture::ShowIn(const engine::Ref<engine::Image>& image, int index) const {
    engine::Image* target = image.get();
    // Only the game's own buttons choose an index; one outside the list leaves the image.
    if (!target || index < 0 || index >= static_cast<int>(imageSprites.size())) return;
    target->spriteId = imageSprites[static_cast<size_t>(index)];
}
