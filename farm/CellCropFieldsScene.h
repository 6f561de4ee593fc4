#pragma once
// The older cell crop fields of the farm scene: corn (cornArea3), wheat (wheatArea2) and cabbage
// (cabbageArea2), each under its area's content root "AreaContent_<area>" (shown once the area
// is owned, at once on a purchase in play). A field is one volume over three cells, a table that
// saves its count under its own key and an idle helper of its own; cabbage cells can also be
// knocked off with the hammer. The player gets the body the volumes meet and a hammer head.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCellCropFields(engine::World& world, const FarmLayout& layout, GameManager& hub);

// Physics layers: the field volumes and hammer spots meet only the player's cell body; the
// knockable cabbages meet only the hammer's head.
int CellCropAreaLayer();
int CellCropBodyLayer();
int HammerHeadLayer();
int KnockCabbageLayer();

// The fields' object names; each table's count is saved under name + "Table" (never renamed).
inline constexpr const char* kCornField3 = "CornField3";
inline constexpr const char* kWheatField2 = "WheatField2";
inline constexpr const char* kCabageField2 = "CabageField2";
