/*
 * Brings a table's display back in line with its count after pickups.
 */
#include "farm/StackAdjuster.h"

#include "farm/Carrier.h"
#include "farm/StackHandler.h"

void StackAdjuster::OnTriggerExit(engine::Collider& other) {
    if (!Carrier::StackOf(other)) return;
    if (StackHandler* table = pickerStack.get()) table->AdjustStacks();
}
