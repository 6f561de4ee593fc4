/*
 * Answers a share from scripted settings, except that the file must have a readable size. The
 * answer is fixed and journalled at once, then handed to the callback after the latency. Configure
 * swaps in a new state block, which zeroes the share count and drops callbacks still waiting on
 * the old one.
 */
#include "platform/services/ShareSheet.h"

#include <system_error>
#include <utility>

#include "engine/AppPaths.h"
#include "platform/identity/ProviderScript.h"

namespace platform {

namespace {
std::filesystem::path JournalPath() { return engine::AppPaths::stateDir() / "share-journal.jsonl"; }
}  // namespace

ShareSheet::ShareSheet() : state_(std::make_shared<State>()), journal_(JournalPath()) {}

ShareSheet& ShareSheet::Shared() {
    static ShareSheet s;
    return s;
}

void ShareSheet::Configure(ShareSettings settings) {
    ShareSheet& s = Shared();
    s.state_ = std::make_shared<State>();
    s.state_->settings = std::move(settings);
    s.journal_.SetPath(JournalPath());
}

void ShareSheet::Share(const std::string& subject, const std::string& text, const std::string& link,
                       const std::filesystem::path& file,
                       std::function<void(const std::string&, const std::string&)> onDone) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    std::string result = state_->settings.result;
    std::string target = state_->settings.target;
    // An unreadable size, as for a missing file, overrides the configured result and leaves no
    // target.
    if (ec) {
        result = "Failed";
        target.clear();
    }
    ++state_->shares;
    // On error file_size returns the largest value of its type, so 0 is written instead.
    journal_.Append({{"call", "Share"},
                     {"subject", subject},
                     {"text", text},
                     {"link", link},
                     {"file", file.filename().string()},
                     {"bytes", ec ? 0 : bytes},
                     {"answer", result},
                     {"target", target}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Share", state_->settings.latencySeconds, [weak, result, target, cb = std::move(onDone)] {
        if (!weak.lock()) return;
        if (cb) cb(result, target);
    });
}

}  // namespace platform
