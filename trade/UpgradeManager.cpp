#include "trade/UpgradeManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

void UpgradeManager::manualStart() {
    NotBuiltYet("UpgradeManager.manualStart");
}

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

engine::Transform* PlayerTransform() {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    return player ? &player->transform() : nullptr;
}

// The HUD title is cleared around a train's pan.
void ClearTitle() {
    GameManager* hub = GameManager::instance.get();
    auto* ui = hub ? hub->uiManager.get() : nullptr;
    if (auto* window = ui ? ui->GetWindow<Assets::Brimvale::Scripts::UI::GameWindow>() : nullptr)
        window->ToggleTitle(nullptr, "", false);
}

}  // namespace

engine::Routine UpgradeManager::viewNewUnlock(engine::Transform* targetPoint, bool isTrain) {
    engine::Ref<engine::Transform> target = targetPoint;
    if (!target) co_return;
    // Held as checked handles: the scene may be unloaded during the pan.
    engine::Ref<engine::Transform> cam = paningCamTransform;
    engine::Ref<engine::Camera> pan = panCameraRef, game = gameCameraRef;
    if (!cam || !pan || !game) {
        engine::Debug::Log("UpgradeManager.viewNewUnlock: no pan camera in this scene");
        co_return;
    }
    if (isTrain) ClearTitle();
    GameManager* hub = GameManager::instance.get();
    const bool infinityShown = infinitySign && infinitySign->activeSelf();
    Show(infinitySign, false);
    if (hub) Show(hub->joyStick, false);
    pan->fieldOfView = game->fieldOfView;
    game->gameObject().SetActive(false);
    pan->gameObject().SetActive(true);

    engine::Transform* player = PlayerTransform();
    const engine::Vector3 start = player ? player->position() : cam->position();
    engine::World& world = gameObject().world();
    for (float t = 0; t <= 1;) {
        if (!target || !cam) co_return;
        cam->set_position(start + (target->position() - start) * std::clamp(t, 0.0f, 1.0f));
        t += camSpeed * world.deltaTime();
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(isTrain ? 3.0 : 2.0);
    Show(paningPop, false);
    for (float t = 0; t <= 1;) {
        if (!cam) co_return;
        player = PlayerTransform();
        const engine::Vector3 p = cam->position();
        const engine::Vector3 to = player ? player->position() : start;
        cam->set_position(p + (to - p) * std::clamp(t, 0.0f, 1.0f));
        t += camSpeed * world.deltaTime();
        co_await engine::NextFrame();
    }
    hub = GameManager::instance.get();
    if (hub) Show(hub->joyStick, true);
    if (game) game->gameObject().SetActive(true);
    if (pan) pan->gameObject().SetActive(false);
    if (isTrain) {
        co_await engine::WaitSeconds(3.0);
        ClearTitle();
    }
    Show(infinitySign, infinityShown);
}
