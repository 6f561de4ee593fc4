#pragma once
// Tuning values and unlock counters. A shared data asset, reached as GameManager.instance's
// gameValues. The counters are computed at each read from the saved area and upgrade unlocks.
#include <vector>

class GameValues {
public:
    // SettingWindow.Languages
    enum class Languages { english = 0, arabic = 1 };

    float playerMovementSpeed = 3.0f;  // table units; the player walks at 100 times this
    float coinPickSpeed = 0.1f;         // not read
    float coinDropSpeed = 0.1f;         // not read
    Languages selectedLanguage = Languages::english;
    int wheatPackPrice = 10;        // not read
    int cornPackPrice = 15;         // not read
    int cabbagePackPrice = 200;     // not read
    int inventoryMilkStorage = 20;  // barn capacity, items
    int milkingAreaBaseCamels = 2;  // animals of the milking and shearing areas before hires
    int inventoryGoatMilkStorage = 10, inventoryCowMilkStorage = 10, inventoryChickenEggStorage = 10,
        inventorySheepWoolStorage = 10, inventoryOstrichEggStorage = 10;  // not read
    int syloStorage = 20;                                                 // silo capacity, items
    std::vector<int> xpMultiplicantWithLevel;                             // not read

    // --- unlock counters ---
    int herderUnlocked() const;     // 0 to 7
    int sellerUnlocked() const;     // 0 to 2
    int farmerUnlocked() const;     // 0 to 3
    int milkerUnlocked() const;     // 1 to 4
    int shearerUnlocked() const;    // 1 to 4
    int camelAreaUnlocked() const;  // 1 + single- and two-humped camel areas, 1 to 9
    int camelDHAreaUnlocked() const;
    int cowAreaUnlocked() const;
    int goatAreaUnlocked() const;
    int sheepAreaUnlocked() const;
    int chickenAreaUnlocked() const;
    int ostrichAreaUnlocked() const;
    int wheatCropUnlocked() const;
    int cornCropUnlocked() const;
    int cabbageCropUnlocked() const;

    // The highest animal kind opened by a first area: ostrich 5, cow 4, sheep 3, goat 2,
    // chicken 1, none 0.
    int GetAreaTypeUnlockStatus() const;
};
