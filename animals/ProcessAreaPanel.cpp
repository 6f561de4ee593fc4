// The panel over a laying area's slot: the selected slot's countdown and its bird's egg capacity,
// raising that capacity, buying a slot, ending a countdown with gems or an advertisement, and
// growing a barn's young birds.
#include <charconv>
#include <cstdint>
#include <string>

#include "animals/AutoHerdBehavior.h"
#include "animals/ProcessAreaController.h"
#include "backend/AdsManager.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/SaveDataTypes.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/NotEnoughGemWindow.h"

using Assets::Brimvale::Scripts::UI::ChickenUpgradeWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.get()) t->text = std::to_string(value);
}

void RefreshHud() {
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}

void ButtonSound() {
    GameManager* hub = GameManager::instance.get();
    if (SoundManager* s = hub ? hub->soundManager.get() : nullptr)
        s->btnSound();
    else
        MissingReference("GameManager.soundManager");
}

// Logs a missing manager itself, so callers need only test for null.
UIManager* Windows() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("UIManager.UI");
    return ui;
}

template <class W>
void OpenShortage() {
    if (UIManager* ui = Windows()) ui->OpenWindow<W>();
}

GameSavedDataManager* Save() {
    return GameSavedDataManager::Get("ProcessAreaController");
}

// The barn's stored purchase time, moved kGrowDays later. A barn without a time counts from the
// zero time; text that is no number is left as it is.
bool MoveBarnLater(bool ostrich, int index) {
    GameSavedDataManager* save = Save();
    if (!save) return false;
    GameSavedDataManager::SavedText stored;
    // Both kinds share one numbering, with ostrich barns shifted by three: ostrich barn 2 becomes
    // case 5. An index outside the six cases leaves before anything is written.
    switch (index + (ostrich ? 3 : 0)) {
        case 1: stored = save->ChickenBarn1(); break;
        case 2: stored = save->ChickenBarn2(); break;
        case 3: stored = save->ChickenBarn3(); break;
        case 4: stored = save->OstrichBarn1(); break;
        case 5: stored = save->OstrichBarn2(); break;
        case 6: stored = save->OstrichBarn3(); break;
        default: return false;
    }
    int64_t binary = 0;
    if (stored && !stored->empty()) {
        const char* end = stored->data() + stored->size();
        const auto [ptr, ec] = std::from_chars(stored->data(), end, binary);
        // Both tests are needed: ec catches text without digits or a number too large for 64 bits,
        // while ptr catches trailing characters, as in "12x", where the leading 12 would parse.
        if (ec != std::errc() || ptr != end) {
            engine::Debug::LogErrorf("ProcessAreaController: barn time \"{}\" is no number", *stored);
            return false;
        }
    }
    const engine::DateTime later = engine::DateTime::FromBinary(binary).AddDays(ProcessAreaController::kGrowDays);
    const std::string text = later.ToBinaryText();
    // Must use the same numbering as the reading switch above. Default can only mean 6 here,
    // because other values have already returned.
    switch (index + (ostrich ? 3 : 0)) {
        case 1: save->set_ChickenBarn1(text); break;
        case 2: save->set_ChickenBarn2(text); break;
        case 3: save->set_ChickenBarn3(text); break;
        case 4: save->set_OstrichBarn1(text); break;
        case 5: save->set_OstrichBarn2(text); break;
        default: save->set_OstrichBarn3(text); break;
    }
    save->savePrefData(SaveDataTypes::countersData);
    return true;
}

// Barns count from 1 to 3, unlike slots, which count from 0.
bool ValidBarn(int index, const char* operation) {
    if (index >= 1 && index <= 3) return true;
    engine::Debug::LogErrorf("ProcessAreaController.{}: no barn {}", operation, index);
    return false;
}

}  // namespace

// The per-slot arrays do not check their index, so public methods that take or use a slot number
// call this first. The operation name only serves the log line.
bool ProcessAreaController::ValidSlot(int index, const char* operation) const {
    if (index >= 0 && index < kSlots) return true;
    engine::Debug::LogErrorf("ProcessAreaController.{}: no slot {}", operation, index);
    return false;
}

