#pragma once
// The platform's in-app review flow: a request for a review ticket, then the flow launched with
// it. An error at either step is logged by name and ends the request; nothing is retried.
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/services/ReviewService.h"

class InGameReview : public engine::Component {
public:
    void ShowInGameRateUs();
    engine::Routine RequestAndroidReviewPopUp();
    engine::Routine LaunchAndroidReviewPopUp();

    platform::ReviewService* _androidReviewManager = nullptr;
    std::unique_ptr<platform::ReviewTicket> _androidPlayReviewInfo;
    bool iOS_ReviewRequested = false;  // not used
};
