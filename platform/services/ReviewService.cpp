/*
 * Plays out scripted review requests and launches: each outcome is settled and journalled during
 * the call, and only the callback waits for the configured latency. Both calls share one state
 * block holding the settings, the ticket counter and the launch count. Each pending callback holds
 * that block weakly, so replacing the block in Configure silences answers still on their way.
 */
#include "platform/services/ReviewService.h"

#include "engine/AppPaths.h"
#include "platform/identity/ProviderScript.h"

namespace platform {

ReviewService::ReviewService()
    : state_(std::make_shared<State>()), journal_(engine::AppPaths::stateDir() / "review-journal.jsonl") {}

ReviewService& ReviewService::Shared() {
    static ReviewService r;
    return r;
}

void ReviewService::Configure(ReviewSettings settings) {
    ReviewService& r = Shared();
    r.state_ = std::make_shared<State>();
    r.state_->settings = std::move(settings);
    r.journal_.SetPath(engine::AppPaths::stateDir() / "review-journal.jsonl");
}

void ReviewService::RequestReviewFlow(std::function<void(const ReviewTicket&, const std::string&)> onDone) {
    const std::string error = state_->settings.requestError;
    ReviewTicket ticket;
    // Ids start at 1, so a failed request leaves id 0, which LaunchReviewFlow turns down as
    // InvalidRequest.
    if (error.empty()) ticket.id = state_->nextTicket++;
    journal_.Append({{"call", "RequestReviewFlow"}, {"answer", error.empty() ? "ticket" : error}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Review", state_->settings.latencySeconds, [weak, ticket, error, cb = std::move(onDone)] {
        if (!weak.lock()) return;
        if (cb) cb(ticket, error);
    });
}

void ReviewService::LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(const std::string&)> onDone) {
    std::string error = state_->settings.launchError;
    // A configured launch error wins over this check.
    if (error.empty() && ticket.id == 0) error = "InvalidRequest";
    if (error.empty()) ++state_->launches;
    journal_.Append({{"call", "LaunchReviewFlow"}, {"ticket", ticket.id}, {"answer", error.empty() ? "done" : error}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Review", state_->settings.latencySeconds, [weak, error, cb = std::move(onDone)] {
        if (!weak.lock()) return;
        if (cb) cb(error);
    });
}

}  // namespace platform