void ProcessAreaController::coopNumber(int index) {
    if (!ValidSlot(index, "coopNumber")) return;
    // Kept for the later buttons: upgradeChicken, skipTimeWithGem and WatchAdMilker act on this
    // slot without being given an index. It is set even when the slot has no occupant.
    coopindex = index;
    Write(processTimerTxt, processTimer[index]);
    const AutoHerdBehavior* bird = oncoop[index].get();
    // With no occupant only the countdown has been written; the capacity texts keep what they
    // showed before.
    if (!bird) return;
    const int capacity = bird->EggCapacity;
    Write(text1, capacity);
    Write(text2, capacity + 1);
    // For the other kinds only the two capacity numbers change; the parts below are switched for
    // the coop alone.
    if (animalType != AnimalType::chicken) return;
    // At the top capacity of 5 the arrow, both numbers and the price part give way to the done
    // sign.
    const bool more = capacity < kTopCapacity;
    for (const auto* part : {&arrow, &notDone, &eggImage}) Show(*part, more);
    if (text1) text1->gameObject().SetActive(more);
    if (text2) text2->gameObject().SetActive(more);
    Show(done, !more);
    // The price follows the current capacity: a bird at 3 costs 3 * 200 = 600 coins to raise to 4.
    if (more) Write(upgradeEggsCoins, capacity * kCapacityPrice);
}

void ProcessAreaController::PositionCanvasForChickenUpgrade(engine::Transform* positionCanvas) {
    if (!positionCanvas) {
        MissingReference("ProcessAreaController.PositionCanvasForChickenUpgrade");
        return;
    }
    const engine::Vector3 at = positionCanvas->position();
    // Both canvases go to the same point, and either may be absent.
    if (skipTimeCanvas) skipTimeCanvas->transform().set_position(at);
    if (EggsUpgradeCanvas) EggsUpgradeCanvas->transform().set_position(at);
}

void ProcessAreaController::OpenupdateChickenUi() {
    UIManager* ui = Windows();
    if (!ui) return;
    // Has to come before Show, or the upgrade window could be closed along with the others.
    ui->CloseAllOpenWindows();
    if (ChickenUpgradeWindow* window = ui->GetWindow<ChickenUpgradeWindow>()) window->Show();
}

void ProcessAreaController::CloseupdateChickenUi() {
    UIManager* ui = Windows();
    if (!ui) return;
    ui->OpenWindow<GameWindow>();
    if (ChickenUpgradeWindow* window = ui->GetWindow<ChickenUpgradeWindow>()) window->Close();
}

void ProcessAreaController::upgradeChicken() {
    if (!ValidSlot(coopindex, "upgradeChicken")) return;
    AutoHerdBehavior* bird = oncoop[coopindex].get();
    GameSavedDataManager* save = Save();
    // An empty slot, missing save data or a bird already at the top capacity charges nothing.
    if (bird && save && bird->EggCapacity < kTopCapacity) {
        // Worked out before the capacity is raised, so it matches the price the panel showed:
        // going from 4 to 5 costs 800.
        const int price = bird->EggCapacity * kCapacityPrice;
        if (save->coin() < price) {
            OpenShortage<NotEnoughCoinWindow>();
        } else {
            // The setter receives the negated price, a change to the balance and not the new
            // balance; the gem setter is used the same way.
            save->set_coin(-price);
            ++bird->EggCapacity;
            // The key is the animal's id, so the capacity belongs to the bird and not to the slot
            // it happens to sit in.
            prefs = std::to_string(bird->animalID);
            engine::PlayerPrefs::SetInt(prefs, bird->EggCapacity);
            RefreshHud();
            coopNumber(coopindex);  // the panel shows the new capacity and the next price
        }
    }
    // Runs whether or not anything was bought, so the signs are brought up to date after each
    // press with a valid slot.
    if (animalType == AnimalType::chicken || animalType == AnimalType::ostrich) CheckCoopLockOrNot();
}

