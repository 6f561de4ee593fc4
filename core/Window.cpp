/*
 * Opens and closes a window by scaling its popup panel, with the object's active state as the real
 * on/off switch. Show activates first and then animates; Close animates first and deactivates
 * last. Each kills the popup's running tweens before starting its own, so a quick reversal does
 * not leave two animations competing.
 */
#include "core/Window.h"

#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Assets::Brimvale::Scripts::UI {

void Window::Awake() {
    if (transform().childCount() > 0) m_Popup = transform().GetChild(0);
}

void Window::Init(UIManager* ui) {
    UI = ui;
}

void Window::Show() {
    engine::Debug::Log("Show");
    gameObject().SetActive(true);
    engine::Transform* popup = m_Popup.get();
    if (!canAnimate || !popup) return;
    engine::Tweens& tweens = engine::Tweens::Get();
    // Also drops a shrink left by Close, whose completion would otherwise deactivate the window
    // just shown.
    tweens.Kill(popup, false);
    popup->set_localScale({0, 0, 0});
    float step = m_AnimateDuration;
    engine::Ref<engine::Transform> ref(popup);
    // The second step starts only when the first completes, so growing takes 0.3 + 0.3 = 0.6 s by
    // default. The weak reference covers a popup destroyed in between.
    tweens.Scale(*popup, 1.2f, step)->SetEase(engine::Ease::OutQuad)->OnComplete([ref, step] {
        if (engine::Transform* p = ref.get())
            engine::Tweens::Get().Scale(*p, 1.0f, step)->SetEase(engine::Ease::OutQuad);
    });
}

void Window::Close() {
    engine::Transform* popup = m_Popup.get();
    if (!canAnimate || !popup) {
        gameObject().SetActive(false);
        return;
    }
    engine::Tweens& tweens = engine::Tweens::Get();
    tweens.Kill(popup, false);
    engine::Ref<Window> self(this);
    tweens.Scale(*popup, 0.0f, m_AnimateDuration)->SetEase(engine::Ease::InQuad)->OnComplete([self] {
        if (Window* w = self.get()) w->gameObject().SetActive(false);
    });
}

}  // namespace Assets::Brimvale::Scripts::UI
