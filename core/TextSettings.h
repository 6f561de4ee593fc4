#pragma once
// One language's look of a text: font, optional font material, size, position, spacing.
#include <string>

#include "engine/Math.h"

struct TextSettings {
    std::string font;     // font asset id
    std::string fontMat;  // material id; empty: none
    float fontSize = 36;
    engine::Vector2 anchoredPosition;  // canvas units
    float lineSpacing = 0;
    bool autoSize = false;
    float characterSpacing = 0;
};
