/*
 * Logs a warning keyed by the operation's name, so repeats stay quiet.
 */
#include "core/NotBuiltYet.h"

#include "engine/Debug.h"

void NotBuiltYet(const std::string& operation) {
    engine::Debug::LogWarningOnce("not built yet: " + operation, operation + ": not built yet, does nothing");
}
