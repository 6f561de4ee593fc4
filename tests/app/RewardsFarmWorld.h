#pragma once
// The whole farm for the reward screens: the HUD farm, loaded without requiring the HUD to be the
// first window (the login calendar may be up), with the camera bursts recorded in play order.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "core/CameraEffect.h"
#include "core/CameraFollow.h"
#include "core/CoinsVfx.h"
#include "core/DiamondsVfx.h"
#include "core/StarsVfx.h"
#include "engine/audio/Audio.h"
#include "platform/ads/AdNetwork.h"
#include "platform/notify/LocalNotifications.h"
#include "tests/app/HudFarmWorld.h"

namespace app_test {

// Stands in the rig's slot of one burst class and notes each play.
class RecordedBurst : public CameraEffect {
  public:
    std::vector<std::string>* played = nullptr;
    std::string name;
    void Play() override {
        if (played) played->push_back(name);
        CameraEffect::Play();
    }
};

class RewardsFarmWorld : public HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        platform::LocalNotifications::Configure({});
        net.kind(platform::AdKind::Rewarded).fill = platform::AdFill::Fill;
        net.kind(platform::AdKind::Rewarded).secondsOnScreen = 2;
        platform::AdNetwork::Configure(net);
    }
    // A returning player past the tutorial.
    void TutorialDone() {
        save->set_tutorialCompleted(1);
        save->set_TaskCounter(2);
    }
    // Loads the farm and plays until play has begun.
    void Load() {
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->inGame);
        ui = hub->uiManager.get();
        ASSERT_NE(ui, nullptr);
        hud = ui->GetWindow<GameWindow>();
    }
    template <class T>
    void RecordBurst(const std::string& name) {
        CameraFollow* rig = CameraFollow::CF.get();
        ASSERT_NE(rig, nullptr);
        auto* burst = w().CreateGameObject(name + "Recorded")->AddComponent<RecordedBurst>();
        burst->played = &bursts;
        burst->name = name;
        rig->m_CameraVFX[std::type_index(typeid(T))] = burst;
    }
    void RecordBursts() {
        RecordBurst<CoinsVfx>("coins");
        RecordBurst<DiamondsVfx>("diamonds");
        RecordBurst<StarsVfx>("stars");
        bursts.clear();
    }
    // The one-shot clips played since the journal was last cleared.
    static std::vector<std::string> Clips() {
        std::vector<std::string> out;
        for (const auto& r : engine::Audio::Get().Find("PlayOneShot")) out.push_back(r.clip);
        return out;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool ShownSelf(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    platform::AdNetworkSettings net;
    UIManager* ui = nullptr;
    std::vector<std::string> bursts;
};

}  // namespace app_test
