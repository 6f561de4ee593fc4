#pragma once
// The farm's hint guide, its hint button beside the HUD and the hint window.
#include "engine/World.h"

class GameManager;
class NotificationGuider;

struct HintPaths {
    static constexpr const char* kGuider = "NotificationGuider";
    static constexpr const char* kHintButton = "Canvas/HUD/HintButton";
    static constexpr const char* kWindow = "NotifyGuideWindow";
};

NotificationGuider* BuildHintsScene(engine::World& world, GameManager& hub);
