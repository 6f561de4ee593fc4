#pragma once
// One buyable area of the farm map: its record, its buy zone and everything a purchase switches
// on (crop fields and other objects, troughs, the animals placed in it, gates, the fences that
// close it). It decides whether its zone is offered, switches the contents on whenever the area
// is owned, spawns the animals its record asks for beyond those placed, and plays the unlock
// presentation after a purchase. Ownership and the paid amount live in the save manager.
#include <optional>
#include <vector>

#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "trade/BuyDetails.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AutoHerdBehavior;
class BuyWithCoin;
class FeedingArea;
class GridAnimalConnector;
class HerdBehavior;

class BuyHandler : public engine::Component {
  public:
    // A fence shared with a neighbour; it goes once the neighbour's area id is owned.
    struct CommonFenceData {
        mapArea id = mapArea::milkinArea;
        engine::Ref<engine::GameObject> commonFence;
    };

    engine::Ref<GridAnimalConnector> gridConnector;  // set for herd-animal areas only
    std::optional<BuyDetails> areaBuyDetails;        // given by the area manager; none = no record
    std::vector<engine::Ref<engine::GameObject>> crops;
    std::vector<engine::Ref<engine::GameObject>> thingsToActivateOnCertainChecks;  // first chicken area
    std::vector<engine::Ref<FeedingArea>> feedingList;
    std::vector<engine::Ref<HerdBehavior>> herds;
    std::vector<engine::Ref<AutoHerdBehavior>> autoHerds;
    std::vector<engine::Ref<engine::GameObject>> openFence;  // the first decides the experience grant
    std::vector<engine::Ref<engine::GameObject>> gates;
    std::vector<CommonFenceData> comonFenceData;
    mapArea areaID = mapArea::milkinArea;
    engine::Ref<BuyWithCoin> buyAreaObject;
    int amountPaid = 0;  // coins, read from the save when the handler starts
    bool hungryOnUnlock = false;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;

    void Start() override;

    // Gives the buy zone its area, the remaining price, its text and its fill.
    void SetData();
    static std::string ConvertCurencyFormat(int price);
    // True when every listed area is owned (an empty list included).
    static bool CheckPreReq(const std::vector<mapArea>& areas);
    // Shows the zone payable, or hides it (in its locked look while not owned).
    void CheckAreaUnlockable();
    // True when owned; then switches the contents on first.
    bool CheckUnlocked();
    // Switches on what an owned area holds.
    void UnlockItems();
    // Hides the zone, plays the fireworks and marks the area owned.
    void Unlock();
    // The unlock presentation after a purchase; grants the area's experience once.
    void LatestArea();
    // Starts the spawn routine on its own.
    void spawnAnimals();

  private:
    engine::Routine SpawnRoutine();
    engine::Routine WaitForSpeedPopupThenSetUp();
    void SpawnOne(engine::World& world, const std::string& prefab);
    bool missingRecordLogged_ = false;
};
