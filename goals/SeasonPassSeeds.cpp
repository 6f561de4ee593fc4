/*
 * Claims a seed reward by passing the amount to the saved data, refreshing the hub's texts,
 * showing the overlay and the shop's effect, and finally running the base class's claim.
 */
#include "goals/SeasonPassSeeds.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "trade/SeedsWindow.h"

using Assets::Brimvale::Scripts::UI::SeedsWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void SeasonPassSeeds::ClaimReward() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassSeeds.ClaimReward")) {
        // Comes before updateTexts so that the refreshed texts can already reflect the new seeds.
        save->set_universalSeed(amount_);
        if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
        UIManager* ui = UIManager::UI.get();
        if (UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr) overlay->Show();
        SeedsWindow* shop = ui ? ui->GetWindow<SeedsWindow>() : nullptr;
        // A missing UI manager, shop window or effect each ends up as null here and costs no more
        // than a warning.
        if (engine::GameObject* vfx = shop ? shop->SeedVfx.get() : nullptr)
            vfx->SetActive(true);
        else
            engine::Debug::LogWarningOnce("season.seedvfx", "Season pass seeds: no SeedsWindow.SeedVfx to show");
    }
    SeasonPassItem::ClaimReward();
}
