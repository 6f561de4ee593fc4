/*
 * Fills one podium place in two stages: name and score at once from the leaderboard entry, the
 * picture later, when the player's profile request answers. PictureIndex turns the avatar text of
 * that profile into a position in the board's picture list.
 */
#include "backend/leaderBoardViewStruct.h"

#include <charconv>
#include <string>
#include <vector>

#include "backend/BackendFacilities.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/backend/BackendClient.h"

namespace Assets::Brimvale::Scripts::UI {

void leaderBoardViewStruct::Init() {
    if (displayName) displayName->text = "-";
    if (displayScore) displayScore->text = "-";
}

// The whole text must be a number in range: with 5 pictures "3" gives 3, while "3a", "-1", "5" and
// empty text give 0. A count of 0 also gives 0, so the caller must rule out an empty list before
// indexing.
int leaderBoardViewStruct::PictureIndex(const std::string& avatarUrl, size_t pictureCount) {
    int index = 0;
    const char* end = avatarUrl.data() + avatarUrl.size();
    auto [at, ec] = std::from_chars(avatarUrl.data(), end, index);
    if (avatarUrl.empty() || ec != std::errc() || at != end) return 0;
    if (index < 0 || static_cast<size_t>(index) >= pictureCount) return 0;
    return index;
}

void leaderBoardViewStruct::SetValue(const platform::LeaderboardEntry& entry, const PlayerData* playerData) {
    if (displayName) displayName->text = entry.displayName;
    if (displayScore) displayScore->text = std::to_string(entry.statValue);
    if (!playerData) return;
    profileData = playerData;
    // The answer may come after the podium is gone: it holds its own copy of the picture list.
    engine::Ref<engine::Image> image = displayImage;
    std::vector<std::string> pictures = playerData->profileImages;
    platform::ProfileConstraints show;
    show.showAvatarUrl = true;
    // No error handler is passed: when the request fails, the picture already shown stays.
    BackendFacilities::client().GetPlayerProfile(
        entry.playerId, show,
        [image, pictures](const platform::PlayerProfile& profile) {
            if (!image || pictures.empty()) return;
            image->spriteId = pictures[static_cast<size_t>(PictureIndex(profile.avatarUrl, pictures.size()))];
        },
        nullptr);
}

}  // namespace Assets::Brimvale::Scripts::UI
