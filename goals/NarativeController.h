#pragma once
// The intro story: comic frames whose text lines type themselves out, a character every 0.03 s,
// advanced by taps. While it plays the farm scene ("GamePlay") loads in the background with its
// activation held; when the story ends or is skipped the story counts as seen, the farm is let in
// and the story's scene unloads.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

namespace engine {
class AsyncOperation;
}

class NarativeController : public engine::Component {
  public:
    // One frame of the comic.
    struct dialogueTests {
        engine::Ref<engine::GameObject> displayFrame;
        std::vector<engine::Ref<engine::Text>> displayTexts;  // typed out in this order
        engine::Ref<engine::GameObject> nextButton;
    };

    static constexpr float kCharacterSeconds = 0.03f;
    static constexpr float kFirstFrameHold = 1.0f;  // toNextFrame is set again this long after the start
    static constexpr const char* kFarmScene = "GamePlay";

    std::vector<dialogueTests> dialogueTexts;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    bool skipwitting = false;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    bool toNextFrame = true;
    float x = 0, y = 0;  // the screen in pixels, read every frame
    bool testing = false;
    engine::Ref<engine::GameObject> skipButton;

    void Start() override;
    void Update() override;

    // The story's tap surface: finishes the typing of the current field and lets the frame end.
    void EventOnpointer();
    void Next();
    void Skip();

    void AdjustCanvas();
    engine::Routine WaitForFrame();
    engine::Routine PlayNarrative();

    bool ended() const { return ended_; }

  private:
    void EndStory();
    bool ended_ = false;
};
