/*
 * Passes the exit of a collider tagged Player to this object's UpgradeTab, if it has one.
 */
#include "helpers/EnableAndDisableZones.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "helpers/UpgradeTab.h"

void EnableAndDisableZones::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (auto* tab = gameObject().GetComponent<UpgradeTab>()) tab->DisableAndEnableZone();
}
