/*
 * Fills one list row from a backend entry, comparing its player id with the signed-in one to tell
 * the player's own row from the others.
 */
#include "backend/LeaderboardEntryView.h"

#include <string>

#include "backend/BackendAuthService.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

void LeaderboardEntryView::Init(const platform::LeaderboardEntry& entry, bool showPosition) {
    // An empty own id never matches, or an entry with an empty id would read "You".
    const bool self = !BackendAuthService::BackendId.empty() && entry.playerId == BackendAuthService::BackendId;
    if (showPosition && selfBackground) selfBackground->SetActive(self);
    if (displayName) displayName->text = self ? "You" : entry.displayName;
    if (displayPosition) {
        displayPosition->gameObject().SetActive(showPosition);
        // Positions count from zero, so the leader's 0 is shown as 1.
        displayPosition->text = std::to_string(entry.position + 1);
    }
    if (displayScore) displayScore->text = std::to_string(entry.statValue);
}

}  // namespace Assets::Brimvale::Scripts::UI
