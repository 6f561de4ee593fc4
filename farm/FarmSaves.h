#pragma once
// The saved counts the farm's stacks and pick-ups write, in the save manager's records: the
// table count of each stack kind, the item kind a restored table is refilled with, and the eggs
// lying in the chicken yard. Table setters replace the stored value (tables stamped, the train
// tables in memory until the table flush); the egg count adds. Without a save manager nothing is
// read or written and that is logged once.
#include <optional>

#include "core/ItemType.h"
#include "core/StackType.h"

namespace FarmSaves {

// The kind's saved table count; nullopt for kinds without one.
std::optional<int> TableCount(StackType kind);
// Replaces the kind's saved table count; kinds without one write nothing.
void SetTableCount(StackType kind, int count);
// The item kind a restored table of that kind is refilled with.
ItemType RestoreKind(StackType kind);
// Adds to the count of eggs lying in the chicken yard.
void AddChickenEggsInArea(int amount);

}  // namespace FarmSaves
