#include "core/MissionManager.h"

#include "engine/Debug.h"

engine::Ref<MissionManager> MissionManager::instance;

void MissionManager::UpdateCoinSpenderMission(int amount) {
    engine::Debug::Logf("MissionManager.UpdateCoinSpenderMission({}): daily missions are not built yet",
                        amount);
}
