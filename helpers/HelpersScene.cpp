#include "helpers/HelpersScene.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/HelperManager.h"
#include "helpers/HiringScene.h"
#include "helpers/NewerHelpersScene.h"

void BuildHelpersScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    hub.helperManager = world.CreateGameObject("HelperManager")->AddComponent<HelperManager>();
    BuildHelperJobs(world, layout, hub);
    BuildNewerHelpers(world, layout, hub);
    BuildHiringScene(world, layout, hub);
}
