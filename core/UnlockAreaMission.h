#pragma once
// A daily mission completed by buying one area of one family.
#include "core/ExpandAreaTypes.h"
#include "core/Mission.h"

namespace Assets::Brimvale::Scripts::Missions {

class UnlockAreaMission : public Mission {
public:
    ExpandAreaTypes area = ExpandAreaTypes::CamelArea;

    std::string GetDesc() override;
    std::string GetIcon() override;  // the icon of AreaUnlockMissionData
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("area", area);
    }

    // The text key for an area family's expansion mission.
    static std::string NameFor(ExpandAreaTypes area);
};

}  // namespace Assets::Brimvale::Scripts::Missions
