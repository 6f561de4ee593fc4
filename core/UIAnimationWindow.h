#pragma once
// The overlay that carries the reward fly effects. The window manager shows it once at scene
// start and never closes it. A payer sets the amount (and optionally a start point) and plays
// the effect of a class: CoinAnimation, GemAnimation or XPAnimation. Start points default to the
// player; a point a caller sets stays in effect for later bursts until another replaces it.
#include <typeindex>
#include <unordered_map>

#include "core/CoinAnimation.h"
#include "core/GemAnimation.h"
#include "core/InGameAnimationEffects.h"
#include "core/TypeNames.h"
#include "core/Window.h"
#include "core/XPAnimation.h"
#include "engine/Debug.h"
#include "engine/Object.h"

namespace Assets::Brimvale::Scripts::UI {

class UIAnimationWindow : public Window {
public:
    std::unordered_map<std::type_index, engine::Ref<InGameAnimationEffects>> m_AnimationEffects;
    int Coins = 0;  // written by payers, not read by the effects
    int Gems = 0;   // written by payers, not read by the effects
    int Xp = 0;     // passed to the experience effect
    engine::Ref<engine::Transform> CoinanimStartPoint;
    engine::Ref<engine::Transform> GemanimStartPoint;

    // Own creation step (no popup animation): registers every effect of the loaded scenes,
    // inactive ones included, under its exact class.
    void Awake() override;

    template <class T>
    void PlayAnimationEffects() {
        auto it = m_AnimationEffects.find(std::type_index(typeid(T)));
        InGameAnimationEffects* effect = it == m_AnimationEffects.end() ? nullptr : it->second.get();
        if (!effect) {
            engine::Debug::LogError("No animation effect registered for " + FullTypeName(typeid(T)));
            return;
        }
        if (auto* gem = dynamic_cast<GemAnimation*>(effect)) {
            if (!GemanimStartPoint) GemanimStartPoint = PlayerTransform();
            gem->SetGems(GemanimStartPoint.get());
        }
        if (auto* xp = dynamic_cast<XPAnimation*>(effect)) xp->SetXp(Xp);
        if (auto* coin = dynamic_cast<CoinAnimation*>(effect)) {
            if (!CoinanimStartPoint) CoinanimStartPoint = PlayerTransform();
            coin->SetCoins(CoinanimStartPoint.get());
        }
        effect->Play();
    }

private:
    // The player character's transform (the object tagged "Player"), or nullptr.
    engine::Transform* PlayerTransform() const;
};

}  // namespace Assets::Brimvale::Scripts::UI
