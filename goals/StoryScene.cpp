/*
 * Builds the intro comic as a tree of objects and hands it to the controller. The lines are read
 * once from a JSON table and looked up by the keys in kFrames, whose order is also the order of
 * the dialogueTexts entries. Frames and their text fields start inactive and are left for the
 * controller to show. The object names have to agree with the paths in StoryPaths, which spell out
 * the same tree.
 */
#include "goals/StoryScene.h"

#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/LocalizationSettings.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/NarativeController.h"

namespace {

using engine::GameObject;

// The comic's frames in play order, each with the string keys of its lines.
const std::vector<std::vector<std::string>> kFrames = {
    {"StoryFrame1Line1", "StoryFrame1Line2"},
    {"StoryFrame2Line1", "StoryFrame2Line2"},
    {"StoryFrame3Line1", "StoryFrame3Line2"},
    {"StoryFrame4Line1"},
};

// The parent must not be null, because its transform is taken without a check.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// The name doubles as the sprite id, so renaming a button also changes its picture. The controller
// is both the listener's owner and the object the action is called on.
engine::Button* AddButton(engine::World& w, const std::string& name, GameObject* parent, NarativeController* story,
                          void (NarativeController::*action)()) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener(story, [story, action] { (story->*action)(); });
    return button;
}

// The story's lines by key in one language; empty (with a log line) when the file cannot be read.
std::map<std::string, std::string> StoryLines(bool arabic) {
    const auto file = LocalizationSettings::StringsFolder() / (std::string(StoryPaths::kStringsTable) + ".json");
    std::ifstream in(file);
    // Parsing runs with exceptions off: broken text gives a discarded value, which is no object,
    // so a missing file and a malformed one both end in the log line below.
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    std::map<std::string, std::string> lines;
    if (!j.is_object() || !j.contains("entries") || !j["entries"].is_array()) {
        engine::Debug::LogError("The intro story's texts cannot be read from " + file.string());
        return lines;
    }
    for (const nlohmann::json& e : j["entries"]) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) continue;
        // A text missing in the chosen language comes back as null and is left out of the map; the
        // other language is not tried. When a key appears twice, the later text wins.
        const nlohmann::json& text = e.value(arabic ? "ar" : "en", nlohmann::json());
        if (text.is_string()) lines[e["key"].get<std::string>()] = text.get<std::string>();
    }
    return lines;
}

}  // namespace

// Has to match the names given in BuildStoryScene: the frame at index 1 is created as "Frame2",
// and Frame(2) returns "StoryCanvas/Frame2".
std::string StoryPaths::Frame(int n) {
    return std::string(kRoot) + "/Frame" + std::to_string(n);
}

void BuildStoryScene(engine::World& world) {
    // The saved setting alone picks the language, as the rest of the game does.
    const bool arabic = PrefManager::selectedLanguageSaved() && PrefManager::selectedLanguage() == 1;
    const std::map<std::string, std::string> lines = StoryLines(arabic);

    GameObject* root = world.CreateGameObject(StoryPaths::kRoot);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();

    GameObject* controllerObject = world.CreateGameObject("NarativeController");
    auto* story = controllerObject->AddComponent<NarativeController>();
    story->canvasScaler = scaler;
#ifdef NDEBUG
    story->testing = false;
#else
    story->testing = true;
#endif

    // The tap surface lies under the frames, so a tap anywhere on the comic reaches it.
    AddButton(world, "TapSurface", root, story, &NarativeController::EventOnpointer);
    for (size_t i = 0; i < kFrames.size(); ++i) {
        GameObject* frame = UiObject(world, "Frame" + std::to_string(i + 1), root);
        frame->AddComponent<engine::Image>()->spriteId = "story_frame" + std::to_string(i + 1);
        NarativeController::dialogueTests entry;
        entry.displayFrame = frame;
        for (size_t k = 0; k < kFrames[i].size(); ++k) {
            GameObject* field = UiObject(world, "Text" + std::to_string(k + 1), frame);
            auto* text = field->AddComponent<engine::Text>();
            auto it = lines.find(kFrames[i][k]);
            // An unknown key leaves the field empty instead of dropping it, so displayTexts keeps
            // one slot for each key of the frame, and the scene is still complete when the table
            // could not be read.
            text->text = it == lines.end() ? std::string() : it->second;
            text->isRightToLeftText = arabic;
            text->alignment = engine::TextAlignment::Center;
            field->SetActive(false);
            entry.displayTexts.emplace_back(text);
        }
        entry.nextButton = &AddButton(world, "NextButton", frame, story, &NarativeController::Next)->gameObject();
        frame->SetActive(false);
        story->dialogueTexts.push_back(std::move(entry));
    }
    // Created after the frames so that it lies over them, by the same order that puts the tap
    // surface beneath. It is built whatever the testing flag says.
    story->skipButton = &AddButton(world, "SkipButton", root, story, &NarativeController::Skip)->gameObject();
}
