#pragma once
// The intro-story scene: a canvas of comic frames, a tap surface over them, a skip button for
// testing builds, and the controller that types the frames out and lets the farm in at the end.
// The frames' texts come from the "IntroStory" string file, in the language the game runs in.
#include <string>

#include "engine/World.h"

struct StoryPaths {
    static constexpr const char* kSceneName = "Story";
    static constexpr int kSceneIndex = 2;
    static constexpr const char* kRoot = "StoryCanvas";
    static constexpr const char* kTapSurface = "StoryCanvas/TapSurface";
    static constexpr const char* kSkipButton = "StoryCanvas/SkipButton";
    static constexpr const char* kStringsTable = "IntroStory";
    // "StoryCanvas/Frame<n>", n from 1.
    static std::string Frame(int n);
};

void BuildStoryScene(engine::World& world);
