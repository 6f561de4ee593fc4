/*
 * Logs a missing scene reference, keyed by name to silence repeats.
 */
#include "core/MissingReference.h"

#include "engine/Debug.h"

void MissingReference(const std::string& what) {
    engine::Debug::LogErrorOnce("missing: " + what, what + ": missing in this scene");
}
