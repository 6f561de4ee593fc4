/*
 * Listens to the shared tree-customisation event only while enabled, using the stored token to
 * leave it, and activates the model at the received index; an index outside the list hides them
 * all.
 */
#include "core/TreesCustomization.h"

#include "core/GameManager.h"

void TreesCustomization::OnEnable() {
    joined_ = GameManager::treeCustomization.Add(this, [this](int index) { SelectTree(index); });
}

void TreesCustomization::OnDisable() {
    GameManager::treeCustomization.Remove(joined_);
    joined_ = 0;
}

void TreesCustomization::SelectTree(int index) {
    for (size_t i = 0; i < selectedTree.size(); ++i)
        if (engine::GameObject* model = selectedTree[i].get()) model->SetActive(static_cast<int>(i) == index);
}
