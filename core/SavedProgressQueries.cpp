#include "core/SavedProgressQueries.h"

#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"

int SavedProgressQueries::Missing(const char* what, int fallback) {
    engine::Debug::LogWarning(std::string("Saved progress not available yet: ") + what + " reads " +
                              std::to_string(fallback));
    return fallback;
}

int SavedProgressQueries::SelectedCharacter() {
    if (selectedCharacter) return selectedCharacter();
    if (auto* s = GameSavedDataManager::Get()) return static_cast<int>(s->selectedCharacter());
    return Missing("selectedCharacter", 0);
}

int SavedProgressQueries::PlayerSpeedUpgradeStatus(int character) {
    if (playerSpeedUpgradeStatus) return playerSpeedUpgradeStatus(character);
    if (auto* s = GameSavedDataManager::Get()) return s->GetPlayerSpeedUpgradeStatus(static_cast<PlayerNames>(character));
    return Missing("GetPlayerSpeedUpgradeStatus", 0);
}

int SavedProgressQueries::ProfileImageNumber() {
    if (profileImageNumber) return profileImageNumber();
    if (auto* s = GameSavedDataManager::Get()) return s->ProfileImagenumber();
    return Missing("ProfileImagenumber", 0);
}

int SavedProgressQueries::TutorialCompleted() {
    if (tutorialCompleted) return tutorialCompleted();
    if (auto* s = GameSavedDataManager::Get()) return s->tutorialCompleted();
    return Missing("tutorialCompleted", 0);
}
