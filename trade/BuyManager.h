#pragma once
// The farm scene's single area manager (GameManager.buyManager). When created it brings old
// saved area ids up to date, reads the area records and hands each buyable area its record. It
// decides at start and after every experience grant which buy zones are offered, and carries out
// a paid-up purchase with all its side effects. Ownership and paid amounts are kept by the save
// manager; this keeps only the parsed records and the index of the last purchase.
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/ExpandAreaTypes.h"
#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "trade/BuyDetails.h"
#include "trade/doubleJson.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BuyHandler;

class BuyManager : public engine::Component {
  public:
    // The device preference holding the cached area data set.
    static constexpr const char* AREA_DATA_JSON = "AreaUnlockingDataJsonV5";
    // The purchase at this position also opens the area at kLinkedHandler.
    static constexpr int kHandlerWithLinkedArea = 11;
    static constexpr int kLinkedHandler = 27;

    // An animal template (a prefab name) for the areas of one kind.
    struct Animals {
        std::string animalObject;
        AnimalType type = AnimalType::camel;
    };

    std::vector<Animals> animalData;
    engine::Ref<engine::GameObject> tutorialCamRef;  // while active, find-area pans are refused
    doubleJson details;
    // Every buyable area, in the scene's fixed order; a zone's id is its position here.
    std::vector<engine::Ref<BuyHandler>> buyHandlers;
    std::vector<BuyDetails> areaBuyDetails;  // details.ListB
    int unlockedIndex = 0;
    int xpRAmount = 0, coinRAmount = 0, gemRAmount = 0;  // pending amounts of the last purchase

    // Migrations, then the records read and handed out. buyHandlers is filled before this runs.
    void Awake() override;

    void AreaMigrations();
    void AssignDataToBuyHandlers(const std::vector<BuyDetails>& records);
    // For every buy handler in order: its price, its offer, and what an owned area holds.
    void ManualStart();
    // Every buy handler re-decides its offer.
    void CheckNextUnlockables();
    // The purchase of the area at position index of buyHandlers.
    void Buy(int index);
    void thingsToDoOnUnlocking(mapArea areaId);
    // Pans the camera to findArea and back unless the tutorial camera is active.
    void PanCameraForSearchingArea(engine::Transform* findArea);
    void GiveRewards();
    // Switches on the contents of the area bought last (also by name, "SetUpObjs").
    void SetUpObjs();
    // The animal template (prefab name) for the area's kind; empty when none is listed.
    std::string GetAnimal(mapArea areaId) const;
    static AnimalType GetAnimalType(mapArea areaId);
    // The mission family of an area; false for areas outside every family.
    static bool MissionFamily(mapArea areaId, ExpandAreaTypes& family);
};
