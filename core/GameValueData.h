/*
 * Holds the saved values as one flat record and lists them for JSON through a single method.
 * Members carry their own defaults, and Fields hands each of them by name to the visitor it is
 * given, so the record needs no parsing code of its own. There are no range checks and no links
 * between members: whoever fills or reads the record has to keep the numbers sensible. A new saved
 * value takes two edits, a member with a default and a line in Fields.
 */
#pragma once
// Saved game values (key "gameValueData"): selected skins and the item counts on tables and the
// train, in items.
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class GameValueData {
public:
    // The in-class zeros make a freshly built record complete: a member that nothing has assigned
    // yet reads as 0, not as an indeterminate value.
    int buyPrice = 0;
    int selectedFence = 0;
    int selectedTrain = 0;
    int selectedTree = 0;
    int selectedCharater = 0;
    int selectedSHCamelSkin = 0;
    int selectedGoatSkin = 0;
    int selectedCowSkin = 0;
    int selectedChickenSkin = 0;
    int selectedInventoryBuildingSkin = 0;
    int chickenEggsInAreaCounter = 0;
    int milkTable = 0;
    int coinTable = 0;
    int trainTable = 0;
    int trainTableDH = 0;
    int trainTableGoat = 0;
    int trainOrder = 0;
    int trainOrderDH = 0;
    int trainOrderGoat = 0;
    int milkDHTable = 0;
    int goatMilkTable = 0;
    int cowMilkTable = 0;
    int trainTableCow = 0;
    int trainOrderCow = 0;
    int ChickenEggTable = 0;
    int trainTableChickenEgg = 0;
    int trainOrderChickenEgg = 0;
    int SheepWoolTable = 0;
    int trainTableSheepWool = 0;
    int trainOrderSheepWool = 0;
    int OstrichEggTable = 0;
    int trainTableOstrichEgg = 0;
    int trainOrderOstrichEgg = 0;
    // Separate from coinTable and saved under its own key, so the two coin counts never overwrite
    // each other.
    int coinTable2 = 0;
    int cornCropTable = 0;
    int wheatCropTable = 0;
    int cabageCropTable = 0;
    int wheatCropState = 0;
    int cornCropState = 0;
    int cabageCropState = 0;
    // The one member that is not an int; it reaches the visitor through the same call form as the
    // counts.
    engine::DateTime SaveTime;

    // Pairs each key with a reference to its member. A member left out here would still work in
    // memory but would not pass through JSON.
    void Fields(engine::JsonFields& f) {
        f("buyPrice", buyPrice);
        f("selectedFence", selectedFence);
        f("selectedTrain", selectedTrain);
        f("selectedTree", selectedTree);
        // Keys repeat the member names letter for letter, capitals and spelling included. The text
        // is part of the stored format: changing it here would part the member from values already
        // written under the old key.
        f("selectedCharater", selectedCharater);
        f("selectedSHCamelSkin", selectedSHCamelSkin);
        f("selectedGoatSkin", selectedGoatSkin);
        f("selectedCowSkin", selectedCowSkin);
        f("selectedChickenSkin", selectedChickenSkin);
        f("selectedInventoryBuildingSkin", selectedInventoryBuildingSkin);
        f("chickenEggsInAreaCounter", chickenEggsInAreaCounter);
        f("milkTable", milkTable);
        f("coinTable", coinTable);
        f("trainTable", trainTable);
        f("trainTableDH", trainTableDH);
        f("trainTableGoat", trainTableGoat);
        f("trainOrder", trainOrder);
        f("trainOrderDH", trainOrderDH);
        f("trainOrderGoat", trainOrderGoat);
        f("milkDHTable", milkDHTable);
        f("goatMilkTable", goatMilkTable);
        f("cowMilkTable", cowMilkTable);
        f("trainTableCow", trainTableCow);
        f("trainOrderCow", trainOrderCow);
        f("ChickenEggTable", ChickenEggTable);
        f("trainTableChickenEgg", trainTableChickenEgg);
        f("trainOrderChickenEgg", trainOrderChickenEgg);
        f("SheepWoolTable", SheepWoolTable);
        f("trainTableSheepWool", trainTableSheepWool);
        f("trainOrderSheepWool", trainOrderSheepWool);
        f("OstrichEggTable", OstrichEggTable);
        f("trainTableOstrichEgg", trainTableOstrichEgg);
        f("trainOrderOstrichEgg", trainOrderOstrichEgg);
        f("coinTable2", coinTable2);
        f("cornCropTable", cornCropTable);
        f("wheatCropTable", wheatCropTable);
        f("cabageCropTable", cabageCropTable);
        f("wheatCropState", wheatCropState);
        f("cornCropState", cornCropState);
        f("cabageCropState", cabageCropState);
        f("SaveTime", SaveTime);
    }
};