void ProcessAreaController::CoopUnlocking(int index) {
    if (!ValidSlot(index, "CoopUnlocking")) return;
    GameSavedDataManager* save = Save();
    if (!save) return;
    // A balance equal to the price is enough.
    if (save->coin() < coopPrice[index]) {
        OpenShortage<NotEnoughCoinWindow>();
    } else {
        save->set_coin(-coopPrice[index]);
        RefreshHud();
        // Update reads this flag, so the slot can receive an animal from the next dispatch pass
        // on.
        isUnlocked[index] = true;
        if (engine::Transform* slot = processPoint[index].get()) slot->gameObject().SetActive(true);
    }
    if (animalType == AnimalType::chicken || animalType == AnimalType::ostrich) CheckCoopLockOrNot();
}

void ProcessAreaController::setSheeringHelpers(int amount) {
    SheeringHelpersAmount = amount;
    // Logged but not refused: an amount of 3 is stored as given, while the loop opens only slots 1
    // and 2.
    if (amount >= kSlots)
        engine::Debug::LogErrorf("ProcessAreaController.setSheeringHelpers: {} helpers for {} slots", amount, kSlots);
    // Slot 0 is the shed's own worker.
    for (int i = 1; i <= amount && i < kSlots; ++i) {
        // Slots are only opened here. An amount of 1 opens slot 1, and a smaller amount later
        // closes nothing.
        Show(HelpersForShaving[i], true);
        isUnlocked[i] = true;
    }
}

// Expects a slot that the caller has already checked. Too few gems open the shortage window and
// leave the timer alone; a null designEvent just means that no event is logged.
void ProcessAreaController::SkipWithGems(int slot, int price, const char* designEvent) {
    GameSavedDataManager* save = Save();
    if (!save) return;
    if (save->gem() < price) {
        OpenShortage<NotEnoughGemWindow>();
        return;
    }
    if (designEvent) Logger::LogDesignEvent(designEvent);
    save->set_gem(-price);
    // Ends the countdown through the loop test in processIenum, which sees -1 after its current
    // one-second wait. Products are still made there, so nothing has to be produced here.
    processTimer[slot] = -1;
    RefreshHud();
}

void ProcessAreaController::skipTimeWithGem() {
    ButtonSound();
    // Sheep stalls do not go through the selected slot; their skip passes its own index to
    // skipTimeWithGemSheeps.
    if (animalType != AnimalType::chicken && animalType != AnimalType::ostrich) return;
    if (!ValidSlot(coopindex, "skipTimeWithGem")) return;
    if (animalType == AnimalType::chicken)
        SkipWithGems(coopindex, kCoopSkipGems, "Gems Spend : Ostrich Boost");
    else
        SkipWithGems(coopindex, kNestSkipGems, nullptr);
}

void ProcessAreaController::skipTimeWithGemSheeps(int index) {
    ButtonSound();
    if (ValidSlot(index, "skipTimeWithGemSheeps")) SkipWithGems(index, kShedSkipGems, nullptr);
}

// Takes the nest directly at 24 gems, whereas skipTimeWithGem charges 8 for the selected nest.
void ProcessAreaController::skipTimeWithGemOstrich(int index) {
    ButtonSound();
    if (ValidSlot(index, "skipTimeWithGemOstrich")) SkipWithGems(index, kOstrichSkipGems, nullptr);
}

void ProcessAreaController::RequestSkipAd(int slot, bool sheepPopup) {
    // The reward arrives later and carries no slot, so RVAdIenumSkip reads it back from this
    // member.
    skipmilkerIndexRV = slot;
    GameAnalytics::NewDesignEvent("GamePlay:MilkingPopUp:SkipTimer:rAd:Tap");
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    // The area may be gone by the time the advertisement ends; the Ref lets the callback notice
    // that, which a plain this could not.
    engine::Ref<ProcessAreaController> self(this);
    ads->ShowRewarded([self, sheepPopup] {
        ProcessAreaController* area = self.get();
        if (!area) return;
        if (sheepPopup)
            area->watchADtoSkipSheep();
        else
            area->watchADtoSkip();
    });
}

