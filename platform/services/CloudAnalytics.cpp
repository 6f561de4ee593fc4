/*
 * Both LogEvent forms build an Event and hand it to Keep, which journals it and then stores it in
 * the one static instance.
 */
#include "platform/services/CloudAnalytics.h"

#include "engine/AppPaths.h"

namespace platform {

CloudAnalytics::CloudAnalytics() : journal_(engine::AppPaths::stateDir() / "cloud-events-journal.jsonl") {}

CloudAnalytics& CloudAnalytics::Shared() {
    static CloudAnalytics c;
    return c;
}

void CloudAnalytics::Reset() {
    CloudAnalytics& c = Shared();
    c.events_.clear();
    c.journal_.SetPath(engine::AppPaths::stateDir() / "cloud-events-journal.jsonl");
}

void CloudAnalytics::Keep(Event e) {
    nlohmann::ordered_json line{{"event", e.name}};
    // The test is on the optional, not the number, so a value of 0 is still written with its
    // currency.
    if (e.value) {
        line["value"] = *e.value;
        line["currency"] = e.currency;
    }
    journal_.Append(line);
    // Moved last, because the journal line is built from e.
    events_.push_back(std::move(e));
}

void CloudAnalytics::LogEvent(const std::string& name) {
    Keep({name, std::nullopt, ""});
}

void CloudAnalytics::LogEvent(const std::string& name, double value, const std::string& currency) {
    Keep({name, value, currency});
}

}  // namespace platform
