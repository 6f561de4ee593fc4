#pragma once
// Builds the farm scene's interface shell, first of the farm builder's objects: the window
// manager, the interface canvas with the HUD root, every window the shell's code opens or shows,
// the dark overlay, the tutorial text and the main play button; the effect overlay with one fly
// effect of each class; the camera rig with the main and depth cameras and one burst of each
// class; the sound manager with its sources and clip ids; and a GameLocalization that stands in
// for the launch scene's when the farm is started directly (it destroys itself otherwise).
//
// Windows are authored inactive. The rig's follow target (the player) is set by the builder that
// makes the player (CameraFollow::SetTarget).
#include "engine/Math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine
namespace Assets::Brimvale::Scripts::UI {
class UIManager;
}
class CameraFollow;
class SoundManager;
class GameLocalization;
class GameManager;

struct InterfaceShell {
    Assets::Brimvale::Scripts::UI::UIManager* uiManager = nullptr;
    engine::GameObject* canvas = nullptr;
    CameraFollow* cameraRig = nullptr;
    SoundManager* soundManager = nullptr;
    GameLocalization* localization = nullptr;
};

// cameraRigPosition: where the rig stands for a new player (world units).
InterfaceShell BuildInterfaceShell(engine::World& world, engine::Vector3 cameraRigPosition);

// The game manager's timed offers on the interface: beside the HUD window the free-gift button
// with its countdown and the spin countdown; in the store panel the daily-specials countdown and
// the daily coin and gem claims (countdown, free label, grey and green claim buttons); in the
// free-gift window its countdown and watch button. Needs the shell and the free-gift window built.
void BuildHubOffers(engine::World& world, GameManager& hub);

// The launch scene's localization object (kept for the whole run).
GameLocalization* BuildLaunchLocalization(engine::World& world);
