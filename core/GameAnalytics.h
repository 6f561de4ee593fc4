#pragma once
// The analytics service as the game calls it: an "initialised" flag and design events. Every
// event is kept in a journal (memory, and one JSON line per event when a journal file is set),
// so tests and front ends can see what the game reported.
//
// Remote configuration values come from the platform settings; the "updated" event is raised in
// the first frame after initialisation.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

class GameAnalytics {
public:
    struct Entry {
        double time = 0;   // real seconds since start of the current world, 0 without one
        std::string kind;  // "design" or "ad" (the file also has "initialise" and "remote")
        std::string name;
        std::optional<float> value;
    };

    // Idempotent: a second call changes nothing.
    static void Initialize();
    static bool IsInitialized();

    static void NewDesignEvent(const std::string& eventName);
    static void NewDesignEvent(const std::string& eventName, float eventValue);

    enum class AdAction { Request, Loaded, Show, FailedShow, RewardReceived, Clicked };
    enum class AdType { RewardedVideo, OfferWall, Interstitial, AppOpen, Banner };
    // Kept with the name "{action}:{type}:{network}:{placement}".
    static void NewAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement);
    static const char* AdActionName(AdAction action);
    static const char* AdTypeName(AdType type);

    // Remote configuration: the values the service holds, a value by key with a default, and the
    // event raised once they are up to date.
    static void SetRemoteValues(std::map<std::string, std::string> values);
    static std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue);
    static inline engine::Event<> OnRemoteConfigsUpdated;

    static const std::vector<Entry>& journal();
    // Appends each event as a JSON line to path; an empty path keeps the journal in memory only.
    static void SetJournalFile(const std::string& path);
    // Back to "not initialised" with an empty journal and no remote values (tests, a fresh run).
    static void Reset();
};
