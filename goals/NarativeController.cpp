/*
 * Plays the intro as a series of frames whose texts are typed out letter by letter, while the farm
 * scene loads in the background. Input never touches the frames directly: it sets skipwitting and
 * toNextFrame, which PlayNarrative reads at its waits. Both the last frame and Skip finish in
 * EndStory, which saves the completion and lets the farm scene activate.
 */
#include "goals/NarativeController.h"

#include <algorithm>
#include <string>

#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/ScreenFit.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"

namespace {

// Length of the UTF-8 sequence that starts with byte c: a typed "character" is a whole code
// point, so Arabic lines never show half a letter.
size_t SequenceLength(unsigned char c) {
    // The tests run from the highest lead byte down: 0xE2 gives 3, 0xD8, the lead of many Arabic
    // letters, gives 2, and ASCII gives 1. A stray continuation byte also gives 1, so typing still
    // moves forward.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

void NarativeController::Start() {
    if (engine::GameObject* skip = skipButton.get()) skip->SetActive(testing);
    asyncOperation = gameObject().world().LoadSceneAsync(kFarmScene);
    // Holds the loaded farm back until EndStory releases it.
    asyncOperation->allowSceneActivation = false;
    StartRoutine(WaitForFrame());
    StartRoutine(PlayNarrative());
}

// Repeated each frame so that a resize or rotation is picked up.
void NarativeController::Update() {
    AdjustCanvas();
}

void NarativeController::AdjustCanvas() {
    const engine::Screen& screen = engine::Screen::Get();
    x = static_cast<float>(screen.width());
    y = static_cast<float>(screen.height());
    if (engine::CanvasScaler* scaler = canvasScaler.get())
        scaler->set_matchWidthOrHeight(screenfit::MatchFor(screen.width(), screen.height()));
}

// Sets both flags: the line being typed is completed and the frame ends without a further tap.
void NarativeController::EventOnpointer() {
    skipwitting = true;
    toNextFrame = true;
}

// Leaves the typing alone; the request is kept until the frame's texts are done.
void NarativeController::Next() {
    toNextFrame = true;
}

void NarativeController::Skip() {
    EndStory();
}

// Moves the story on once without input. If typing is still running when the hold ends, the flag
// waits for it.
engine::Routine NarativeController::WaitForFrame() {
    co_await engine::WaitSeconds(kFirstFrameHold);
    toNextFrame = true;
}

engine::Routine NarativeController::PlayNarrative() {
    for (size_t i = 0; i < dialogueTexts.size() && !ended_; ++i) {
        // Copied: the list belongs to the scene and a frame's refs must outlive a resize.
        const dialogueTests frame = dialogueTexts[i];
        // Reset per frame only, so after a tap any later text in the same frame is completed after
        // its first character.
        skipwitting = false;
        if (engine::GameObject* shown = frame.displayFrame.get()) shown->SetActive(true);
        for (const engine::Ref<engine::Text>& ref : frame.displayTexts) {
            engine::Text* field = ref.get();
            if (!field) {
                MissingReference("NarativeController.dialogueTexts.displayTexts");
                continue;
            }
            // The field itself carries the line. It is emptied before it is activated, so the full
            // text does not flash up.
            const std::string full = field->text;
            field->text.clear();
            field->gameObject().SetActive(true);
            for (size_t at = 0; at < full.size();) {
                // The clamp keeps a sequence cut off at the end of the text from running past it.
                at = std::min(full.size(), at + SequenceLength(static_cast<unsigned char>(full[at])));
                // Fetched again after each wait, because the field may have been destroyed
                // meanwhile.
                if (engine::Text* f = ref.get()) f->text = full.substr(0, at);
                co_await engine::WaitSeconds(kCharacterSeconds);
                if (skipwitting) {
                    if (engine::Text* f = ref.get()) f->text = full;
                    break;
                }
            }
        }
        co_await engine::WaitUntil([this] { return toNextFrame; });
        // Cleared after the wait, not before, so a press made during typing still counts, and for
        // one frame only.
        toNextFrame = false;
        if (engine::GameObject* shown = frame.displayFrame.get()) shown->SetActive(false);
    }
    EndStory();
}

void NarativeController::EndStory() {
    // A skip and the last frame can both end the story in one frame; the farm is let in once.
    if (ended_) return;
    ended_ = true;
    if (GameSavedDataManager* saves = GameSavedDataManager::Get())
        saves->set_NarativeCompleted(1);
    else
        MissingReference("GameSavedDataManager");
    // Reached even when no save manager exists, so a failed save does not keep the player in the
    // intro. Activation is allowed before the current scene is unloaded.
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
    engine::World& world = gameObject().world();
    world.UnloadSceneAsync(world.activeScene());
    engine::Debug::Log("The intro story ended; the farm takes over");
}
