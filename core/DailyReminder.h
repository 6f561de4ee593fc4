#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The reminder texts a window offers, in both languages; one pair is picked at random.
struct DailyReminder {
    const std::vector<std::string>& titlesEnglish;
    const std::vector<std::string>& messagesEnglish;
    const std::vector<std::string>& titlesArabic;
    const std::vector<std::string>& messagesArabic;

    // Asks for the permission when needed and schedules one reminder in the player's language.
    // Missing texts schedule nothing and log a line naming `owner`.
    bool Schedule(std::string_view owner, std::int64_t fireUtcTicks) const;
};
