#include "backend/InGameReview.h"

#include "core/NotBuiltYet.h"

void InGameReview::ShowInGameRateUs() {
    NotBuiltYet("InGameReview.ShowInGameRateUs");
}
