/*
 * Keeps one tree's list of fruit objects and a separate count, and writes the count to the
 * preferences whenever it changes. The list calls do not touch the count and the count calls do
 * not touch the list, so a caller has to make both to keep them in step.
 */
#include "farm/FruitManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"

FruitManager::FruitManager(std::string name) : fruitName(std::move(name)) {}

void FruitManager::AddInList(engine::Transform* fruit) {
    if (fruit) fruitTransforms.emplace_back(fruit);
}

void FruitManager::RemoveFromList(engine::Transform* fruit) {
    auto it = std::find_if(fruitTransforms.begin(), fruitTransforms.end(),
                           [fruit](const engine::Ref<engine::Transform>& t) { return t.get() == fruit; });
    if (it != fruitTransforms.end()) fruitTransforms.erase(it);
}

void FruitManager::RegisterFruit(int fruitAmount) {
    _fruitAmount += fruitAmount;
    engine::PlayerPrefs::SetInt(fruitName, _fruitAmount);
}

void FruitManager::UnregisterFruit(int fruitAmount) {
    // Taking 5 from a count of 3 stores 0, not -2.
    _fruitAmount = std::max(0, _fruitAmount - fruitAmount);
    engine::PlayerPrefs::SetInt(fruitName, _fruitAmount);
}

void FruitManager::ClearAllFruit() {
    engine::PlayerPrefs::SetInt(fruitName, 0);
    // Fruit that no longer exists gives a null reference here and is skipped.
    for (const auto& t : fruitTransforms)
        if (engine::Transform* fruit = t.get()) fruit->gameObject().SetActive(false);
    fruitTransforms.clear();
    _fruitAmount = 0;
}
