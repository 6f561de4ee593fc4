#include "core/FreeCoinsBooster.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "trade/BoosterPadSteps.h"

using Assets::Brimvale::Scripts::UI::UIAnimationWindow;

namespace {

int AnimalLevel(GameValues* values) {
    if (!values)
        if (GameManager* hub = GameManager::instance.get()) values = hub->gameValues.get();
    if (!values) {
        MissingReference("FreeCoinsBooster.gameValues");
        return 0;
    }
    return values->GetAreaTypeUnlockStatus();
}

}  // namespace

void FreeCoinsBooster::Awake() {
    RegisterMethod("ResetPoint", [this] { ResetPoint(); });
}

void FreeCoinsBooster::Start() {
    ResetPoint();
}

int FreeCoinsBooster::GetRewardAmount() const {
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(reward.size())) {
        engine::Debug::LogError("FreeCoinsBooster: reward index " + std::to_string(rewardIndex) +
                                " is outside its list");
        return 0;
    }
    return reward[static_cast<size_t>(rewardIndex)];
}

void FreeCoinsBooster::ResetPoint() {
    Invoke("ResetPoint", kResetSeconds);
    engine::Transform* nearest = nullptr;
    if (engine::Transform* from = player.get()) {
        float best = 0;
        for (const auto& ref : points) {
            engine::Transform* p = ref.get();
            if (!p) continue;
            const float d = (p->position() - from->position()).magnitude();
            if (!nearest || d < best) {
                nearest = p;
                best = d;
            }
        }
    }
    if (nearest) transform().set_position(nearest->position());
    booster_pad::SetActive(fxObj, true);
    rewardIndex = AnimalLevel(gameValues);
    const std::string text = "+" + std::to_string(GetRewardAmount());
    booster_pad::ShowNumber(coinTxt.get(), text);
    booster_pad::ShowNumber(coinTxt3D.get(), text);
}

void FreeCoinsBooster::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject* fx = fxObj.get();
    if (!booster_pad::IsPlayer(other) || !booster_pad::TutorialDone() || !fx || !fx->activeSelf()) return;
    booster_pad::ShowNumber(coinTxt.get(), "+" + std::to_string(GetRewardAmount()));
    booster_pad::SetActive(boosterPopup, true);
}

void FreeCoinsBooster::OnTriggerExit(engine::Collider&) {
    booster_pad::ClosePopup(boosterPopup.get());
}

void FreeCoinsBooster::RewardedAd() {
    booster_pad::RequestAd(*this, [this] { Grant(); });
}

void FreeCoinsBooster::Grant() {
    Logger::LogDesignEvent("Rv:FreeCoins");
    booster_pad::BackToHud();
    GameManager* hub = GameManager::instance.get();
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_coin(GetRewardAmount());
    if (auto* ui = hub ? hub->uiManager.get() : nullptr)
        if (UIAnimationWindow* fly = ui->GetWindow<UIAnimationWindow>()) {
            fly->Coins = GetRewardAmount();
            fly->PlayAnimationEffects<CoinAnimation>();
        }
    if (hub) hub->updateTexts();
    booster_pad::SetActive(boosterPopup, false);
    booster_pad::SetActive(fxObj, false);
}
