#pragma once
// The play statistics record: the JSON text of the backend user-data key "AnalyticsStats".
#include <string>

#include "engine/json/JsonFields.h"

struct PlayerStats {
    int sessionCount = 0;             // launches counted so far
    int noOfDaysPlayed = 0;           // distinct days with a launch
    std::string lastPlayedDate;       // "yyyy-MM-dd", server-corrected UTC
    std::string firstTimePlayedDate;  // "yyyy-MM-dd"
    int daysPassed = 0;               // whole days from the first day to today

    void Fields(engine::JsonFields& f) {
        f("sessionCount", sessionCount);
        f("noOfDaysPlayed", noOfDaysPlayed);
        f("lastPlayedDate", lastPlayedDate);
        f("firstTimePlayedDate", firstTimePlayedDate);
        f("daysPassed", daysPassed);
    }
};
