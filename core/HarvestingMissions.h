/*
 * Tracks harvest progress for one crop kind, corn unless set otherwise.
 */
#pragma once
// A daily mission counting harvested crop items.
#include "core/CountedMission.h"
#include "core/ItemType.h"

class HarvestingMissions : public Assets::Brimvale::Scripts::Missions::CountedMission {
public:
    ::ItemType ItemType = ::ItemType::corn;

    std::string GetIcon() override { return TemplateIcon(); }
    void Fields(engine::JsonFields& f) override {
        // Calls Mission's version directly, so the item kind comes between the base fields and the
        // tracker fields.
        Mission::Fields(f);
        f("ItemType", ItemType);
        TrackerFields(f);
    }
};
