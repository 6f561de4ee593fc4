/*
 * Fruit goes from a helper's vacuum into a running count that outlives the session: Start loads
 * it, and a delivery of at least one fruit adds to it and stores it at once.
 */
#include "animals/DateMachineInput.h"

#include "core/NotBuiltYet.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/DatesCollector.h"
#include "helpers/DatesHelper.h"
#include "helpers/OlivesHelper.h"

void DateMachineInput::Start() {
    DatesCollected = engine::PlayerPrefs::GetInt(saveID, 0);
}

void DateMachineInput::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& carrier = other.gameObject();
    DatesCollector* vacuum = carrier.GetComponentInChildren<DatesCollector>(true);
    if (!vacuum) {
        NotBuiltYet("DateMachineInput.StackIntake");
        return;
    }
    // Set before the helper check, so it may point at a carrier that delivered nothing.
    datesCollector = vacuum;
    if (!carrier.GetComponent<DatesHelper>() && !carrier.GetComponent<OlivesHelper>()) return;
    const int n = vacuum->CollectFruit();
    if (n <= 0) return;
    vacuum->datesInVacuum.clear();
    // A stored 12 and a load of 5 give 17.
    DatesCollected += n;
    engine::PlayerPrefs::SetInt(saveID, DatesCollected);
    NotBuiltYet("DateMachineInput.DropDatesInTray");
}
