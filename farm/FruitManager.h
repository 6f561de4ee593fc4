#pragma once
// The fruit lying under one tree: the fruit objects in the order they fell and their count, which
// is kept as an integer preference under fruitName on every change. Owned by its tree; the
// fallen fruit hold it weakly, so a fruit that outlives its tree reports to nobody.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

class FruitManager {
public:
    // An empty record; the stored count is not read here (the tree restores it fruit by fruit).
    explicit FruitManager(std::string fruitName);

    std::vector<engine::Ref<engine::Transform>> fruitTransforms;
    std::string fruitName;

    void AddInList(engine::Transform* fruit);
    void RemoveFromList(engine::Transform* fruit);
    // Adds to the count and stores it.
    void RegisterFruit(int fruitAmount);
    // Takes from the count, never below 0, and stores it.
    void UnregisterFruit(int fruitAmount);
    // Stores 0, hides every listed fruit and forgets them.
    void ClearAllFruit();

    int FruitAmount() const { return _fruitAmount; }
    bool isFruitOnGround() const { return _fruitAmount > 0; }

private:
    int _fruitAmount = 0;
};
