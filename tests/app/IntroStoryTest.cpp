// The intro story as its scene builder makes it: typing, taps, the skip button, the canvas fit and
// the hand-over to the farm loaded behind it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "goals/NarativeController.h"
#include "goals/StoryScene.h"
#include "tests/app/HudFarmWorld.h"

namespace app_test {
namespace {

class IntroStoryTest : public HudFarmWorld {
  protected:
    // Builds the story scene; nothing of it has started yet.
    void LoadStory() {
        w().LoadSceneImmediate(StoryPaths::kSceneIndex);
        EXPECT_EQ(w().activeSceneName(), StoryPaths::kSceneName);
        story = w().FindObjectOfType<NarativeController>();
        ASSERT_TRUE(story);
    }
    // The story's scene is unloaded at the end of the frame in which the story ended.
    bool Ended() {
        NarativeController* s = story.get();
        return !s || s->ended();
    }
    engine::Text* Field(size_t frame, size_t field) {
        return story->dialogueTexts.at(frame).displayTexts.at(field).get();
    }
    bool FrameShown(size_t frame) { return story->dialogueTexts.at(frame).displayFrame->activeSelf(); }
    // Plays until the farm is the active scene (at most 30 s).
    bool UntilFarm() {
        for (int f = 0; f < 60 * 30 && w().activeSceneName() != "GamePlay"; ++f) Frames(1);
        return w().activeSceneName() == "GamePlay";
    }
    void ExpectHandedOver() {
        ASSERT_TRUE(UntilFarm());
        EXPECT_EQ(w().FindObjectOfType<NarativeController>(true), nullptr) << "the story's scene is gone";
        EXPECT_EQ(w().FindPath(StoryPaths::kRoot), nullptr);
        EXPECT_EQ(save->NarativeCompleted(), 1);
        Seconds(1.5);
        ASSERT_NE(GameManager::instance.get(), nullptr);
        EXPECT_TRUE(GameManager::instance->inGame);
    }
    engine::Ref<NarativeController> story;
};

TEST_F(IntroStoryTest, TapsPlayTheComicThroughAndTheFarmTakesOver) {
    LoadStory();
    ASSERT_GE(story->dialogueTexts.size(), 4u);
    const std::string fullLine = Field(1, 0)->text;
    const std::string fullSecond = Field(1, 1)->text;
    ASSERT_GT(fullLine.size(), 20u) << "the builder filled the frames with the story's lines";
    ASSERT_FALSE(fullSecond.empty());
    EXPECT_FALSE(FrameShown(0));
    Frames(1);
    EXPECT_TRUE(FrameShown(0));
    EXPECT_EQ(w().FindPath(StoryPaths::kSkipButton)->activeSelf(), story->testing);
    EXPECT_EQ(save->NarativeCompleted(), 0);

    // The first frame's typing outlasts the first second, so it ends without a tap.
    for (int f = 0; f < 60 * 10 && !FrameShown(1); ++f) Frames(1);
    ASSERT_TRUE(FrameShown(1));
    EXPECT_FALSE(FrameShown(0));

    // A tap mid-line finishes that line; the next line shows one letter, waits once, then shows
    // whole, and the frame ends without another tap.
    Seconds(0.2);
    ASSERT_LT(Field(1, 0)->text.size(), fullLine.size());
    ASSERT_TRUE(engine::ui::press(StoryPaths::kTapSurface));
    Frames(2);
    EXPECT_EQ(Field(1, 0)->text, fullLine);
    EXPECT_EQ(Field(1, 1)->text.size(), 1u);
    for (int f = 0; f < 6 && FrameShown(1); ++f) Frames(1);
    EXPECT_EQ(Field(1, 1)->text, fullSecond);
    EXPECT_FALSE(FrameShown(1));
    ASSERT_TRUE(FrameShown(2));

    // Later frames wait for a tap once typed out.
    Seconds(5);
    EXPECT_TRUE(FrameShown(2)) << "a typed-out frame waits for the player";
    ASSERT_TRUE(engine::ui::press(StoryPaths::kTapSurface));
    Frames(3);
    EXPECT_FALSE(FrameShown(2));
    for (int taps = 0; taps < 10 && !Ended(); ++taps) {
        Seconds(3);
        if (w().FindPath(StoryPaths::kRoot)) engine::ui::press(StoryPaths::kTapSurface);
        Frames(1);
    }
    EXPECT_TRUE(Ended());
    ExpectHandedOver();
}

TEST_F(IntroStoryTest, TypingCostsThreeHundredthsOfASecondALetter) {
    LoadStory();
    Field(0, 0)->text = "abcdefghij";
    Field(0, 1)->text = "";
    story->dialogueTexts[1].displayTexts.clear();  // a frame without lines
    const double start = w().time();
    Frames(1);
    EXPECT_EQ(Field(0, 0)->text, "a");
    EXPECT_FALSE(Field(0, 1)->gameObject().activeSelf());
    while (w().time() - start < 0.27) Frames(1);
    EXPECT_LT(Field(0, 0)->text.size(), 10u);
    while (w().time() - start < 0.31) Frames(1);
    EXPECT_EQ(Field(0, 0)->text, "abcdefghij");

    // The empty line completes at once, and the frame may still be left from the start.
    while (w().time() - start < 0.40) Frames(1);
    EXPECT_TRUE(Field(0, 1)->gameObject().activeSelf());
    EXPECT_EQ(Field(0, 1)->text, "");
    EXPECT_FALSE(FrameShown(0));
    EXPECT_TRUE(FrameShown(1));

    // The frame without lines ends as soon as leaving is allowed again, a second after the start.
    while (w().time() - start < 0.95) Frames(1);
    EXPECT_TRUE(FrameShown(1));
    while (w().time() - start < 1.06) Frames(1);
    EXPECT_FALSE(FrameShown(1));
    EXPECT_TRUE(FrameShown(2));
}

TEST_F(IntroStoryTest, ArabicLettersAreTypedWhole) {
    LoadStory();
    Field(0, 0)->text = "مرحبا";  // five letters, two bytes each
    Frames(1);
    EXPECT_EQ(Field(0, 0)->text, "م");
    Seconds(0.04);
    EXPECT_EQ(Field(0, 0)->text, "مر");
}

TEST_F(IntroStoryTest, SkipEndsTheStoryAtOnce) {
    LoadStory();
    Frames(1);
    Seconds(0.1);
    ASSERT_FALSE(story->ended());
    if (story->testing)
        ASSERT_TRUE(engine::ui::press(StoryPaths::kSkipButton));
    else
        story->Skip();  // builds without the skip button
    EXPECT_TRUE(story->ended());
    EXPECT_EQ(save->NarativeCompleted(), 1);
    ExpectHandedOver();
}

TEST_F(IntroStoryTest, AStoryWithoutFramesHandsOverAtOnce) {
    LoadStory();
    story->dialogueTexts.clear();
    Frames(1);
    EXPECT_TRUE(Ended());
    ExpectHandedOver();
}

TEST_F(IntroStoryTest, TheCanvasMatchesHeightOnlyBelowOneAndAHalf) {
    LoadStory();
    engine::CanvasScaler* scaler = story->canvasScaler.get();
    ASSERT_NE(scaler, nullptr);
    struct Case {
        int width, height;
        float match;
    };
    for (const Case c : {Case{1000, 1499, 1.0f}, Case{1000, 1500, 0.0f}, Case{1080, 1920, 0.0f}, Case{2048, 1536, 1.0f}}) {
        engine::Screen::Get().SetResolution(c.width, c.height);
        Frames(1);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        EXPECT_EQ(story->x, static_cast<float>(c.width));
        EXPECT_EQ(story->y, static_cast<float>(c.height));
    }
}

TEST(IntroStoryCommandLine, TheStoryIsAScene) {
    std::ostringstream out, err;
    const app::ParsedCommand cmd = app::ParseCommandLine({"run", "--scene", "story"}, out, err);
    EXPECT_EQ(cmd.kind, app::ParsedCommand::Kind::Run);
    EXPECT_EQ(cmd.run.scene, "story");
    // The terminal has no view of the comic, so play does not offer it.
    EXPECT_EQ(app::ParseCommandLine({"play", "--scene", "story"}, out, err).exitCode, 2);
}

}  // namespace
}  // namespace app_test
