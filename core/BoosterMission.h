#pragma once
// A daily mission counting boosters of one kind used.
#include "core/CountedMission.h"
#include "core/MissionBoosterType.h"

class BoosterMission : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    MissionBoosterType ItemType = MissionBoosterType::FillTrough;

    std::string GetIcon() override { return TemplateIcon(); }
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("ItemType", ItemType);
        TrackerFields(f);
    }
};