void ProcessAreaController::WatchAdMilker() {
    ButtonSound();
    if (ValidSlot(coopindex, "WatchAdMilker")) RequestSkipAd(coopindex, false);
}

void ProcessAreaController::WatchAdSheep(int selectedMilkerToSkip) {
    ButtonSound();
    const UIManager* ui = UIManager::UI.get();
    // The tap counts only while the game window is active and at most one window is open, so a
    // popup in the scene does not react beneath another window.
    if (!ui || !ui->CheckScreenActiveState<GameWindow>() || ui->GetActiveWindowsCount() > 1) return;
    if (ValidSlot(selectedMilkerToSkip, "WatchAdSheep")) RequestSkipAd(selectedMilkerToSkip, true);
}

void ProcessAreaController::watchADtoSkip() {
    StartRoutine(RVAdIenumSkip(false));
}

void ProcessAreaController::watchADtoSkipSheep() {
    StartRoutine(RVAdIenumSkip(true));
}

// Waits a frame, so the claim is handled outside the advertisement's callback. The slot is read
// after that wait and checked again, since watchADtoSkip and watchADtoSkipSheep are public and can
// be called without a request.
engine::Routine ProcessAreaController::RVAdIenumSkip(bool sheepPopup) {
    co_await engine::NextFrame{};
    GameAnalytics::NewDesignEvent("GamePlay:MilkingPopUp:SkipTimer:rAd:Claim");
    if (!ValidSlot(skipmilkerIndexRV, "watchADtoSkip")) co_return;
    // Each sheep stall has its own popup, while the other kinds share one canvas.
    Show(sheepPopup ? processPopup[skipmilkerIndexRV] : skipTimeCanvas, false);
    processTimer[skipmilkerIndexRV] = -1;
    RefreshHud();
}

// Expects a checked barn index. With too few gems the shortage window opens and the barn's time
// stays as it was.
void ProcessAreaController::GrowBarn(bool ostrich, int index, int gems) {
    GameSavedDataManager* save = Save();
    if (!save) return;
    if (save->gem() < gems) {
        OpenShortage<NotEnoughGemWindow>();
        return;
    }
    save->set_gem(-gems);
    RefreshHud();
    MoveBarnLater(ostrich, index);
}

void ProcessAreaController::growChickWithGems(int index) {
    // The check comes first so that an index such as 0 or 4 costs no gems.
    if (ValidBarn(index, "growChickWithGems")) GrowBarn(false, index, kGrowChickGems);
}

void ProcessAreaController::growOstrichWithGems(int index) {
    if (ValidBarn(index, "growOstrichWithGems")) GrowBarn(true, index, kGrowOstrichGems);
}

void ProcessAreaController::watchAdToGrowChicken(int index) {
    // Held until the reward arrives, because AfterAdToGrowChicken takes no argument.
    chickenindex = index;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    engine::Ref<ProcessAreaController> self(this);
    ads->ShowRewarded([self] {
        if (ProcessAreaController* area = self.get()) area->AfterAdToGrowChicken();
    });
}

void ProcessAreaController::AfterAdToGrowChicken() {
    // The stored index is checked here, after the advertisement; this path moves the barn's time
    // without touching gems.
    if (ValidBarn(chickenindex, "AfterAdToGrowChicken")) MoveBarnLater(false, chickenindex);
}

void ProcessAreaController::watchAdToGrowOstrich(int index) {
    ostrichIndex = index;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    engine::Ref<ProcessAreaController> self(this);
    // Same pattern as for chickens, with ostrichIndex kept apart so that a request for one kind
    // does not overwrite the other's barn.
    ads->ShowRewarded([self] {
        if (ProcessAreaController* area = self.get()) area->AfterAdToGrowOstrich();
    });
}

void ProcessAreaController::AfterAdToGrowOstrich() {
    if (ValidBarn(ostrichIndex, "AfterAdToGrowOstrich")) MoveBarnLater(true, ostrichIndex);
}

// The skip-its currency does not grow barns.
void ProcessAreaController::growChickWithSkipIts(int) {}
void ProcessAreaController::growOstrichWithSkipIts(int) {}
