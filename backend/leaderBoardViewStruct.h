#pragma once
// One place of a podium: the player's picture, name and score. The picture comes from the
// player's avatar address, read from the backend profile.
#include "backend/PlayerData.h"
#include "engine/Object.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

struct leaderBoardViewStruct {
    engine::Ref<engine::Image> displayImage;
    engine::Ref<engine::Text> displayName, displayScore;
    const PlayerData* profileData = nullptr;  // the board's picture list; not owned

    // Name and score "-".
    void Init();
    // Shows the entry; with pictures, reads the player's profile and shows the chosen picture.
    void SetValue(const platform::LeaderboardEntry& entry, const PlayerData* playerData);

    // The picture index an avatar address names: a decimal integer inside the list, else 0.
    static int PictureIndex(const std::string& avatarUrl, size_t pictureCount);
};

}  // namespace Assets::Brimvale::Scripts::UI
