/*
 * SelectCharecterAndSkin does the whole refresh in one pass: it reads the saved choice, shows that
 * model and its cut-scene double, sets the outfit textures, then hands over the animator and moves
 * the attached items. Start runs it once, and the event joined in OnEnable runs it again until
 * OnDisable leaves. It changes nothing in the save, so it can be repeated freely.
 */
#include "trade/PlayerCustomizations.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PlayerNames.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"

namespace {

void Texture(const std::shared_ptr<engine::Material>& material, const std::vector<std::string>& textures, int index) {
    // A skin index outside the list leaves the material with the texture it already has.
    if (!material || index < 0 || index >= static_cast<int>(textures.size())) return;
    material->SetTexture("_MainTex", textures[static_cast<size_t>(index)]);
}

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

void PlayerCustomizations::OnEnable() {
    joined_ = GameManager::playerCostumization.Add(this, [this] { SelectCharecterAndSkin(); });
}

void PlayerCustomizations::OnDisable() {
    GameManager::playerCostumization.Remove(joined_);
    joined_ = 0;
}

void PlayerCustomizations::Start() {
    SelectCharecterAndSkin();
}

void PlayerCustomizations::SelectCharecterAndSkin() {
    GameSavedDataManager* save = GameSavedDataManager::Get("PlayerCustomizations");
    if (!save) return;
    const int chosen = static_cast<int>(save->selectedCharacter());
    // The number indexes the three-entry arrays below, so 3 or -1 must stop here; the look shown
    // before then stays as it was.
    if (chosen < 0 || chosen > 2) return;
    // Each array in this method has to follow the numeric order of PlayerNames, because chosen is
    // used both as the array index and, cast, as the switch value.
    const engine::Ref<engine::GameObject>* models[] = {&hadiObj, &hindObj, &amirObj};
    const engine::Ref<engine::GameObject>* doubles[] = {&hadiCutScene, &hindCutScene, &amirCutScene};
    for (int i = 0; i < 3; ++i) {
        Shown(*models[i], i == chosen);
        Shown(*doubles[i], i == chosen);
    }
    switch (static_cast<PlayerNames>(chosen)) {
        case PlayerNames::hadi: Texture(hadiClothMat, haditex, save->HadiSkin()); break;
        case PlayerNames::hind: Texture(hindClothMat, hindTex, save->HindSkin()); break;
        case PlayerNames::Amir:
            // One skin index picks both textures, so amirClothTex and amirSkinTex must list their
            // outfits in the same order.
            Texture(amirClothMat, amirClothTex, save->AmirSkin());
            Texture(amirSkinMat, amirSkinTex, save->AmirSkin());
            break;
    }
    engine::GameObject* model = models[chosen]->get();
    PlayerController* controller = GetComponent<PlayerController>();
    // A controller on this object comes first; the hub's is the fallback.
    if (!controller)
        if (GameManager* hub = GameManager::instance.get()) controller = hub->playerController.get();
    if (controller && model)
        if (auto* animator = model->GetComponentInChildren<engine::Animator>(true)) controller->targetAnim = animator;
    const engine::Ref<engine::Transform>* hands[] = {&hadihand, &hindhand, &amirhand};
    const engine::Ref<engine::Transform>* pelvises[] = {&hadiPelvis, &hindPelvis, &amirPelvis};
    if (engine::Transform* hand = hands[chosen]->get())
        if (engine::Transform* stack = itemContainer.get()) {
            stack->SetParent(hand, false);
            // A zero local position and no local rotation put the stack exactly on the hand
            // anchor, whichever model it hung from before. The pelvis items below get a new parent
            // only.
            stack->set_localPosition({0, 0, 0});
            stack->set_localRotation(engine::Quaternion::identity());
        }
    if (engine::Transform* pelvis = pelvises[chosen]->get())
        for (const auto& item : itemToBeInPelvis)
            if (engine::Transform* t = item.get()) t->SetParent(pelvis);
}
