#pragma once
// A daily mission counting items picked onto the player's own stack.
#include "core/CountedMission.h"
#include "core/ItemType.h"

class CollectProductMission : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    ::ItemType ItemType = ::ItemType::chickenEgg;

    std::string GetIcon() override { return TemplateIcon(); }
    void Fields(engine::JsonFields& f) override {
        Mission::Fields(f);
        f("ItemType", ItemType);
        TrackerFields(f);
    }
};
