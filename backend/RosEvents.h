#pragma once
// Event milestones of paid advertisement impressions: a milestone row whose day matches the
// days since first play and whose advertisement count is reached sends its cloud event once that
// day. A single instance kept across scenes. Nothing in the game reports impressions to it yet.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Singelton.h"

class RosEvents : public Singelton<RosEvents> {
public:
    static constexpr const char* kDataJson = "RosEventDataJson";

    struct RosEventData {
        std::string eventName;
        int adCount = 0;
        int dayCount = 0;
        bool isGreator = false;
    };
    struct Data {
        std::vector<RosEventData> dataListWithRevenue;
        std::vector<RosEventData> dataListWithoutRevenue;
    };
    Data data;

    // Reads the milestones from the cached data set; missing or bad text leaves them empty.
    void ManualStart();
    // One paid impression of adValue micros.
    void HandleEvent(int64_t adValue, const std::string& countryCode);
};
