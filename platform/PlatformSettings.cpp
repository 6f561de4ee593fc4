/*
 * Builds the settings of the simulated services from a JSON object, starting from the struct
 * defaults and overwriting only what is present and of the right type. FromFile reads and parses
 * the text, then hands the object to FromJson, which walks it section by section through Member,
 * Take and Script. Problems are logged and the default stays, so one bad member does not cost the
 * others their values.
 */
#include "platform/PlatformSettings.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/Debug.h"
#include "engine/json/JsonShape.h"

namespace platform {
namespace {

// Overwrites out only when the member exists and its JSON type suits T; an absent member is passed
// over without a log line. A double also accepts a whole number such as 0. A T outside the four
// listed here never fits, so a field of a new type needs its own branch.
template <class T>
void Take(const nlohmann::json& obj, const char* name, T& out) {
    if (!obj.is_object() || !obj.contains(name)) return;
    const auto& v = obj[name];
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
        fits = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = v.is_string();
    else if constexpr (std::is_same_v<T, double>)
        fits = v.is_number();
    else if constexpr (std::is_same_v<T, std::filesystem::path>)
        fits = v.is_string();
    if (!fits) {
        engine::Debug::LogWarning(std::string("Platform settings: \"") + name +
                                  "\" has the wrong type; default kept");
        return;
    }
    if constexpr (std::is_same_v<T, std::filesystem::path>)
        out = v.get<std::string>();
    else
        out = v.get<T>();
}

// Returns a reference into j, valid as long as j is, or a shared null value when there is no such
// object. Take and contains both treat null as having no members, so callers need no check of
// their own.
const nlohmann::json& Member(const nlohmann::json& j, const char* name) {
    static const nlohmann::json none;
    // Indexing a const object with an absent key is not allowed by the library, so contains has to
    // be tested first.
    if (j.is_object() && j.contains(name) && j[name].is_object()) return j[name];
    if (j.is_object() && j.contains(name))
        engine::Debug::LogWarning(std::string("Platform settings: \"") + name +
                                  "\" is not an object; ignored");
    return none;
}

ProviderScript Script(const nlohmann::json& provider) {
    return provider.contains("answers") ? ProviderScript::FromJson(provider["answers"]) : ProviderScript{};
}

}  // namespace

PlatformSettings PlatformSettings::FromJson(const nlohmann::json& j) {
    PlatformSettings s;
    Take(j, "offline", s.offline);
    Take(j, "gameServerBaseUrl", s.gameServerBaseUrl);

    const auto& b = Member(j, "backend");
    Take(b, "latencySeconds", s.backend.latencySeconds);
    Take(b, "countryCode", s.backend.countryCode);
    Take(b, "titleDataDir", s.backend.titleDataDir);
    // Maps an operation name to an integer code: {"LinkApple": 1184} stores 1184 under LinkApple,
    // while the text "1184" is logged and skipped.
    if (b.is_object() && b.contains("forcedErrors") && b["forcedErrors"].is_object()) {
        for (auto& [op, code] : b["forcedErrors"].items()) {
            if (code.is_number_integer())
                s.backend.forcedErrors[op] = code.get<int>();
            else
                engine::Debug::LogWarning("Platform settings: forced error for " + op +
                                          " is not a code; ignored");
        }
    }

    const auto& social = Member(j, "social");
    Take(social, "latencySeconds", s.social.latencySeconds);
    s.social.script = Script(social);
    const auto& games = Member(j, "gamesService");
    Take(games, "latencySeconds", s.gamesService.latencySeconds);
    s.gamesService.script = Script(games);
    s.apple.script = Script(Member(j, "apple"));

    const auto& g = Member(j, "gameServer");
    Take(g, "bundleId", s.gameServer.bundleId);
    Take(g, "latestVersion", s.gameServer.latestVersion);
    Take(g, "latestVersionIos", s.gameServer.latestVersionIos);
    Take(g, "nextReleaseVersionAndroid", s.gameServer.nextReleaseVersionAndroid);
    Take(g, "nextReleaseVersionIos", s.gameServer.nextReleaseVersionIos);
    Take(g, "latestVozeriEnabledAndroid", s.gameServer.latestVozeriEnabledAndroid);
    Take(g, "nextLatestVozeriEnabledAndroid", s.gameServer.nextLatestVozeriEnabledAndroid);
    Take(g, "latestVozeriEnabledIos", s.gameServer.latestVozeriEnabledIos);
    Take(g, "nextLatestVozeriEnabledIos", s.gameServer.nextLatestVozeriEnabledIos);
    Take(g, "clockAheadSeconds", s.gameServer.clockAheadSeconds);
    s.ads = AdNetworkSettings::FromJson(Member(j, "ads"));
    s.notifications = LocalNotificationSettings::FromJson(Member(j, "notifications"));

    const auto& analytics = Member(j, "analytics");
    if (analytics.contains("remoteValues")) {
        const auto& values = analytics["remoteValues"];
        if (!values.is_object()) {
            engine::Debug::LogWarning("Platform settings: \"remoteValues\" is not an object; ignored");
        } else {
            // Values are merged over the built-in map, so PlayerUpgrades stays "1" unless the file
            // names it. Only texts are taken: the number 1 is logged and skipped.
            for (auto& [key, value] : values.items()) {
                if (value.is_string())
                    s.remoteValues[key] = value.get<std::string>();
                else
                    engine::Debug::LogWarning("Platform settings: remote value " + key + " is not a text; ignored");
            }
        }
    }
    const auto& m = Member(j, "messaging");
    Take(m, "available", s.messaging.available);
    Take(m, "latencySeconds", s.messaging.latencySeconds);
    // Take has no branch for a Secret, so the token is read as plain text first. An absent,
    // mistyped or empty token leaves the default in place.
    std::string token;
    Take(m, "token", token);
    if (!token.empty()) s.messaging.token = engine::Secret(token);
    const auto& r = Member(j, "review");
    Take(r, "requestError", s.review.requestError);
    Take(r, "launchError", s.review.launchError);
    Take(r, "latencySeconds", s.review.latencySeconds);
    return s;
}

PlatformSettings PlatformSettings::FromFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload reports a failed lookup through ec instead of throwing.
    if (!std::filesystem::exists(path, ec)) return PlatformSettings{};
    // Read whole before parsing: the parser reading the file itself lets a read error (a folder
    // in the file's place) escape as an exception.
    std::string text;
    std::ifstream in(path);
    // A folder can sometimes be opened as a stream, so the file type is checked too. When either
    // test fails, text stays empty and cannot yield an object, which leads to the defaults below.
    if (std::filesystem::is_regular_file(path, ec) && in) {
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    nlohmann::json j = engine::json_shape::ParseOutside(text, "platform settings");
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogWarning("Platform settings: " + path.string() +
                                  " is not a JSON object; defaults used");
        return PlatformSettings{};
    }
    return FromJson(j);
}

}  // namespace platform
