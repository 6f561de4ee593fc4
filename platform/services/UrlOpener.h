#pragma once
// Opening a web page or a mail link in the device's own application. Only https: and mailto:
// links are accepted; the link is percent-encoded (bytes outside the URL character set) before it
// leaves the game. Every request is journalled ("urls-journal.jsonl" in the state folder). Headless
// runs and tests only journal; terminal play also hands the link to the desktop opener, as one
// argument of its argument vector (no shell).
#include <string>
#include <vector>

#include "platform/Journal.h"

namespace platform {

class UrlOpener {
  public:
    static UrlOpener& Shared();
    // Forgets what was opened and follows the state folder again (tests, a new run).
    static void Reset();
    // Terminal play: also start the desktop opener for each accepted link.
    static void UseDesktopOpener(bool on);

    // False (journalled, with a log line) for a link of another scheme.
    bool Open(const std::string& url);
    // The accepted links as they were handed on (encoded), oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

    static bool Accepted(const std::string& url);
    static std::string Encode(const std::string& url);

  private:
    UrlOpener();
    void Launch(const std::string& url);
    void ReapChildren();

    bool desktop_ = false;
    std::vector<std::string> opened_;
    std::vector<int> children_;
    Journal journal_;
};

}  // namespace platform
