/*
 * Checks a tier's pictures; one without rewards counts as downloaded.
 */
#include "goals/SeasonUI.h"

bool SeasonUI::IsDownloaded() const {
    for (const RewardUI& r : rewards)
        if (!r.sprite) return false;
    return true;
}
