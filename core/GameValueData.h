#pragma once
// Saved game values (key "gameValueData"): selected skins and the item counts on tables and the
// train, in items.
#include "engine/DateTime.h"

class GameValueData {
public:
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
    int coinTable2 = 0;
    int cornCropTable = 0;
    int wheatCropTable = 0;
    int cabageCropTable = 0;
    int wheatCropState = 0;
    int cornCropState = 0;
    int cabageCropState = 0;
    engine::DateTime SaveTime;

    template <class V>
    void Visit(V& v) {
        v("buyPrice", buyPrice);
        v("selectedFence", selectedFence);
        v("selectedTrain", selectedTrain);
        v("selectedTree", selectedTree);
        v("selectedCharater", selectedCharater);
        v("selectedSHCamelSkin", selectedSHCamelSkin);
        v("selectedGoatSkin", selectedGoatSkin);
        v("selectedCowSkin", selectedCowSkin);
        v("selectedChickenSkin", selectedChickenSkin);
        v("selectedInventoryBuildingSkin", selectedInventoryBuildingSkin);
        v("chickenEggsInAreaCounter", chickenEggsInAreaCounter);
        v("milkTable", milkTable);
        v("coinTable", coinTable);
        v("trainTable", trainTable);
        v("trainTableDH", trainTableDH);
        v("trainTableGoat", trainTableGoat);
        v("trainOrder", trainOrder);
        v("trainOrderDH", trainOrderDH);
        v("trainOrderGoat", trainOrderGoat);
        v("milkDHTable", milkDHTable);
        v("goatMilkTable", goatMilkTable);
        v("cowMilkTable", cowMilkTable);
        v("trainTableCow", trainTableCow);
        v("trainOrderCow", trainOrderCow);
        v("ChickenEggTable", ChickenEggTable);
        v("trainTableChickenEgg", trainTableChickenEgg);
        v("trainOrderChickenEgg", trainOrderChickenEgg);
        v("SheepWoolTable", SheepWoolTable);
        v("trainTableSheepWool", trainTableSheepWool);
        v("trainOrderSheepWool", trainOrderSheepWool);
        v("OstrichEggTable", OstrichEggTable);
        v("trainTableOstrichEgg", trainTableOstrichEgg);
        v("trainOrderOstrichEgg", trainOrderOstrichEgg);
        v("coinTable2", coinTable2);
        v("cornCropTable", cornCropTable);
        v("wheatCropTable", wheatCropTable);
        v("cabageCropTable", cabageCropTable);
        v("wheatCropState", wheatCropState);
        v("cornCropState", cornCropState);
        v("cabageCropState", cabageCropState);
        v("SaveTime", SaveTime);
    }
};
