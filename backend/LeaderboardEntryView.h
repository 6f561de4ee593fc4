#pragma once
// One row of a leaderboard list: the player's place, name and score. The player's own row reads
// "You" and, where places are shown, lights its highlight.
#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/backend/BackendTypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class LeaderboardEntryView : public engine::Component {
public:
    engine::Ref<engine::GameObject> selfBackground;  // highlight of the player's own row
    engine::Ref<engine::Text> displayPosition, displayName, displayScore;

    void Init(const platform::LeaderboardEntry& entry, bool showPosition);
};

}  // namespace Assets::Brimvale::Scripts::UI
