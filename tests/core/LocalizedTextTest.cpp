/*
 * Checks how a text label takes on the look of the selected locale, through two components.
 * AdjustLocalizedText is called directly with the string to show, while CustomLocalize is driven
 * by a LocalizeStringEvent that fires when the locale changes. Both hold an English and an Arabic
 * TextSettings and write them to the Text and RectTransform on their own object. The fixture keeps
 * pointers to those two, and a frame must run before the first locale change.
 */
#include <gtest/gtest.h>

#include "core/AdjustLocalizedText.h"
#include "core/CustomLocalize.h"
#include "core/LocalizationSettings.h"
#include "core/LocalizeStringEvent.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;

namespace {

// Each field set here differs from its counterpart in Arabic(), so an assertion on a single field
// shows which look was applied.
TextSettings English() {
    TextSettings s;
    s.font = "font_en";
    s.fontMat = "mat_en";
    s.fontSize = 40;
    s.anchoredPosition = {-10, 5};
    s.lineSpacing = 2;
    s.characterSpacing = 1;
    return s;
}
TextSettings Arabic() {
    TextSettings s;
    s.font = "font_ar";
    s.fontMat = "mat_ar";
    s.fontSize = 34;
    s.anchoredPosition = {10, -5};
    s.lineSpacing = 6;
    s.characterSpacing = 0.5f;
    return s;
}

class LocalizedTextTest : public testing_support::TestWorld {
protected:
    engine::Text* label = nullptr;
    engine::RectTransform* rect = nullptr;
    // Points label and rect at the newest object, so a second call would leave the first one's
    // parts out of reach of the test.
    GameObject* MakeText(const std::string& name) {
        GameObject* go = w().CreateGameObject(name);
        label = go->AddComponent<engine::Text>();
        // Size 99, automatic sizing and "mat_scene" belong to neither look, so a test can tell a
        // value that was applied from one left alone.
        label->fontSize = 99;
        label->enableAutoSizing = true;
        label->materialId = "mat_scene";
        rect = go->AddComponent<engine::RectTransform>();
        return go;
    }
    void Locale(int index) {
        Frames(1);  // localization is ready from the first frame
        w().System<LocalizationSettings>().SetSelectedLocale(index);
    }
};

TEST_F(LocalizedTextTest, AdjustTextAppliesTheSelectedLocalesLook) {
    auto* adjust = MakeText("Label")->AddComponent<AdjustLocalizedText>();
    adjust->englishTextSettings = English();
    adjust->arabicTextSettings = Arabic();

    Locale(1);  // any code but "en" is Arabic
    adjust->AdjustText("اجمع البيض");
    EXPECT_EQ(label->text, "اجمع البيض");
    EXPECT_EQ(label->fontId, "font_ar");
    EXPECT_EQ(label->materialId, "mat_scene");  // the Arabic look keeps the material
    EXPECT_EQ(label->fontSize, 34);
    EXPECT_FALSE(label->enableAutoSizing);
    EXPECT_EQ(label->lineSpacing, 6);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{10, -5}));
    EXPECT_EQ(label->characterSpacing, 0);  // not applied here

    Locale(0);
    // With autoSize on, the English size of 40 must not be applied. The label is set up again
    // first because the Arabic pass left it at size 34 with automatic sizing off.
    adjust->englishTextSettings.autoSize = true;
    label->fontSize = 77;
    label->enableAutoSizing = true;
    adjust->AdjustText("Collect eggs");
    EXPECT_EQ(label->fontId, "font_en");
    EXPECT_EQ(label->materialId, "mat_en");
    EXPECT_EQ(label->fontSize, 77);  // automatic sizing kept
    EXPECT_TRUE(label->enableAutoSizing);

    GameObject* bare = w().CreateGameObject("NoText");
    bare->AddComponent<AdjustLocalizedText>()->AdjustText("ignored");  // nothing to set
}

TEST_F(LocalizedTextTest, CustomLocalizeFollowsTheDeliveredLocaleAndAlignsWhenTypeWriting) {
    GameObject* go = MakeText("Title");
    auto* custom = go->AddComponent<CustomLocalize>();
    custom->englishTextSettings = English();
    custom->arabicTextSettings = Arabic();
    custom->typeWritting = true;
    auto* ev = go->AddComponent<LocalizeStringEvent>();
    ev->entryKey = "Play";
    custom->localizetionStringEvent = ev;
    // This link carries the locale change to the label: the event delivers the string and Set
    // applies it with the look. No frame runs between the change and the checks below, so delivery
    // has to be immediate.
    ev->OnUpdateString.Add(custom, [custom](const std::string& s) { custom->Set(s); });

    Locale(1);
    EXPECT_EQ(custom->selectedLanguage(), CurrentSelectLanguage::Arabic);
    EXPECT_EQ(label->alignment, engine::TextAlignment::TopRight);
    EXPECT_EQ(label->fontId, "font_ar");
    // Unlike AdjustText above, this component replaces the material for Arabic too, and applies
    // the character spacing.
    EXPECT_EQ(label->materialId, "mat_ar");
    EXPECT_EQ(label->characterSpacing, 0.5f);
    EXPECT_EQ(label->fontSize, 34);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{10, -5}));

    custom->OnStateChange(CurrentSelectLanguage::English);  // the argument is not consulted
    EXPECT_EQ(label->fontId, "font_ar");

    // The Locale helper is not needed here, as its first call has already run the frame that
    // localization waits for.
    w().System<LocalizationSettings>().SetSelectedLocale(0);
    EXPECT_EQ(label->alignment, engine::TextAlignment::TopLeft);
    EXPECT_EQ(label->fontId, "font_en");

    // With the flag off, the Arabic look changes the font but not the alignment, which stays
    // TopLeft from the English step instead of turning TopRight.
    custom->typeWritting = false;
    custom->set_selectedLanguage(CurrentSelectLanguage::Arabic);
    EXPECT_EQ(label->alignment, engine::TextAlignment::TopLeft);  // alignment left alone
    EXPECT_EQ(label->fontId, "font_ar");
}

}  // namespace
