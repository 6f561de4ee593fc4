#pragma once
// The upgrade list: buying, and applying upgrades (visuals, skins, helpers, storage, coops).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class UpgradeManager : public engine::Component {
  public:
    float camSpeed = 5;  // share of the pan covered per second (lerp units)
    engine::Ref<engine::GameObject> paningPop, infinitySign;  // hidden during a pan
    engine::Ref<engine::Transform> paningCamTransform;        // the pan camera's object
    engine::Ref<engine::Camera> panCameraRef, gameCameraRef;

    // Refreshes the hire tabs, sets the helpers up, the ostrich nests and every upgrade's state.
    void manualStart();
    // Pans the camera from the player to targetPoint, holds (2 s, a train 3 s) and comes back.
    // The caller starts it as a routine. No target, or no pan camera in the scene, ends at once.
    engine::Routine viewNewUnlock(engine::Transform* targetPoint, bool isTrain);
};
