#include "core/FreeGems.h"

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
        MissingReference("FreeGems.gameValues");
        return 0;
    }
    return values->GetAreaTypeUnlockStatus();
}

}  // namespace

void FreeGems::Awake() {
    RegisterMethod("ResetObj", [this] { ResetObj(); });
}

void FreeGems::Start() {
    ResetObj();
}

int FreeGems::GetRewardAmount() const {
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(reward.size())) {
        engine::Debug::LogError("FreeGems: reward index " + std::to_string(rewardIndex) +
                                " is outside its list");
        return 0;
    }
    return reward[static_cast<size_t>(rewardIndex)];
}

void FreeGems::ResetObj() {
    Invoke("ResetObj", kResetSeconds);
    booster_pad::SetActive(fxObj, true);
    rewardIndex = AnimalLevel(gameValues);
    const std::string text = "+" + std::to_string(GetRewardAmount());
    booster_pad::ShowNumber(gemTxt.get(), text);
    booster_pad::ShowNumber(gemTxt3d.get(), text);
}

void FreeGems::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject* fx = fxObj.get();
    if (!booster_pad::IsPlayer(other) || !booster_pad::TutorialDone() || !fx || !fx->activeSelf()) return;
    booster_pad::ShowNumber(gemTxt.get(), "+" + std::to_string(GetRewardAmount()));
    booster_pad::SetActive(boosterPopup, true);
}

void FreeGems::OnTriggerExit(engine::Collider&) {
    booster_pad::ClosePopup(boosterPopup.get());
}

void FreeGems::RewardedAd() {
    booster_pad::RequestAd(*this, [this] { Grant(); });
}

void FreeGems::Grant() {
    Logger::LogDesignEvent("Rv:FreeGems");
    booster_pad::BackToHud();
    GameManager* hub = GameManager::instance.get();
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_gem(GetRewardAmount());
    if (auto* ui = hub ? hub->uiManager.get() : nullptr)
        if (UIAnimationWindow* fly = ui->GetWindow<UIAnimationWindow>()) {
            fly->Gems = GetRewardAmount();
            fly->PlayAnimationEffects<GemAnimation>();
        }
    if (hub) hub->updateTexts();
    booster_pad::SetActive(boosterPopup, false);
    booster_pad::SetActive(fxObj, false);
}
