/*
 * Puts a string on the text component of the same object, then applies one of two setting blocks
 * on top, leaving alone whatever the chosen block does not cover.
 */
#include "core/AdjustLocalizedText.h"

#include "core/LocalizationSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void AdjustLocalizedText::AdjustText(const std::string& textString) {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    label->text = textString;
    bool english = gameObject().world().System<LocalizationSettings>().SelectedLocale().code == "en";
    const TextSettings& s = english ? englishTextSettings : arabicTextSettings;
    label->fontId = s.font;
    if (english && !s.fontMat.empty()) label->materialId = s.fontMat;  // Arabic keeps its material
    // With autoSize set, the label keeps both its font size and its auto-sizing flag; nothing here
    // switches auto-sizing on.
    if (!s.autoSize) {
        label->fontSize = s.fontSize;
        label->enableAutoSizing = false;
    }
    label->lineSpacing = s.lineSpacing;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = s.anchoredPosition;
}
