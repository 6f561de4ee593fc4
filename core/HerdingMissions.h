#pragma once
// A daily mission counting animals handed over from a herd.
#include "core/AnimalType.h"
#include "core/CountedMission.h"

class HerdingMissions : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    ::AnimalType AnimalType = ::AnimalType::camel;

    std::string GetIcon() override { return TemplateIcon(); }
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("AnimalType", AnimalType);
        TrackerFields(f);
    }
};
