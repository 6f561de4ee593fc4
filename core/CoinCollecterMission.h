#pragma once
// A daily mission counting coins earned from customer orders and train payouts.
#include "core/CountedMission.h"

class CoinCollecterMission : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    // The icon of CoinCollecterMissionData.
    std::string GetIcon() override;
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        TrackerFields(f);
    }
};
