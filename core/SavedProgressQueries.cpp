/*
 * Answers a query nobody has set: logs its name and fallback on each call, then returns that
 * fallback.
 */
#include "core/SavedProgressQueries.h"

#include "engine/Debug.h"

int SavedProgressQueries::Missing(const char* what, int fallback) {
    engine::Debug::LogWarning(std::string("Saved progress not available yet: ") + what + " reads " +
                              std::to_string(fallback));
    return fallback;
}
