#pragma once
// A pad the player opens a window from by standing still on it. Entering arms it; the first
// physics step in which the player stands still inside disarms it and acts: a booster pad offers
// its booster at once (unless that booster runs), every other pad runs its fill bar for 0.5 s and
// then opens its window and shows the joystick again. Leaving during the fill cancels it. Only a
// new entry re-arms the pad.
//
// Kinds: isMarkerPlace the seed shop, isProfile the character upgrades, isSpinWheel a spin wheel,
// isRewardedBoosterMilk a booster offer (boosterIndex 0 milk, 1 wool, 2 ostrich eggs); none of
// them the cosmetics shop.
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class RectTransform;
}

class zonesfiller : public engine::Component {
  public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr double kFreeSpinHours = 6;

    int boosterIndex = 0;
    float startingY = 0, endingY = 0;  // the bar's empty and full anchored y
    engine::Ref<engine::RectTransform> filler;
    bool purchasing = false;  // armed
    bool isMarkerPlace = false;
    bool isProfile = false;
    bool isSpinWheel = false;
    bool isRewardedBoosterMilk = false;
    bool isExited = true;
    engine::DateTime oldfreedate;  // the last free spin, read from the save data

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine MoveFiller();

  private:
    void SetBar(float y);
    void OfferBooster();
    void OpenWindow();
    void OpenSpinWheel();
    engine::RoutineHandle fill_;
};
