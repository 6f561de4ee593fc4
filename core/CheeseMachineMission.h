#pragma once
// A daily mission counting milk bottles put into, or cheese made by, the cheese maker.
#include "core/CountedMission.h"
#include "core/ItemType.h"

class CheeseMachineMission : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    ::ItemType ItemType = ::ItemType::cheese;

    std::string GetIcon() override { return TemplateIcon(); }
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("ItemType", ItemType);
        TrackerFields(f);
    }
};
