#pragma once
// Fits the canvas on its own object to the screen by the game's one screen rule (height match
// below a height / width of 1.5, else width), when it starts and in every frame in which the
// screen crosses that ratio.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasScaler;
}

class CanvasScaleSetter : public engine::Component {
  public:
    bool previousResolution = false;  // the last applied wide-screen test
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void Start() override;
    void Update() override;
    // True when the screen's height / width is below 1.5.
    bool IsRunningOnIPad() const;

  private:
    void Apply();
};
