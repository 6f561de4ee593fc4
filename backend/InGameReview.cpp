/*
 * Turns the review service's callbacks into routines that can be waited on. Each step creates an
 * answer object, lets the callback fill it and waits until it is marked done. ShowInGameRateUs
 * must come first, as it sets the service pointer both steps use, and the launch step needs the
 * ticket stored by the request step.
 */
#include "backend/InGameReview.h"

#include <memory>
#include <string>

#include "engine/Debug.h"

namespace {

// Shared by a callback and its waiting routine; an empty error means success.
struct ReviewAnswer {
    bool done = false;
    platform::ReviewTicket ticket;
    std::string error;
};

}  // namespace

void InGameReview::ShowInGameRateUs() {
    _androidReviewManager = &platform::ReviewService::Shared();
    StartRoutine(RequestAndroidReviewPopUp());
}

engine::Routine InGameReview::RequestAndroidReviewPopUp() {
    auto answer = std::make_shared<ReviewAnswer>();
    _androidReviewManager->RequestReviewFlow([answer](const platform::ReviewTicket& t, const std::string& error) {
        answer->ticket = t;
        answer->error = error;
        // Set last, because the waiting routine reads the ticket and the error once this is true.
        answer->done = true;
    });
    // The local owns the answer; the wait reads it through a plain pointer, since a shared
    // pointer captured in an awaited temporary is released twice by our compiler.
    co_await engine::WaitUntil([a = answer.get()] { return a->done; });
    if (!answer->error.empty()) {
        engine::Debug::LogError(answer->error);
    } else {
        _androidPlayReviewInfo = std::make_unique<platform::ReviewTicket>(answer->ticket);
        co_await LaunchAndroidReviewPopUp();
    }
}

engine::Routine InGameReview::LaunchAndroidReviewPopUp() {
    auto answer = std::make_shared<ReviewAnswer>();
    _androidReviewManager->LaunchReviewFlow(*_androidPlayReviewInfo, [answer](const std::string& error) {
        answer->error = error;
        answer->done = true;
    });
    co_await engine::WaitUntil([a = answer.get()] { return a->done; });
    // The ticket is dropped on success and on failure alike, so each launch needs a fresh request.
    _androidPlayReviewInfo.reset();
    if (!answer->error.empty()) engine::Debug::LogError(answer->error);
}
