/*
 * Creates the helper registry and puts it on the hub before the five builders that follow. The
 * hiring builder runs last because it looks helper objects up by name and registers those already
 * placed instead of making new ones.
 */
#include "helpers/HelpersScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperSchedulersScene.h"
#include "helpers/HiringScene.h"
#include "helpers/NewerHelpersScene.h"
#include "helpers/SalesJobsScene.h"

void BuildHelpersScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    hub.helperManager = world.CreateGameObject("HelperManager")->AddComponent<HelperManager>();
    BuildHelperJobs(world, layout, hub);
    BuildSalesJobs(world, layout, hub);
    BuildHelperSchedulers(world, layout, hub);
    BuildNewerHelpers(world, layout, hub);
    BuildHiringScene(world, layout, hub);
}
