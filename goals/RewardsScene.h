#pragma once
// The farm scene's reward screens: the reward popup's blocks and row, the free-gift journey's
// steps, the seven-day login calendar with its window, and the daily claim popup.
#include <string>
#include <vector>

namespace engine {
class World;
}
class DailyRewards;
class GameManager;

// Reminder titles and texts in both languages, pairwise by index, from the strings folder's table
// of that name (keys "Title<n>" and "Message<n>"); left as they are (with a log line) when it
// cannot be read.
void LoadReminderTexts(const std::string& table, std::vector<std::string>& titlesEnglish,
                       std::vector<std::string>& messagesEnglish, std::vector<std::string>& titlesArabic,
                       std::vector<std::string>& messagesArabic);

// The calendar's reminder titles and texts in both languages, pairwise by index, from the strings
// folder's "DailyRewardReminders" table; left empty (with a log line) when it cannot be read.
void LoadDailyRewardReminders(DailyRewards& rewards);

void BuildRewardsScene(engine::World& world, GameManager& hub);
