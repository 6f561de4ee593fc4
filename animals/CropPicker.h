#pragma once
// The drop zone of a feed trough: takes one matching item a physics step from a visiting stack,
// and saves the fill once per visit.
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

class FeedingArea;
class StackHandler;

class CropPicker : public engine::Component {
  public:
    std::vector<ItemType> pickType;  // feed kinds it accepts
    engine::Ref<FeedingArea> feedArea;
    int counter = 0;  // units added this visit, not yet saved
    AnimalType animaltype = AnimalType::camel;
    engine::Ref<engine::AudioSource> audioSource;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool Accepts(ItemType t) const;
    void SaveVisit();
};
