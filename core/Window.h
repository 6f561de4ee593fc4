#pragma once
// Base of every screen and popup. A window is a scene object whose first child is its visible
// popup panel: Show activates the object and grows the popup in (0 -> 1.2 -> 1.0, out-quad, one
// m_AnimateDuration per step); Close shrinks it to 0 (in-quad) and then deactivates the object.
// Without animation, or without a popup, both are instant.
//
// The window manager registers each window once (Init) and opens and closes it through the
// overridable Show and Close. OnEnable/OnDisable are the activation and deactivation hooks.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Assets::Brimvale::Scripts::UI {

class UIManager;

class Window : public engine::Component {
public:
    bool canAnimate = true;
    engine::Ref<UIManager> UI;       // the window manager, stored by Init
    float m_AnimateDuration = 0.3f;  // seconds, each step of show and close
    engine::Ref<engine::Transform> m_Popup;

    // Creation step: the popup is the first child. Windows that bring their own creation step
    // override this without calling it, keeping the popup the scene gave them.
    void Awake() override;

    virtual void Init(UIManager* ui);
    virtual void Show();
    virtual void Close();
};

}  // namespace Assets::Brimvale::Scripts::UI
