#pragma once
// A text label. Holds a plain string: no markup is parsed (names typed by players are shown as
// they are). Sizes are in canvas units.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
  public:
    std::string text;
    std::string fontId;
    std::string materialId;
    float fontSize = 36;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float lineSpacing = 0;
    float characterSpacing = 0;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool isRightToLeftText = false;
};

}  // namespace engine
