#pragma once
// The game server's stand-in: an HTTP server on 127.0.0.1 at a free port (cpp-httplib), on its
// own thread. GET "/api/latestVersion/<bundleId>" answers the game-data record,
// "/api/utcDateTime" {"utcTime": round-trip text of the clock}, "/api/game/<bundleId>" the
// record's {"bundleId"}; an unknown bundle id or any other path is 404.
// A world facility (World::System<GameServer>()): it samples the clock on the main thread each
// frame, so the server thread never touches engine state, and it stops with its world.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Clock.h"
#include "engine/EngineSystem.h"

namespace engine {
class World;
}
namespace httplib {
class Server;
}

namespace platform {

// A fixed answer for one path, in place of the normal route (tests: bad JSON, error statuses).
struct CannedAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

struct GameServerSettings {
    std::string bundleId = "com.brimvale.farm";
    std::string latestVersion = "0.1.0";
    std::string latestVersionIos = "0.1.0";
    std::string nextReleaseVersionAndroid = "0.1.0";
    std::string nextReleaseVersionIos = "0.1.0";
    bool latestVozeriEnabledAndroid = false;
    bool nextLatestVozeriEnabledAndroid = false;
    bool latestVozeriEnabledIos = false;
    bool nextLatestVozeriEnabledIos = false;
    // Not owned. Null: the world's clock.
    const engine::Clock* clock = nullptr;
    // Seconds the server's UTC time runs ahead of that clock (negative: behind), as a device
    // whose clock is wrong sees it.
    double clockAheadSeconds = 0;
    // Exact request path -> answer given instead of the route's own.
    std::map<std::string, CannedAnswer> overrides;
};

class GameServer final : public engine::EngineSystem {
  public:
    explicit GameServer(engine::World& world);
    ~GameServer() override;

    // Starts with these settings (restarts when running). False, with a log line, when no port
    // could be bound.
    bool Start(const GameServerSettings& settings = {});
    void Stop();
    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>", empty when not running.
    std::string baseUrl() const;

    void FrameStart() override;  // samples the clock

  private:
    void SampleClock();

    engine::World& world_;
    GameServerSettings settings_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<int64_t> now_ticks_{0};
    int port_ = 0;
};

}  // namespace platform
