/*
 * Reads the saved skin number for the model's kind and turns it into visible accessories and a
 * shared material. The first dressing comes from Start, later ones from the skin-change event, and
 * both go through UpdateAnimalSkins. Camels and goats have numbered looks, while the other kinds
 * are at most plain or dressed.
 */
#include "trade/ApplyAnimalCustomizations.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void ApplyAnimalCustomizations::OnEnable() {
    joined_ = GameManager::AnimalCostumization.Add(this, [this] { UpdateAnimalSkins(); });
}

void ApplyAnimalCustomizations::OnDisable() {
    // The callback holds a bare pointer to this component, so it must leave the event when the
    // component is disabled.
    GameManager::AnimalCostumization.Remove(joined_);
    joined_ = 0;
}

void ApplyAnimalCustomizations::Start() {
    UpdateAnimalSkins();
}

void ApplyAnimalCustomizations::UpdateAnimalSkins() {
    GameSavedDataManager* save = GameSavedDataManager::Get("ApplyAnimalCustomizations");
    if (!save) return;
    switch (animalType) {
        case AnimalType::camel: UpdateCamelSkin(save->CamelSkin()); break;
        case AnimalType::camelDH: SetAccessoriesActive(save->dhCamelSkin() != 0); break;
        case AnimalType::goat: UpdateGoatSkin(save->GoatSkin()); break;
        case AnimalType::cow:
        case AnimalType::chicken: {
            // Any skin number but 0 means dressed; the material and the accessories change
            // together.
            const bool dressed = (animalType == AnimalType::cow ? save->CowSkin() : save->ChickenSkin()) != 0;
            Wear(dressed ? baseMatCutOut : baseMat);
            SetAccessoriesActive(dressed);
            break;
        }
        case AnimalType::ostrich: SetAccessoriesActive(save->ostrichSkin() != 0); break;
        case AnimalType::sheep: break;
    }
}

// Looks 2 and 3 share the second accessory and differ only in material; an unknown number leaves
// the model as it is.
void ApplyAnimalCustomizations::UpdateCamelSkin(int id) {
    switch (id) {
        case 0: SetAccessoriesActive(false); break;
        case 1:
            Accessory(0, true);
            Accessory(1, false);
            break;
        case 2:
            Accessory(0, false);
            Accessory(1, true);
            Wear(1);
            break;
        case 3:
            Accessory(0, false);
            Accessory(1, true);
            Wear(0);
            break;
        default: break;
    }
}

// Here looks 1 and 2 share the first accessory and differ in material, and look 3 swaps the
// accessory.
void ApplyAnimalCustomizations::UpdateGoatSkin(int id) {
    switch (id) {
        case 0: SetAccessoriesActive(false); break;
        case 1:
            Accessory(0, true);
            Accessory(1, false);
            Wear(0);
            break;
        case 2:
            Accessory(0, true);
            Accessory(1, false);
            Wear(1);
            break;
        case 3:
            Accessory(0, false);
            Accessory(1, true);
            break;
        default: break;
    }
}

void ApplyAnimalCustomizations::SetAccessoriesActive(bool on) {
    for (const auto& accessory : accessories)
        if (engine::GameObject* go = accessory.get()) go->SetActive(on);
}

void ApplyAnimalCustomizations::Accessory(size_t index, bool on) {
    // A model with fewer accessories than its look names skips the missing ones.
    if (index < accessories.size())
        if (engine::GameObject* go = accessories[index].get()) go->SetActive(on);
}

void ApplyAnimalCustomizations::Wear(size_t materialIndex) {
    if (materialIndex < skin2Materials.size()) Wear(skin2Materials[materialIndex]);
}

void ApplyAnimalCustomizations::Wear(const std::shared_ptr<engine::Material>& material) {
    // Without a renderer or a material the model keeps its present look.
    if (engine::MeshRenderer* skin = Skin.get(); skin && material) skin->set_sharedMaterial(material);
}
