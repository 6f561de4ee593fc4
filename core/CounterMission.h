#pragma once
// A daily mission counting items sold at counters and order sellers.
#include "core/CountedMission.h"
#include "core/ItemType.h"

class CounterMission : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    ::ItemType ItemType = ::ItemType::milkBottle;

    std::string GetIcon() override { return TemplateIcon(); }
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("ItemType", ItemType);
        TrackerFields(f);
    }
};
