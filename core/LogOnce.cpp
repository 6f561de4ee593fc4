/*
 * Remembers each reference for the whole run and logs only its first report.
 */
#include "core/LogOnce.h"

#include <set>

#include "engine/Debug.h"

void LogMissingOnce(const std::string& reference) {
    static std::set<std::string> said;
    if (said.insert(reference).second) engine::Debug::LogError(reference + " is missing in this scene");
}
