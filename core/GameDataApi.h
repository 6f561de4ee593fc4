#pragma once
// Client of the maker's game server (separate from the game backend): the latest application
// version for a bundle id, and the game's own record. Each request runs as a routine on this
// component and answers exactly once on the main thread, with the body, or with nullopt (and an
// error log line) on a connection error, an HTTP error status or the time-out. A request whose
// component is destroyed or deactivated first never answers.
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class GameDataApi : public engine::Component {
  public:
    using OnData = std::function<void(const std::optional<std::string>&)>;

    // The first GameDataApi of the loaded scenes, else a new object "GameDataApi_Singleton"
    // carrying one. Checked: never a destroyed component.
    static GameDataApi* Instance();

    // Base URL of the game server, e.g. "https://games.example.com:7000". Empty (the default): the
    // embedded loopback server, started on first use.
    static void SetServerBaseUrl(std::string url);
    static const std::string& serverBaseUrl();
    // The base in use: the setting, else the embedded server's of the current world (started on
    // first use); empty without a world.
    static std::string resolvedBaseUrl();
    static std::string versionApiUrl();  // base + "/api/latestVersion/"
    static std::string apiUrl();         // base + "/api/game/"

    // bundleId is the application's own id; it is sent as one percent-encoded path segment.
    void FetchGameVersion(const std::string& bundleId, OnData onDataReceived);
    void FetchGameData(const std::string& bundleId, OnData onDataReceived);

  private:
    engine::Routine Request(std::string url, OnData onDataReceived);
    static engine::Ref<GameDataApi> instance;
};
