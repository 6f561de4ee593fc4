/*
 * Fills the effect registry when the window is created, and looks up the player as the default
 * starting point for bursts.
 */
#include "core/UIAnimationWindow.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Assets::Brimvale::Scripts::UI {

void UIAnimationWindow::Awake() {
    for (InGameAnimationEffects* effect :
         gameObject().world().FindObjectsOfType<InGameAnimationEffects>(true)) {
        // Dereferencing gives the object's actual class, so a derived effect is not found under
        // its base class.
        std::type_index type(typeid(*effect));
        auto it = m_AnimationEffects.find(type);
        // The first effect of a class wins; an entry whose reference is empty may be replaced.
        if (it != m_AnimationEffects.end() && it->second) {
            engine::Debug::LogError("Duplicate animation effect " + FullTypeName(typeid(*effect)) + " on " +
                                    effect->gameObject().name + " is ignored");
            continue;
        }
        m_AnimationEffects[type] = effect;
    }
}

engine::Transform* UIAnimationWindow::PlayerTransform() const {
    engine::GameObject* player = gameObject().world().FindWithTag("Player");
    if (!player) engine::Debug::LogWarning("UIAnimationWindow: no player to start the burst from");
    return player ? &player->transform() : nullptr;
}

}  // namespace Assets::Brimvale::Scripts::UI
