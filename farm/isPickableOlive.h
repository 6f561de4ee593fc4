#pragma once
// An olive lying on the ground that a carrier can pick up.
#include "core/NotBuiltYet.h"
#include "engine/Component.h"

class isPickableOlive : public engine::Component {
public:
    // Tells the olive's tree record that it was collected.
    void Collected() { NotBuiltYet("isPickableOlive.Collected"); }
};
