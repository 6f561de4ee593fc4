/*
 * Pops a message box open with a tween and, once that ends, fills in the text and records which
 * animation loops.
 */
#include "goals/FtueTextBoxHandler.h"

#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "engine/tween/Tweens.h"

const char* FtueTextBoxHandler::AnimationName(ftueAnimation mood) {
    switch (mood) {
        case ftueAnimation::Happy:
            return "Happy";
        case ftueAnimation::simple:
            return "simple";
        case ftueAnimation::confused:
            return "confused";
        case ftueAnimation::surprised:
            return "surprised";
    }
    return "simple";
}

void FtueTextBoxHandler::SetText(const std::string& text, const std::string& animName) {
    // Without a box nothing is tweened, so neither the text nor the animation changes.
    if (!messageBox) return;
    messageBox->transform().set_localScale({0, 0, 0});
    // The tween can finish after the card is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<FtueTextBoxHandler> self(this);
    engine::Tweens::Get()
        .Scale(messageBox->transform(), engine::Vector3(1, 1, 0), 0.5f)
        ->OnComplete([self, text, animName] {
            FtueTextBoxHandler* card = self.get();
            if (!card) return;
            if (card->message) {
                card->message->gameObject().SetActive(true);
                const GameLocalization* localization = GameLocalization::instance.get();
                // With no localization present the text is shown as passed in.
                card->message->AdjustText(localization ? localization->GetLocalizedString(text) : text);
            }
            card->loopingAnimation_ = animName;
        });
}
