/*
 * Ties each stack kind to a number and to a text name. The two lists are matched by position
 * alone, so they have to change together.
 */
#pragma once
// Kinds of item stack. A table's kind decides which saved count it writes; the numbers are part
// of the scene data (append only).
#include "engine/json/EnumNames.h"

// Numbers are written out so that a moved line cannot shift them. The next kind takes 21, at the
// end of both lists.
enum class StackType {
    general = 0,
    milk = 1,
    coin = 2,
    storage = 3,
    // The train kinds are not one block: they are 4, 7, 8, 10 and 14 to 16, so a range test cannot
    // pick them out.
    train = 4,
    milkDH = 5,
    goatMilk = 6,
    trainDH = 7,
    trainGoat = 8,
    cowMilk = 9,
    trainCow = 10,
    chickenEggs = 11,
    SheepWool = 12,
    OstrichEggs = 13,
    trainChickenEgg = 14,
    trainSheepWool = 15,
    trainOstrichEgg = 16,
    // A value of its own: a comparison with coin does not match it.
    coin2 = 17,
    CornCrop = 18,
    WheatCrop = 19,
    CabageCrop = 20,
};

// Value names, for dictionaries keyed by StackType and for parsing a name or a number.
inline const engine::EnumNames<StackType>& JsonEnumNames(StackType) {
    // Names count up from 0, so "SheepWool" as the thirteenth entry stands for 12. A name inserted
    // in the middle would shift those after it. The unnamed parameter only selects this overload
    // by type, and the static table is built once, on first use.
    static const auto names = engine::EnumNames<StackType>::FromZero({"general",
                                                                      "milk",
                                                                      "coin",
                                                                      "storage",
                                                                      "train",
                                                                      "milkDH",
                                                                      "goatMilk",
                                                                      "trainDH",
                                                                      "trainGoat",
                                                                      "cowMilk",
                                                                      "trainCow",
                                                                      "chickenEggs",
                                                                      "SheepWool",
                                                                      "OstrichEggs",
                                                                      "trainChickenEgg",
                                                                      "trainSheepWool",
                                                                      "trainOstrichEgg",
                                                                      "coin2",
                                                                      "CornCrop",
                                                                      "WheatCrop",
                                                                      "CabageCrop"});
    return names;
}
