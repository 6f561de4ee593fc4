/*
 * Moves an olive helper's load into a count kept in PlayerPrefs: Start reads the saved number, and
 * each accepted delivery raises it and writes it back at once.
 */
#include "animals/WhatMachineDrop.h"

#include "core/NotBuiltYet.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/DatesCollector.h"
#include "farm/VacumeController.h"
#include "helpers/OlivesHelper.h"

void WhatMachineDrop::Start() {
    DatesCollected = engine::PlayerPrefs::GetInt(saveID, 0);
}

void WhatMachineDrop::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& carrier = other.gameObject();
    if (carrier.GetComponentInChildren<VacumeController>(true) || !carrier.GetComponent<OlivesHelper>()) {
        NotBuiltYet("WhatMachineDrop.StackIntake");
        return;
    }
    DatesCollector* vacuum = carrier.GetComponentInChildren<DatesCollector>(true);
    datesCollector = vacuum;
    if (!vacuum) return;
    const int n = vacuum->CollectFruit();
    if (n <= 0) return;
    // Reached only with a positive count, so an arrival with nothing to give leaves the vacuum's
    // list alone and writes no save.
    vacuum->datesInVacuum.clear();
    DatesCollected += n;
    engine::PlayerPrefs::SetInt(saveID, DatesCollected);
    NotBuiltYet("WhatMachineDrop.DropDatesInTray");
}
