#include "animals/WhatMachineDrop.h"

#include <algorithm>
#include <memory>

#include "core/GameManager.h"
#include "core/UIManager.h"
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
#include "helpers/OlivesHelper.h"

void WhatMachineDrop::Start() {
    DatesCollected = engine::PlayerPrefs::GetInt(saveID, 0);
    if (DatesCollected >= kPerCycle) RepositionTraysAfterMachineAnim();
}

void WhatMachineDrop::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& carrier = other.gameObject();
    if (!carrier.GetComponentInChildren<VacumeController>(true)) {
        datesCollector = carrier.GetComponentInChildren<DatesCollector>(true);
        if (carrier.GetComponent<OlivesHelper>()) {
            DatesCollector* vacuum = datesCollector.get();
            if (!vacuum) return;
            const int n = vacuum->CollectFruit();
            if (n <= 0) return;
            std::vector<engine::Ref<engine::GameObject>> fruit = std::move(vacuum->datesInVacuum);
            vacuum->datesInVacuum.clear();
            DatesCollected += n;
            Save();
            DropDatesInTray(fruit);
            if (TaskSystemManager* tasks = TaskSystemManager::instance.get(); tasks && tasks->currentTask)
                tasks->UpdateDropBottlesInCheeseMAchine(type, std::min(tasks->currentTask->count, DatesCollected));
            return;
        }
    }
    StackHandler* stack = Carrier::StackOf(other);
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

void WhatMachineDrop::DropDatesInTray(const std::vector<engine::Ref<engine::GameObject>>& items) {
    const engine::Transform* mouth = targetPosition.get();
    const engine::Vector3 to = mouth ? mouth->position() : transform().position();
    // Only the last item's landing may start a cycle.
    auto left = std::make_shared<int>(static_cast<int>(items.size()));
    engine::Ref<WhatMachineDrop> self(this);
    for (const engine::Ref<engine::GameObject>& ref : items) {
        engine::GameObject* item = ref.get();
        if (!item) {
            --*left;
            continue;
        }
        item->transform().SetParent(nullptr, true);
        if (item->transform().childCount() > 0)
            if (auto* mesh = item->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>())
                mesh->set_enabled(true);
        item->SetActive(true);
        engine::Ref<engine::GameObject> flying(item);
        engine::Tweens::Get()
            .Jump(item->transform(), to, jumpHeight, 1, jumpDuration)
            ->SetTarget(item)
            ->OnComplete([flying, self, left] {
                if (engine::GameObject* g = flying.get()) g->SetActive(false);
                WhatMachineDrop* m = self.get();
                if (--*left == 0 && m && m->DatesCollected >= kPerCycle) m->RepositionTraysAfterMachineAnim();
            });
    }
}

void WhatMachineDrop::RepositionTraysAfterMachineAnim() {
    if (machineWorking) return;
    machineWorking = true;
    for (const auto& ref : dateMachineAnimator)
        if (engine::Animator* a = ref.get()) a->set_enabled(true);
    if (type == ItemType::wheat) {
        if (!dateMachineAnimator.empty())
            if (engine::Animator* a = dateMachineAnimator[0].get()) a->Play(kFlourState, 0, 0);
        if (engine::Animator* horse = horseAnimator.get()) horse->SetBool("Walk", true);
    } else if (type == ItemType::olives) {
        for (const auto& ref : dateMachineAnimator)
            if (engine::Animator* a = ref.get()) a->Play(kOilState, 0, 0);
    }
    DatesCollected -= kPerCycle;
    Save();
}

void WhatMachineDrop::MachineEndCycle() {
    machineWorking = false;
    for (const auto& ref : dateMachineAnimator)
        if (engine::Animator* a = ref.get()) a->set_enabled(false);
    if (type == ItemType::wheat)
        if (engine::Animator* horse = horseAnimator.get()) horse->SetBool("Walk", false);
    if (DatesCollected >= kPerCycle) RepositionTraysAfterMachineAnim();
}

void WhatMachineDrop::Save() {
    engine::PlayerPrefs::SetInt(saveID, DatesCollected);
}
