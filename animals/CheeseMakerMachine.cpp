/*
 * Moves milk bottles through two saved counters, the tray and the machine. A carrier entering the
 * zone fills the tray and sets the rotor turning; its arms call RemoveFromTray when they take a
 * bottle and AddBottleInMachine when they deliver it, and a full batch starts a cycle. Each
 * animator's enabled flag doubles as its running state, so starting one that already runs does
 * nothing. Start has to run first, since both save keys are built there.
 */
#include "animals/CheeseMakerMachine.h"

#include <string>

#include "core/MissionManager.h"
#include "engine/anim/Animator.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/Carrier.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "helpers/Helper.h"

void CheeseMakerMachine::Start() {
    _machineAmountSaveID = machineName + "MachineAmount";
    _amountSaveID = machineName + "AmountRawMat";
    _machineAmount = engine::PlayerPrefs::GetInt(_machineAmountSaveID, 0);
    _rawMatAmount = engine::PlayerPrefs::GetInt(_amountSaveID, 0);
    ShowCount();
    ShowTray();
    // Bottles left from the last session set the machinery going again without waiting for a new
    // delivery.
    if (_rawMatAmount > 0) InitiateRotor();
    if (_machineAmount >= minRawMatRequired) InitiateMainMachine();
}

void CheeseMakerMachine::OnTriggerEnter(engine::Collider& other) {
    StackHandler* stack = Carrier::StackOf(other);
    if (!stack || !stack->canPick()) return;
    if (other.gameObject().GetComponent<Helper>()) {
        // A helper gives from the top of its first column while bottles lie there.
        int taken = 0;
        // Stops at the first item of another kind, so bottles lying beneath it stay with the
        // helper.
        while (stack->canPick() && !stack->stackList.empty() && !stack->stackList[0].objStack.empty()) {
            gameItem* top = stack->stackList[0].objStack.back().get();
            if (!top || top->itemtype != inputItemType) break;
            if (gameItem* item = stack->popObj()) item->gameObject().SetActive(false);
            ++taken;
        }
        if (taken > 0) AddBottleInTray(taken);
        return;
    }
    // Any other carrier gives every bottle wherever it stands; the rest close up.
    int taken = 0;
    for (int col = 0; col < static_cast<int>(stack->stackList.size()); ++col) {
        // A copy of the column, because popSpecificObj takes items out of the stack while the loop
        // runs over them.
        std::vector<engine::Ref<gameItem>> column = stack->stackList[static_cast<size_t>(col)].objStack;
        for (const engine::Ref<gameItem>& ref : column) {
            gameItem* item = ref.get();
            if (!item || item->itemtype != inputItemType) continue;
            if (gameItem* out = stack->popSpecificObj(item, col)) {
                out->gameObject().SetActive(false);
                ++taken;
            }
        }
    }
    stack->RecalculateAllStackItemPositions();
    if (taken > 0) {
        AddBottleInTray(taken);
        stack->RecalculateAllStackItemPositions();
        if (stack->isPlayer) stack->EnableAndDisableCrates();
    }
}

void CheeseMakerMachine::AddBottleInTray(int amount) {
    if (_rawMatAmount < 0) _rawMatAmount = 0;  // a count gone wrong starts again from an empty tray
    _rawMatAmount += amount;
    ShowCount();
    engine::PlayerPrefs::SetInt(_amountSaveID, _rawMatAmount);
    ShowTray();
    if (_rawMatAmount > 0) InitiateRotor();
}

void CheeseMakerMachine::RemoveFromTray() {
    _rawMatAmount -= 1;
    engine::PlayerPrefs::SetInt(_amountSaveID, _rawMatAmount);
    ShowCount();
    // Hides the figures from the new count up: with 2 bottles left, index 2 and above disappear.
    // The clamp keeps a negative count from becoming a huge index, which would hide nothing.
    for (size_t i = static_cast<size_t>(std::max(_rawMatAmount, 0)); i < fakeItems.size(); ++i)
        if (engine::GameObject* go = fakeItems[i].get()) go->SetActive(false);
}

void CheeseMakerMachine::AddBottleInMachine(int amount) {
    _machineAmount += amount;
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateDropBottlesInCheeseMAchine(ItemType::milkBottle, amount);
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateCheeseMachineMission(ItemType::milkBottle, amount);
    // With a batch of 3, the third bottle at an idle machine starts a cycle and leaves 0 to store;
    // while a cycle runs, bottles just add up.
    InitiateMainMachine();
    engine::PlayerPrefs::SetInt(_machineAmountSaveID, _machineAmount);
    if (_rawMatAmount > 0) return;
    // An empty tray alone must not stop the rotor: a loaded arm would freeze before it reached the
    // drop collider.
    for (const auto& p : rotorsPoint)
        if (p && p->activeSelf()) return;  // an arm still carries a bottle in
    if (engine::Animator* rotor = rotorAnimator.get()) rotor->set_enabled(false);
}

void CheeseMakerMachine::InitiateRotor() {
    engine::Animator* rotor = rotorAnimator.get();
    // A turning rotor is left alone, as playing from time 0 would throw its arms back to the
    // start.
    if (!rotor || rotor->enabled()) return;
    rotor->set_enabled(true);
    rotor->Play(kRotorState, 0, 0);
}

void CheeseMakerMachine::InitiateMainMachine() {
    engine::Animator* machine = cheeseMakerAnimator.get();
    if (_machineAmount < minRawMatRequired || !machine || machine->enabled()) return;
    machine->set_enabled(true);
    machine->Play(kCycleState, 0, 0);
    _machineAmount -= minRawMatRequired;
    engine::PlayerPrefs::SetInt(_machineAmountSaveID, _machineAmount);
}

void CheeseMakerMachine::ShowTray() {
    for (size_t i = 0; i < fakeItems.size(); ++i)
        if (engine::GameObject* go = fakeItems[i].get()) go->SetActive(static_cast<int>(i) < _rawMatAmount);
}

void CheeseMakerMachine::ShowCount() {
    if (engine::Text* t = amountText.get()) t->text = std::to_string(_rawMatAmount);
}
