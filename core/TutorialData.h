/*
 * Plain saved state whose members all start at zero apart from the time stamp, plus one function
 * that pairs them with their JSON keys. Code that loads or stores the record goes through that
 * function, so the member list and the key list have to be kept in step.
 */
#pragma once
// Saved record of the first-time tutorial and the guided task list (key "tutorialData").
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class TutorialData {
public:
    // Step flags addressed by TutorialID 0 to 16, in this order.
    int start = 0;
    int milkArea = 0;
    int herdingTutorial = 0;
    int forceMilkin = 0;
    int sellingArea = 0;
    int milkStacking = 0;
    int orderSelling = 0;
    int coinsCollection = 0;
    int checkCrop = 0;
    int cropsUnlock = 0;
    int cropsHarvest = 0;
    int trough = 0;
    int seedBuying = 0;
    int forceSeeding = 0;
    int inventory = 0;
    int upgradeBuying = 0;
    int forceUpgrading = 0;
    // This flag and the next one have no TutorialID, so position and id part ways here:
    // speedUpgrade is at position 19 counting from 0, but its id is 17. Ids must therefore be
    // mapped by name and not by offset.
    int tutorialCompleted = 0;  // 1 once the tutorial is finished
    int dustbinTutorial = 0;
    int speedUpgrade = 0;       // TutorialID 17
    int forceUpgradeSpeed = 0;  // TutorialID 18
    int siloTutorial = 0;
    int tutorialsPlayed = 0;  // number of steps played (the next step's index)
    int chickenEggTutorial = 0;
    int datesTutorial = 0;
    int chickenAreaUnlocked = 0;
    int narativeCompleted = 0;
    int tasksCount = 0;  // index of the current guided task
    int BarnSkinTutorial = 0;
    engine::DateTime SaveTime;

    // Members are handed over together with their key, and a member without a line here is not
    // part of the record. The keys are the saved format, unusual spellings such as "forceMilkin"
    // and "narativeCompleted" included; changing one would cut existing saves off from that value.
    void Fields(engine::JsonFields& f) {
        f("start", start);
        f("milkArea", milkArea);
        f("herdingTutorial", herdingTutorial);
        f("forceMilkin", forceMilkin);
        f("sellingArea", sellingArea);
        f("milkStacking", milkStacking);
        f("orderSelling", orderSelling);
        f("coinsCollection", coinsCollection);
        f("checkCrop", checkCrop);
        f("cropsUnlock", cropsUnlock);
        f("cropsHarvest", cropsHarvest);
        f("trough", trough);
        f("seedBuying", seedBuying);
        f("forceSeeding", forceSeeding);
        f("inventory", inventory);
        f("upgradeBuying", upgradeBuying);
        f("forceUpgrading", forceUpgrading);
        f("tutorialCompleted", tutorialCompleted);
        f("dustbinTutorial", dustbinTutorial);
        f("speedUpgrade", speedUpgrade);
        f("forceUpgradeSpeed", forceUpgradeSpeed);
        f("siloTutorial", siloTutorial);
        f("tutorialsPlayed", tutorialsPlayed);
        f("chickenEggTutorial", chickenEggTutorial);
        f("datesTutorial", datesTutorial);
        f("chickenAreaUnlocked", chickenAreaUnlocked);
        f("narativeCompleted", narativeCompleted);
        f("tasksCount", tasksCount);
        f("BarnSkinTutorial", BarnSkinTutorial);
        f("SaveTime", SaveTime);
    }
};
