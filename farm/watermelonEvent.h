#pragma once
// Relays the watermelon plant's animation event to its melon.
#include "engine/Component.h"
#include "engine/Object.h"
#include "farm/WaterMelonDestroy.h"

class watermelonEvent : public engine::Component {
  public:
    engine::Ref<WaterMelonDestroy> waterMelon;

    void Awake() override {
        RegisterMethod("StartCutting", [this] { StartCutting(); });
    }
    void StartCutting() {
        if (WaterMelonDestroy* m = waterMelon.get()) m->StartCuttingWatermelon();
    }
};
