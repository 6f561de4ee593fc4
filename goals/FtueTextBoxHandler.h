#pragma once
// One character message card of the tutorial: its box pops in, then the localized line shows and
// the character's mood animation loops.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class AdjustLocalizedText;

class FtueTextBoxHandler : public engine::Component {
  public:
    // The value's name is the name of the animation played.
    enum class ftueAnimation { Happy = 0, simple = 1, confused = 2, surprised = 3 };
    static const char* AnimationName(ftueAnimation mood);

    engine::Ref<AdjustLocalizedText> message;
    engine::Ref<engine::GameObject> messageBox;
    engine::Ref<engine::GameObject> anim;  // the character's animated graphic

    // Scales the box from 0 to (1, 1, 0) in 0.5 s, then shows the localized text and loops animName.
    void SetText(const std::string& text, const std::string& animName);
    void StopAnimation() { loopingAnimation_.clear(); }
    // The animation looping on track 0; empty when none.
    const std::string& loopingAnimation() const { return loopingAnimation_; }

  private:
    std::string loopingAnimation_;
};
