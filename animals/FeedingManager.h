#pragma once
// The registry of feed and water troughs: which trough an animal kind or a carrier of a feed kind
// should go to, and each feed trough's saved fill. Troughs are not owned (scene objects).
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class FeedingArea;

class FeedingManager : public engine::Component {
  public:
    std::vector<engine::Ref<FeedingArea>> feedingAreas;  // position = save index (append only)
    std::vector<engine::Ref<FeedingArea>> wateringAres;

    // --- animal side: the first free trough of the kind ---
    bool isFeedingAreaAvailable(AnimalType animaltype) const;
    FeedingArea* getFeedingArea(AnimalType animaltype) const;
    bool isWateringAreaAvailable(AnimalType animaltype) const;
    FeedingArea* getWateringArea(AnimalType animaltype) const;
    FeedingArea* getFeedingAreawithAnimalType(AnimalType animaltype) const;

    // --- carrier side ---
    bool isEmptyFeedingAreaAvailable(ItemType feedType) const;
    // Among unlocked troughs with free space: the one nearest the player (ties keep list order).
    FeedingArea* getEmptyFeedingArea(AnimalType animaltype) const;
    FeedingArea* GetEmptyFeedingArea(ItemType feedType) const;
    FeedingArea* getFeedingAreawithItemName(ItemType itemType) const;
    bool GetFeedingAreaWithSpace() const;
    int GetBarnsUnlocked(AnimalType animaltype) const;

    // --- saving ---
    void saveFeedingAreaState(int areaIndex, bool savePref);
    // Fills every unlocked trough with its saved amount.
    void manualStart();

  private:
    template <class Pred>
    FeedingArea* Nearest(Pred pred) const;
};
