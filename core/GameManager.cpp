#include "core/GameManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Ref<GameManager> GameManager::instance;

void GameManager::updateTexts() {
    engine::Debug::Log("GameManager.updateTexts: the HUD is not built yet");
}

void GameManager::ReloadGame() {
    gameObject().world().LoadScene(0);
}
