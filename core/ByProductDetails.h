#pragma once
// The sale price of every product. A shared data asset; the hub fills it from the cached
// "ByProductsUpgradesDataJsonV3" when it is created.
#include <optional>
#include <vector>

#include "core/BalanceJsonFwd.h"
#include "core/ItemType.h"

class ByProductDetails {
public:
    struct ByProductData {
        ItemType type = ItemType::milkBottle;
        int price = 0;  // coins for one item

        static void Read(const balance_json::Json& j, ByProductData& r);
    };
    // The JSON layout of the remote set; only ListA is used.
    struct ByProductDataDoubleList {
        std::vector<ByProductData> ListA;
        std::vector<ByProductData> ListB;

        static void Read(const balance_json::Json& j, ByProductDataDoubleList& r);
    };

    std::vector<ByProductData> data;  // the price list in use
    ByProductDataDoubleList doubleList;

    // The price of the first entry of that product; nothing when the list has none.
    std::optional<int> PriceOf(ItemType type) const;
};
