#pragma once
// A daily mission completed by one capacity or herd-size upgrade of one helper kind.
#include "core/Mission.h"
#include "core/UpgradeID.h"

namespace Assets::Brimvale::Scripts::Missions {

class HelperUpgradeMission : public Mission {
public:
    UpgradeID ID = UpgradeID::cropHelper;

    std::string GetDesc() override;
    std::string GetIcon() override;  // the icon of HelperUpgradeMissionData
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("ID", ID);
    }

    // The text key for a helper kind's upgrade mission; empty for a kind without one.
    static std::string NameFor(UpgradeID id);
};

}  // namespace Assets::Brimvale::Scripts::Missions
