#pragma once
// Stand-in for the cloud analytics service: named events, optionally with a value and a currency
// parameter. Journalled ("cloud-events-journal.jsonl") and kept in memory for tests.
#include <optional>
#include <string>
#include <vector>

#include "platform/Journal.h"

namespace platform {

class CloudAnalytics {
  public:
    struct Event {
        std::string name;
        std::optional<double> value;
        std::string currency;  // empty without parameters
    };
    static CloudAnalytics& Shared();
    static void Reset();

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, double value, const std::string& currency);
    const std::vector<Event>& events() const { return events_; }

  private:
    CloudAnalytics();
    void Keep(Event e);
    std::vector<Event> events_;
    Journal journal_;
};

}  // namespace platform
