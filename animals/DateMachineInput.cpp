#include "animals/DateMachineInput.h"

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "farm/Carrier.h"
#include "farm/DatesCollector.h"
#include "farm/StackHandler.h"
#include "farm/VacumeController.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "helpers/DatesHelper.h"
#include "helpers/OlivesHelper.h"

void DateMachineInput::Start() {
    DatesCollected = engine::PlayerPrefs::GetInt(saveID, 0);
    if (engine::Text* t = dateText.get()) t->text = std::to_string(DatesCollected);
    InitializeTrays();
    SetDatesInTray(DatesCollected);
}

void DateMachineInput::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& carrier = other.gameObject();
    if (DatesCollector* vacuum = carrier.GetComponentInChildren<DatesCollector>(true)) {
        datesCollector = vacuum;
        if (!carrier.GetComponent<DatesHelper>() && !carrier.GetComponent<OlivesHelper>()) return;
        const int n = vacuum->CollectFruit();
        if (n <= 0) return;
        std::vector<engine::Ref<engine::GameObject>> fruit = std::move(vacuum->datesInVacuum);
        vacuum->datesInVacuum.clear();
        DatesCollected += n;
        Save();
        DropDatesInTray(fruit);
        return;
    }
    if (!carrier.GetComponentInChildren<VacumeController>(true)) return;
    StackHandler* stack = carrier.GetComponent<StackHandler>();
    if (!stack) return;
    std::vector<engine::Ref<engine::GameObject>> taken;
    for (int col = 0; col < static_cast<int>(stack->stackList.size()); ++col) {
        std::vector<engine::Ref<gameItem>> column = stack->stackList[static_cast<size_t>(col)].objStack;
        for (const engine::Ref<gameItem>& ref : column) {
            gameItem* item = ref.get();
            if (!item || item->itemtype != type) continue;
            if (gameItem* out = stack->popSpecificObj(item, col)) {
                taken.emplace_back(&out->gameObject());
                if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
                    tasks->UpdateDropBottlesInCheeseMAchine(type, 1);
            }
        }
    }
    if (taken.empty()) return;
    if (GameManager* hub = GameManager::instance.get())
        if (auto* ui = hub->uiManager.get()) ui->InvokeDatesDropInMachine();
    DatesCollected += static_cast<int>(taken.size());
    Save();
    DropDatesInTray(taken);
    stack->RecalculateAllStackItemPositions();
}

void DateMachineInput::DropDatesInTray(const std::vector<engine::Ref<engine::GameObject>>& dates) {
    // Only the last landing of a delivery may start a cycle.
    auto left = std::make_shared<int>(0);
    std::vector<std::pair<engine::GameObject*, engine::GameObject*>> jumps;
    for (const engine::Ref<engine::GameObject>& ref : dates) {
        engine::GameObject* date = ref.get();
        if (!date) continue;
        date->transform().SetParent(nullptr, true);
        if (date->transform().childCount() > 0)
            if (auto* mesh = date->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>())
                mesh->set_enabled(true);
        date->SetActive(true);
        engine::GameObject* slot = NextSlot();
        if (!slot) {
            engine::Debug::LogWarning("No available egg slot found.");
            break;
        }
        jumps.emplace_back(date, slot);
    }
    *left = static_cast<int>(jumps.size());
    engine::Ref<DateMachineInput> self(this);
    for (auto [date, slot] : jumps) {
        engine::Ref<engine::GameObject> flying(date), landing(slot);
        engine::Tweens::Get()
            .Jump(date->transform(), slot->transform().position(), jumpHeight, 1, jumpDuration)
            ->SetTarget(date)
            ->OnComplete([flying, landing, self, left] {
                if (engine::GameObject* g = flying.get()) g->SetActive(false);
                if (engine::GameObject* s = landing.get()) s->SetActive(true);
                DateMachineInput* m = self.get();
                if (--*left == 0 && m && m->DatesCollected >= kSlots) m->RepositionTraysAfterMachineAnim();
            });
    }
}

