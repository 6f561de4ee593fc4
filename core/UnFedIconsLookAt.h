#pragma once
// Keeps an icon (an animal's unfed marker) facing the camera tagged "MainCamera", looked up when
// it starts, when it is shown, and every frame while none is known.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UnFedIconsLookAt : public engine::Component {
  public:
    engine::Ref<engine::GameObject> camera;

    void Start() override { FindCamera(); }
    void OnEnable() override { FindCamera(); }
    void Update() override;

  private:
    void FindCamera() { camera = engine::GameObject::FindWithTag("MainCamera"); }
};
