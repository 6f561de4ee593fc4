#include "helpers/HelpersScene.h"

#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/HelperManager.h"
#include "helpers/HiringScene.h"

void BuildHelpersScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    HubLinks::helperSetHelpersStates = [](GameManager& h) {
        if (auto* c = h.helperManager.get()) c->SetHelpersStates();
    };
    HubLinks::helperCheckTabsStatus = [](GameManager& h) {
        if (auto* c = h.helperManager.get()) c->CheckTabsStatus();
    };
    hub.helperManager = world.CreateGameObject("HelperManager")->AddComponent<HelperManager>();
    BuildHelperJobs(world, layout, hub);
    BuildHiringScene(world, layout, hub);
}
