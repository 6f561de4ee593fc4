#pragma once
// Player actions on interface objects by scene path, and a dump of what is on screen.
//   ui::press("SettingWindow/MusicToggle");
// The plain calls act at once (tests, between frames); the queue* calls wait for the interface
// phase of the next frame (front ends, scripts). A press on an inactive object or a widget that
// is not interactable does nothing and returns false.
#include <string>

#include "engine/Math.h"

namespace engine::ui {

bool press(const std::string& path);
bool pointerDown(const std::string& path, Vector2 position = {});
bool pointerUp(const std::string& path, Vector2 position = {});
bool beginDrag(const std::string& path, Vector2 position);
bool drag(const std::string& path, Vector2 position, Vector2 delta);
bool endDrag(const std::string& path, Vector2 position);
bool enterText(const std::string& path, const std::string& text);

void queuePress(const std::string& path);
void queuePointerDown(const std::string& path, Vector2 position = {});
void queuePointerUp(const std::string& path, Vector2 position = {});
void queueEnterText(const std::string& path, const std::string& text);

// Every visible interface object (active, under a canvas) with its properties: one line each,
// indented by depth, or a JSON array of nodes.
std::string dumpText();
std::string dumpJson();

}  // namespace engine::ui
