#pragma once
// Stand-in for the platform's share sheet: a share of a subject, a text, a link and a file answers
// a result and the chosen target some time later. Asynchronous and journalled; nothing leaves
// the machine.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Journal.h"

namespace platform {

struct ShareSettings {
    std::string result = "Completed";  // what the sheet answers, e.g. "Completed", "Cancelled"
    std::string target = "Messages";   // the app the player picked; empty when cancelled
    double latencySeconds = 0.5;
};

class ShareSheet {
  public:
    static ShareSheet& Shared();
    static void Configure(ShareSettings settings);

    void Share(const std::string& subject, const std::string& text, const std::string& link,
               const std::filesystem::path& file,
               std::function<void(const std::string& result, const std::string& target)> onDone);
    int shares() const { return state_->shares; }

  private:
    ShareSheet();
    struct State {
        ShareSettings settings;
        int shares = 0;
    };
    std::shared_ptr<State> state_;
    Journal journal_;
};

}  // namespace platform
