#pragma once
// Sets a code-driven text and gives it the current language's font, size, spacing and position.
// The current language is decided when it runs: the selected locale's code "en" is English, any
// other code Arabic.
#include <string>

#include "core/TextSettings.h"
#include "engine/Component.h"

class AdjustLocalizedText : public engine::Component {
public:
    TextSettings englishTextSettings;
    TextSettings arabicTextSettings;

    // Does nothing when the object has no text component.
    void AdjustText(const std::string& textString);
};
