#pragma once
// One error line per missing scene reference, however often the calling code runs: a scene
// without an optional manager says so once instead of every frame.
#include <string>

// Logs "<reference> is missing in this scene" the first time it is called with reference.
void LogMissingOnce(const std::string& reference);
