#pragma once
// A daily mission counting coins spent.
#include "core/CountedMission.h"

class CoinSpenderMission : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    // The icon of CoinSpenderMissionData.
    std::string GetIcon() override;
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        TrackerFields(f);
    }
};
