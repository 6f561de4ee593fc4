/*
 * Set turns the selected locale into the current language and calls OnStateChange, which copies
 * that language's settings onto the text and its rectangle, while CacheValues copies the other
 * way.
 */
#include "core/CustomLocalize.h"

#include "core/LocalizationSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void CustomLocalize::OnStateChange(CurrentSelectLanguage /*lang*/) {
    bool english = currentSelectLanguage == CurrentSelectLanguage::English;
    const TextSettings& s = english ? englishTextSettings : arabicTextSettings;
    engine::Text* label = GetComponent<engine::Text>();
    // Only texts flagged typeWritting change sides, since Arabic reads from right to left; the
    // others keep their alignment.
    if (label && typeWritting)
        label->alignment = english ? engine::TextAlignment::TopLeft : engine::TextAlignment::TopRight;
    // Applied before the label check, so an object without a text still takes its position.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = s.anchoredPosition;
    if (!label) return;
    // An empty material name means the text keeps the material it has.
    if (!s.fontMat.empty()) label->materialId = s.fontMat;
    label->fontSize = s.fontSize;
    label->fontId = s.font;
    label->lineSpacing = s.lineSpacing;
    label->characterSpacing = s.characterSpacing;
}

void CustomLocalize::Set(const std::string& /*hello*/) {
    // Only the exact code "en" selects English; any other code gets the Arabic settings.
    bool english = gameObject().world().System<LocalizationSettings>().SelectedLocale().code == "en";
    currentSelectLanguage = english ? CurrentSelectLanguage::English : CurrentSelectLanguage::Arabic;
    OnStateChange(currentSelectLanguage);
}

void CustomLocalize::CacheValues() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    TextSettings& s =
        currentSelectLanguage == CurrentSelectLanguage::English ? englishTextSettings : arabicTextSettings;
    s.font = label->fontId;
    s.fontMat = label->materialId;
    s.fontSize = label->fontSize;
    s.lineSpacing = label->lineSpacing;
    s.autoSize = label->enableAutoSizing;
    s.characterSpacing = label->characterSpacing;
    if (auto* rect = GetComponent<engine::RectTransform>()) s.anchoredPosition = rect->anchoredPosition;
}
