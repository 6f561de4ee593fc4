#include "core/GameAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/World.h"

namespace {

struct AnalyticsState {
    bool initialized = false;
    std::vector<GameAnalytics::Entry> journal;
    std::string file;
};

AnalyticsState& state() {
    static AnalyticsState s;
    return s;
}

void Record(GameAnalytics::Entry e) {
    AnalyticsState& s = state();
    if (engine::World* w = engine::World::current()) e.time = w->unscaledTime();
    if (!s.file.empty()) {
        nlohmann::ordered_json line = {{"time", e.time}, {"kind", e.kind}, {"name", e.name}};
        if (e.value) line["value"] = *e.value;
        std::ofstream out(s.file, std::ios::app);
        if (out) {
            out << engine::Debug::Redact(line.dump()) << '\n';
        } else {
            engine::Debug::LogError("Analytics journal cannot be written: " + s.file);
        }
    }
    s.journal.push_back(std::move(e));
}

}  // namespace

void GameAnalytics::Initialize() {
    state().initialized = true;
}
bool GameAnalytics::IsInitialized() {
    return state().initialized;
}

void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    Record({0, "design", eventName, {}});
}

void GameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
    Record({0, "design", eventName, eventValue});
}

const std::vector<GameAnalytics::Entry>& GameAnalytics::journal() {
    return state().journal;
}
void GameAnalytics::SetJournalFile(const std::string& path) {
    state().file = path;
}

void GameAnalytics::Reset() {
    AnalyticsState& s = state();
    s.initialized = false;
    s.journal.clear();
}
