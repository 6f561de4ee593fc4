// The backend side of the save manager, in its least form: the device part is done, the sends
// are not built yet and say so.
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"

void GameSavedDataManager::UpdateLeaderboard(int xp) {
    engine::Debug::Logf("UpdateLeaderboard: \"PlayerXp\" {} not sent: the backend mirror is not built yet",
                        xp);
}

void GameSavedDataManager::saveName(const std::string&) {
    engine::Debug::Log("saveName: display name not sent: the backend mirror is not built yet");
}

void GameSavedDataManager::saveCloudData(SaveDataTypes dataTosave) {
    // The device copy is written whether or not the backend can be reached, so coins paid
    // towards an area survive a restart.
    savePrefData(dataTosave);
    engine::Debug::Logf(
        "saveCloudData: \"{}\" stored on the device, not sent: the backend mirror is not built yet",
        GameSavedDataManager::PrefKey(dataTosave));
}
