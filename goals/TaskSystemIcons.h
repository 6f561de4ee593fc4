#pragma once
// The pictures of the task panel: single sprites for the kinds that have one and a list of pairs
// per key kind. A shared data asset read from data/scene/task_system_icons.json. A lookup takes
// the first pair with the key; an empty sprite id means no sprite.
#include <filesystem>
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/BoostersType.h"
#include "core/ItemType.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "goals/AnimalIcon.h"
#include "goals/BoosterIcon.h"
#include "goals/ItemTypeIcon.h"
#include "goals/UpgradeIcon.h"

class TaskSystemIcons {
  public:
    std::string completeOrderIcon, huntingAreaIcon, dateAreaIcon, dropBottlesInCheeseMachineIcon,
        dropdateInMachineIcon, dropoliveInMachineIcon, dropwheatInMachineIcon, droptomatoInMachineIcon,
        packDatesTaskIcon;
    std::vector<AnimalIcon> animalIcon;
    std::vector<ItemTypeIcon> itemTypeIcon;
    std::vector<UpgradeIcon> upgradeTypeIcon;
    std::vector<BoosterIcon> boosterIcon;

    std::string AnimalSprite(AnimalType kind) const;
    std::string ItemSprite(ItemType item) const;
    std::string UpgradeSprite(UpgradeID upgrade) const;
    std::string BoosterSprite(BoostersType booster) const;

    // The picture of an area task: the kind of what the area holds; every area without one of its
    // own shows the complete-orders picture.
    std::string GetAreaIcon(mapArea area) const;
    // The picture of dropping an item into its machine; no sprite for items without a machine.
    std::string GetDroptemInMachineIcon(ItemType item) const;

    static std::filesystem::path DefaultFile();
    // An unreadable file or text gives an empty asset and a log line; a bad pair is skipped with one.
    static TaskSystemIcons Load(const std::filesystem::path& file);
    static TaskSystemIcons FromText(const std::string& text, const std::string& where);
};
