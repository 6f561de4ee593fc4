#pragma once
// Saved record of the first-time tutorial and the guided task list (key "tutorialData").
#include "engine/DateTime.h"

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

    template <class V>
    void Visit(V& v) {
        v("start", start);
        v("milkArea", milkArea);
        v("herdingTutorial", herdingTutorial);
        v("forceMilkin", forceMilkin);
        v("sellingArea", sellingArea);
        v("milkStacking", milkStacking);
        v("orderSelling", orderSelling);
        v("coinsCollection", coinsCollection);
        v("checkCrop", checkCrop);
        v("cropsUnlock", cropsUnlock);
        v("cropsHarvest", cropsHarvest);
        v("trough", trough);
        v("seedBuying", seedBuying);
        v("forceSeeding", forceSeeding);
        v("inventory", inventory);
        v("upgradeBuying", upgradeBuying);
        v("forceUpgrading", forceUpgrading);
        v("tutorialCompleted", tutorialCompleted);
        v("dustbinTutorial", dustbinTutorial);
        v("speedUpgrade", speedUpgrade);
        v("forceUpgradeSpeed", forceUpgradeSpeed);
        v("siloTutorial", siloTutorial);
        v("tutorialsPlayed", tutorialsPlayed);
        v("chickenEggTutorial", chickenEggTutorial);
        v("datesTutorial", datesTutorial);
        v("chickenAreaUnlocked", chickenAreaUnlocked);
        v("narativeCompleted", narativeCompleted);
        v("tasksCount", tasksCount);
        v("BarnSkinTutorial", BarnSkinTutorial);
        v("SaveTime", SaveTime);
    }
};
