#pragma once
// Stand-in for the platform's in-app review flow: a request answers a ticket or an error name,
// a launch with the ticket answers done or an error name. Asynchronous and journalled.
#include <functional>
#include <memory>
#include <string>

#include "platform/Journal.h"

namespace platform {

struct ReviewSettings {
    std::string requestError;  // empty: the request gives a ticket
    std::string launchError;   // empty: the launch completes
    double latencySeconds = 0.2;
};

struct ReviewTicket {
    int id = 0;
};

class ReviewService {
  public:
    static ReviewService& Shared();
    static void Configure(ReviewSettings settings);

    // error is empty on success.
    void RequestReviewFlow(std::function<void(const ReviewTicket&, const std::string& error)> onDone);
    void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(const std::string& error)> onDone);
    int launches() const { return state_->launches; }

  private:
    ReviewService();
    struct State {
        ReviewSettings settings;
        int nextTicket = 1;
        int launches = 0;
    };
    std::shared_ptr<State> state_;
    Journal journal_;
};

}  // namespace platform
