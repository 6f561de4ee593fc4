#pragma once
// Order sizes per product and unlocked tier, and the order mix of the sale counters. A shared
// data asset: the counters fill it from the cached "OrdersDetailsDataJsonV2" with AssignData,
// and every holder of the same asset sees the copied values from then on.
#include <vector>

#include "core/BalanceJsonFwd.h"

class OrdersList {
public:
    static constexpr const char* Order_Details_DATA_TITLE_KEY = "OrderSystemDetailsV2";
    static constexpr const char* Order_Details_DATA_VERSION = "OrdersDetailsDataVersionV2";
    static constexpr const char* Order_Details_DATA_JSON = "OrdersDetailsDataJsonV2";

    // The bounds of one tier's order amount, items; the caller draws the amount from them.
    struct OrderData {
        int Min = 2;
        int Max = 5;
        static void Read(const balance_json::Json& j, OrderData& r);
    };
    // The JSON layout of the remote set.
    struct OrdersDetails {
        std::vector<OrderData> CamelOderDataList, GoatOderDataList, CowOderDataList, SheepOderDataList,
            ChickenOderDataList, OstrichOderDataList, WaterMelonOderDataList, CheeseOderDataList,
            CabageOderDataList, OliveOilOderDataList, SteakOderDataList, DateOderDataList, WheatOderDataList,
            TomatoOderDataList, TomatoKetchupOderDataList, WheatFlourOderDataList;
        int saleTableRatio = 0;
        int pickTableRatio = 0;
        bool randomSaleTable = false;
        bool randomPickTable = false;
        int timeToWaitForCustomers = 0;  // seconds
        static void Read(const balance_json::Json& j, OrdersDetails& r);
    };

    std::vector<OrderData> CamelOderDataList, GoatOderDataList, CowOderDataList, SheepOderDataList,
        ChickenOderDataList, OstrichOderDataList, WaterMelonOderDataList, CheeseOderDataList,
        CabageOderDataList, OliveOilOderDataList, SteakOderDataList, DateOderDataList, WheatOderDataList,
        TomatoOderDataList, TomatoKetchupOderDataList, WheatFlourOderDataList;
    int saleTableRatio = 0;  // weights of a counter's order sources
    int pickTableRatio = 0;
    bool randomSaleTable = false;
    bool randomPickTable = false;
    int timeToWaitForCustomers = 0;    // seconds
    OrdersDetails detailsAboutOrders;  // the record last read from the remote data

    // Reads the cached remote set and copies it into the asset. Missing or bad text leaves the
    // asset's lists empty, with a log line.
    void AssignData();

    // The row of the current tier: the number of unlocked areas of the group (the first area of
    // a kind not counted). A tier past the list's end gives the last row, an empty list the
    // constructor row, each with a log line.
    OrderData GetCamelData() const;
    OrderData GetGoatData() const;
    OrderData GetCowData() const;
    OrderData GetChickenData() const;
    OrderData GetSheepData() const;
    OrderData GetOstrichData() const;
    OrderData GetWaterMelonData() const;
    OrderData GetDateData() const;
    OrderData GetCheeseData() const;
    OrderData GetCabageData() const;
    OrderData GetOliveOilData() const;
    OrderData GetSteakData() const;
    OrderData GetWheatData() const;
    OrderData GetWheatFlourData() const;
    OrderData GetTomatorData() const;
    OrderData GetTomatoKetchupData() const;
};
