#pragma once
// A ripe watermelon with its slices: each hit knocks two attached slices off (the same one may be
// picked twice), and the hit that finds none left harvests the patch. Armed for slicing by the
// plant's growth event; enabling the melon again (the next seeding shows the crop model) puts the
// slices back for the next crop.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

class WaterMelonCropPatch;

class WaterMelonDestroy : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Rigidbody>> waterMelonSlices;           // loose, hidden until knocked off
    std::vector<engine::Ref<engine::Transform>> waterMelonSlicesTransform;  // attached, same order
    int Count = 0;                                                          // reset when enabled; not read
    float delayer = 1;                                                      // not read
    bool delivered = false;
    engine::Ref<WaterMelonCropPatch> cropPatch;
    bool startCutting = false;  // the melon may be sliced

    void OnEnable() override;

    void StartCuttingWatermelon() { startCutting = true; }
    void Sliced(engine::Vector3 position, bool isPlayer);
    void SendItemsToStorage();

  private:
    // Unequal slice lists cannot be matched: said once, then the melon is only harvested.
    bool SliceListsMatch();
    bool mismatchLogged_ = false;
};