engine::GameObject* DateMachineInput::NextSlot() {
    if (activeTrays.empty()) return nullptr;
    if (currentSlotCount > kSlots) {
        currentSlotCount = 1;
        ++currentTrayCount;
        if (currentTrayCount >= static_cast<int>(activeTrays.size()) && !MakeTray()) return nullptr;
    }
    engine::GameObject* tray = currentTrayCount < static_cast<int>(activeTrays.size())
                                   ? activeTrays[static_cast<size_t>(currentTrayCount)].get()
                                   : nullptr;
    if (!tray || tray->transform().childCount() <= currentSlotCount) return nullptr;
    engine::GameObject* slot = &tray->transform().GetChild(currentSlotCount)->gameObject();
    ++currentSlotCount;
    return slot;
}

int DateMachineInput::ShownTrays() const {
    int k = 0;
    for (const auto& t : activeTrays) k += t && t->activeSelf() ? 1 : 0;
    return k;
}

engine::Vector3 DateMachineInput::PlaceFor(int k) const {
    const int places = static_cast<int>(trayBasePositions.size());
    if (places == 0) return transform().position();
    if (k < places)
        if (const engine::Transform* p = trayBasePositions[static_cast<size_t>(k)].get()) return p->position();
    const engine::Transform* last = trayBasePositions.back().get();
    const engine::Vector3 base = last ? last->position() : transform().position();
    return base + engine::Vector3{0, trayYOffset * static_cast<float>(k - places + 1), 0};
}

engine::Quaternion DateMachineInput::RotationFor(int k) const {
    if (trayBasePositions.empty()) return transform().rotation();
    const size_t i = k < static_cast<int>(trayBasePositions.size()) ? static_cast<size_t>(k) : trayBasePositions.size() - 1;
    const engine::Transform* p = trayBasePositions[i].get();
    return p ? p->rotation() : transform().rotation();
}

engine::GameObject* DateMachineInput::MakeTray() {
    const int k = ShownTrays();
    engine::GameObject* tray = gameObject().world().Instantiate(trayPrefab, PlaceFor(k), RotationFor(k), trayParent.get());
    if (!tray) return nullptr;
    activeTrays.emplace_back(tray);
    return tray;
}

void DateMachineInput::InitializeTrays() {
    for (size_t k = 0; k < trayBasePositions.size(); ++k) MakeTray();
    currentSlotCount = 1;
    currentTrayCount = 0;
}

void DateMachineInput::SetDatesInTray(int n) {
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* slot = NextSlot();
        if (!slot) {
            engine::Debug::LogWarning("No available egg slot found.");
            break;
        }
        slot->SetActive(true);
    }
    if (DatesCollected >= kSlots) RepositionTraysAfterMachineAnim();
}

void DateMachineInput::RepositionTraysAfterMachineAnim() {
    if (activeTrays.empty() || machineWorking) return;
    machineWorking = true;
    if (engine::Animator* a = dateMachineAnimator.get()) {
        a->set_enabled(true);
        a->Play(kCycleState, 0, 0);
    }
    DatesCollected -= kSlots;
    Save();
    StartRoutine(PackFrontTray());
}

engine::Routine DateMachineInput::PackFrontTray() {
    co_await engine::WaitSeconds(0.01);
    if (trayDeactivateIndex < static_cast<int>(activeTrays.size()))
        if (engine::GameObject* t = activeTrays[static_cast<size_t>(trayDeactivateIndex)].get()) t->SetActive(false);
    ++trayDeactivateIndex;
    co_await engine::WaitSeconds(0.2);
    int k = 0;
    for (const auto& ref : activeTrays) {
        engine::GameObject* t = ref.get();
        if (!t || !t->activeSelf()) continue;
        engine::Tweens::Get().Move(t->transform(), PlaceFor(k), 1)->SetEase(engine::Ease::InOutQuad)->SetTarget(t);
        ++k;
    }
}

void DateMachineInput::MachineEndCycle() {
    machineWorking = false;
    if (engine::Animator* a = dateMachineAnimator.get()) a->set_enabled(false);
    if (DatesCollected >= kSlots) {
        RepositionTraysAfterMachineAnim();
        return;
    }
    for (int k = ShownTrays(); k < static_cast<int>(trayBasePositions.size()); ++k) MakeTray();
}

void DateMachineInput::Save() {
    engine::PlayerPrefs::SetInt(saveID, DatesCollected);
}
