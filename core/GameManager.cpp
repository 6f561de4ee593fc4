#include "core/GameManager.h"

#include "engine/Debug.h"

engine::Ref<GameManager> GameManager::instance;

void GameManager::updateTexts() {
    engine::Debug::Log("GameManager.updateTexts: the HUD is not built yet");
}
