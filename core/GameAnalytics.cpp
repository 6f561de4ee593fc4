/*
 * Holds the analytics flag, journal, file path and remote values in one process-wide state. Events
 * go through Record, which stamps them, appends them to the journal file if one is set, then keeps
 * them in memory. Events are recorded whether or not Initialize has run; its part is to set the
 * flag and announce the remote values through work posted to the current world.
 */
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
    std::map<std::string, std::string> remote;
};

// Built on first use, so calls made during static initialisation find it ready.
AnalyticsState& state() {
    static AnalyticsState s;
    return s;
}

// memory: false for the service's own lines (initialise, remote update), kept in the file only.
void Record(GameAnalytics::Entry e, bool memory = true) {
    AnalyticsState& s = state();
    if (engine::World* w = engine::World::current()) e.time = w->unscaledTime();
    if (!s.file.empty()) {
        nlohmann::ordered_json line = {{"time", e.time}, {"kind", e.kind}, {"name", e.name}};
        if (e.value) line["value"] = *e.value;
        // Opened in append mode and closed again for each event, so earlier lines are kept and no
        // file handle stays open between events.
        std::ofstream out(s.file, std::ios::app);
        if (out) {
            // Redact applies to the written line; the entry in memory keeps its original text.
            out << engine::Debug::Redact(line.dump()) << '\n';
        } else {
            engine::Debug::LogError("Analytics journal cannot be written: " + s.file);
        }
    }
    // Moves the entry away, so this has to stay after the last use of e.
    if (memory) s.journal.push_back(std::move(e));
}

}  // namespace

void GameAnalytics::Initialize() {
    AnalyticsState& s = state();
    if (s.initialized) return;
    s.initialized = true;
    Record({0, "initialise", "analytics", {}}, false);
    engine::World* w = engine::World::current();
    if (!w) return;
    w->Post([] {
        // Reset may have run between the post and this call; the update is then dropped.
        if (!state().initialized) return;
        Record({0, "remote", "updated", {}}, false);
        OnRemoteConfigsUpdated.Raise();
    });
}

void GameAnalytics::SetRemoteValues(std::map<std::string, std::string> values) {
    // Replaces the whole set: keys absent from the new values fall back to their defaults.
    state().remote = std::move(values);
}

std::string GameAnalytics::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
    const auto& remote = state().remote;
    auto it = remote.find(key);
    // A key stored with an empty value returns that empty text, not the default.
    return it == remote.end() ? defaultValue : it->second;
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

void GameAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& network,
                               const std::string& placement) {
    Record({0, "ad", std::string(AdActionName(action)) + ":" + AdTypeName(type) + ":" + network + ":" + placement, {}});
}

const char* GameAnalytics::AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Clicked: return "Clicked";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new action is left out.
    return "?";
}

const char* GameAnalytics::AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::OfferWall: return "OfferWall";
        case AdType::Interstitial: return "Interstitial";
        case AdType::AppOpen: return "AppOpen";
        case AdType::Banner: return "Banner";
    }
    return "?";
}

// Refers to the live journal: a later event may reallocate it and Reset empties it, so don't keep
// iterators or element references across either.
const std::vector<GameAnalytics::Entry>& GameAnalytics::journal() {
    return state().journal;
}
void GameAnalytics::SetJournalFile(const std::string& path) {
    state().file = path;
}

// The journal file path is kept, so later events still go to the same file.
void GameAnalytics::Reset() {
    AnalyticsState& s = state();
    s.initialized = false;
    s.journal.clear();
    s.remote.clear();
}
