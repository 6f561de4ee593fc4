#pragma once
// One guided task as the task data carries it. The JSON members are the field names; enumeration
// members are read as numbers or names.
#include <string>

#include "core/AnimalType.h"
#include "core/BoostersType.h"
#include "core/ItemType.h"
#include "core/TaskType.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/json/JsonFields.h"

struct baseData {
    std::string description;      // English panel text; "[X]" stands for the count
    std::string descriptionArab;  // Arabic panel text, same placeholder
    int count = 0;                // target amount of the counted kinds
    TaskType taskType = TaskType::AreaUnlockingTask;
    BoostersType boosterType = BoostersType::milkBooster;
    AnimalType animalType = AnimalType::camel;
    ItemType itemType = ItemType::milkBottle;
    mapArea areaId = mapArea::milkinArea;
    UpgradeID upgradeId = UpgradeID::fenceVisual1;
    std::string gaEvent;       // design event sent when the task completes
    int xp = 0;                // experience paid when the task completes
    bool isCompleted = false;  // carried in the data; not read

    void Fields(engine::JsonFields& f) {
        f("description", description)("descriptionArab", descriptionArab)("count", count)(
            "taskType", taskType)("boosterType", boosterType)("animalType", animalType)("itemType", itemType)(
            "areaId", areaId)("upgradeId", upgradeId)("gaEvent", gaEvent)("xp", xp)("isCompleted",
                                                                                    isCompleted);
    }

    // Puts an enumeration member whose number names no value back to its default, with a log line
    // naming where (a number is read as it stands; only here is it checked).
    void KeepKnownValues(const std::string& where);
};
