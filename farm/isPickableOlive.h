#pragma once
// An olive lying under its tree. It knows the tree's fruit record and reports its collection there.
#include <memory>

#include "farm/isPickable.h"

class FruitManager;

class isPickableOlive : public isPickable {
public:
    void Setup(const std::shared_ptr<FruitManager>& fruitManager) { _fruitManager = fruitManager; }
    // Leaves the record's list and takes one off its count.
    void Collected();

private:
    std::weak_ptr<FruitManager> _fruitManager;
};
