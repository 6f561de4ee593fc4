/*
 * Reacts to two static farm events. A wheat purchase runs checkInGameNotify, which walks
 * notifyList from the front, checks entries against the farm's state and passes the first fitting
 * id to Notify. Notify stores the matching entry in currentNotify, but only once the tutorial is
 * complete. Seeds running out bypasses the list and goes straight to a window. ActivateNotifyPanel
 * stands apart, with its own cooldown kept in panelClicked.
 */
#include "goals/NotificationGuider.h"

#include "animals/FeedingManager.h"
#include "animals/herdTracker.h"
#include "core/AnimalType.h"
#include "core/CustomEventManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/Time.h"
#include "trade/NotEnoughSeedsWindow.h"

using Assets::Brimvale::Scripts::UI::NotEnoughSeedsWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void NotificationGuider::Start() {
    // Both handlers capture this, so they are registered under it as owner, which lets OnDestroy
    // drop them.
    CustomEventManager::seedOut.Add(this, [this](ItemType seed) { seedRanOut(seed); });
    CustomEventManager::wheatBought.Add(this, [this] { checkInGameNotify(); });
}

void NotificationGuider::OnDestroy() {
    // The events outlive the farm scene: a reloaded farm must not find this guide's handlers.
    CustomEventManager::seedOut.RemoveOwner(this);
    CustomEventManager::wheatBought.RemoveOwner(this);
}

void NotificationGuider::seedRanOut(ItemType seedType) {
    UIManager* ui = UIManager::UI.get();
    NotEnoughSeedsWindow* window = ui ? ui->GetWindow<NotEnoughSeedsWindow>() : nullptr;
    // A missing UI manager and a missing window both arrive here as null and get the same report.
    if (!window) {
        MissingReference("NotEnoughSeedsWindow");
        return;
    }
    window->showNotEnougSeedPanel(seedType);
}

void NotificationGuider::checkInGameNotify() {
    GameSavedDataManager* saves = GameSavedDataManager::Get();
    GameManager* hub = GameManager::instance.get();
    // A break leaves only the switch, so the scan goes on to the next entry, while a return ends
    // it. A missing manager therefore skips just its own hint.
    for (const NotifyType& entry : notifyList) {
        switch (entry.notifyID) {
            case NotifyID::noseeds:
                if (!saves) {
                    MissingReference("GameSavedDataManager");
                    break;
                }
                // Exactly 5 seeds still fits the hint; 6 moves on to the next entry.
                if (saves->universalSeed() <= kFewSeeds) return Notify(entry.notifyID);
                break;
            // These two fit unconditionally, so entries listed behind either of them are not
            // reached.
            case NotifyID::nocrops:
            case NotifyID::harvestCrop:
                return Notify(entry.notifyID);
            case NotifyID::feedingtrough: {
                FeedingManager* troughs = hub ? hub->feedingManager.get() : nullptr;
                if (!troughs) {
                    MissingReference("GameManager.feedingManager");
                    break;
                }
                if (!troughs->isFeedingAreaAvailable(AnimalType::camel)) return Notify(entry.notifyID);
                break;
            }
            case NotifyID::completeOrder:
                return;
            case NotifyID::milkCamels: {
                herdTracker* herds = hub ? hub->herdManager.get() : nullptr;
                if (!herds) {
                    MissingReference("GameManager.herdManager");
                    break;
                }
                if (!herds->GetAvailableHerdForHerding(AnimalType::camel)) return Notify(entry.notifyID);
                break;
            }
            case NotifyID::upgradeRanch:
                if (!saves) {
                    MissingReference("GameSavedDataManager");
                    break;
                }
                if (saves->GetAreaUnlockStatus(mapArea::storage) == 1) return Notify(entry.notifyID);
                break;
            case NotifyID::feedgoat:
            case NotifyID::milkgoat:
            case NotifyID::camelbabyfeed:
            case NotifyID::camelbabyready:
                break;
        }
    }
}

void NotificationGuider::Notify(NotifyID id) {
    GameSavedDataManager* saves = GameSavedDataManager::Get();
    if (!saves) {
        MissingReference("GameSavedDataManager");
        return;
    }
    if (saves->tutorialCompleted() != 1) return;
    // A hint already held is kept. A different id clears the old hint first, so an id absent from
    // the list leaves none.
    if (currentNotify && currentNotify->notifyID == id) return;
    currentNotify.reset();
    for (const NotifyType& entry : notifyList)
        if (entry.notifyID == id) {
            currentNotify = entry;
            return;
        }
}

void NotificationGuider::ActivateNotifyPanel() {
    const float now = engine::Time::timeSinceLevelLoad();
    if (now < panelClicked) return;
    // panelClicked holds the time from which presses count again: a press at 10.0 s sets 12.0, so
    // one at 11.9 is ignored and one at 12.0 is answered.
    panelClicked = now + kPanelCooldown;
    if (SoundManager* sound = SoundManager::SM.get())
        sound->btnSound();
    else
        MissingReference("SoundManager.SM");
}
