#pragma once
// Deep links: the URL the application was opened with ("" when none; `--deep-link URL`), and
// links activated while it runs (scripts, tests), delivered at the start of the next frame.
#include <string>

#include "engine/Event.h"
#include "platform/Journal.h"

namespace platform {

// An absolute URL split as the link handler reads it; ok is false for anything else.
struct ParsedUrl {
    bool ok = false;
    std::string scheme, host, absolutePath, query;  // query with its leading '?', "" when none
    static ParsedUrl Parse(const std::string& url);
};

class DeepLinks {
  public:
    static DeepLinks& Shared();
    static void SetLaunchUrl(std::string url);
    const std::string& absoluteURL() const { return launchUrl_; }
    // Raises DeepLinkActivated with url at the start of the next frame.
    void Activate(const std::string& url);
    engine::Event<const std::string&> DeepLinkActivated;

  private:
    DeepLinks();
    std::string launchUrl_;
    Journal journal_;
};

}  // namespace platform
