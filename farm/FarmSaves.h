#pragma once
// The saved counts the farm's stacks and pick-ups write, through the save manager's accessors:
// the table count of each stack kind, the item kind a restored table is refilled with, the eggs
// lying in the chicken yard, and the tutorial and area-unlock states the farm tests. Table setters replace
// the stored value; the egg count adds. Without a save manager nothing is read or written and that is logged
// once.
#include <optional>

#include "core/ItemType.h"
#include "core/StackType.h"
#include "core/mapArea.h"

namespace FarmSaves {

// The kind's saved table count; nullopt for kinds without one.
std::optional<int> TableCount(StackType kind);
// Replaces the kind's saved table count; kinds without one write nothing.
void SetTableCount(StackType kind, int count);
// The item kind a restored table of that kind is refilled with.
ItemType RestoreKind(StackType kind);
// Adds to the count of eggs lying in the chicken yard.
void AddChickenEggsInArea(int amount);
// 1 once the tutorial is finished.
int TutorialCompleted();
// 1 when the area is unlocked.
int AreaUnlockStatus(mapArea area);

}  // namespace FarmSaves
