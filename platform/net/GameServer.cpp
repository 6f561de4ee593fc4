/*
 * Runs a small HTTP server on the loopback address, with its handlers on other threads than the
 * engine. They work from a copy of the settings taken in Start(). The one value they share with
 * the main thread is now_ticks_, an atomic refreshed each frame. Start() binds the port before it
 * launches the thread, and Stop() joins the thread before it destroys the server.
 */
#include "platform/net/GameServer.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/World.h"
#include "platform/net/RoundTripTime.h"

namespace platform {

GameServer::GameServer(engine::World& world) : world_(world) {}

GameServer::~GameServer() {
    // Destroying a std::thread that is still joinable ends the process, so the thread must be
    // joined first.
    Stop();
}

// The offset is converted to ticks and added to the chosen clock: clockAheadSeconds of -1.5 puts
// the served time a second and a half behind it.
void GameServer::SampleClock() {
    const engine::Clock& clock = settings_.clock ? *settings_.clock : world_.clock();
    now_ticks_ =
        clock.UtcTicks() + static_cast<int64_t>(settings_.clockAheadSeconds * engine::kTicksPerSecond);
}

void GameServer::FrameStart() {
    if (running()) SampleClock();
}

std::string GameServer::baseUrl() const {
    return running() ? "http://127.0.0.1:" + std::to_string(port_) : std::string();
}

bool GameServer::Start(const GameServerSettings& settings) {
    Stop();
    settings_ = settings;
    // Sampled before the server listens, so even a request that comes before the next FrameStart()
    // gets a current time.
    SampleClock();
    server_ = std::make_unique<httplib::Server>();
    const GameServerSettings s = settings_;  // the server thread reads its own copy
    auto json = [](httplib::Response& res, const nlohmann::ordered_json& body) {
        res.set_content(body.dump(), "application/json; charset=utf-8");
    };
    // Runs before route matching, so an override can also answer a path that has no route, and it
    // skips the bundle id check.
    server_->set_pre_routing_handler([s](const httplib::Request& req, httplib::Response& res) {
        auto it = s.overrides.find(req.path);
        if (it == s.overrides.end()) return httplib::Server::HandlerResponse::Unhandled;
        res.status = it->second.status;
        res.set_content(it->second.body, it->second.contentType.c_str());
        return httplib::Server::HandlerResponse::Handled;
    });
    // The group takes exactly one path segment; matches[0] is the whole path and matches[1] the
    // id.
    server_->Get(R"(/api/latestVersion/([^/]+))",
                 [s, json](const httplib::Request& req, httplib::Response& res) {
                     if (req.matches[1] != s.bundleId) {
                         res.status = 404;
                         return;
                     }
                     nlohmann::ordered_json body;
                     body["bundleId"] = s.bundleId;
                     body["latestVersion"] = s.latestVersion;
                     body["latestVersionIos"] = s.latestVersionIos;
                     body["nextReleaseVersionAndroid"] = s.nextReleaseVersionAndroid;
                     body["nextReleaseVersionIos"] = s.nextReleaseVersionIos;
                     body["latestVozeriEnabledAndroid"] = s.latestVozeriEnabledAndroid;
                     body["nextLatestVozeriEnabledAndroid"] = s.nextLatestVozeriEnabledAndroid;
                     body["latestVozeriEnabledIos"] = s.latestVozeriEnabledIos;
                     body["nextLatestVozeriEnabledIos"] = s.nextLatestVozeriEnabledIos;
                     json(res, body);
                 });
    server_->Get(R"(/api/game/([^/]+))", [s, json](const httplib::Request& req, httplib::Response& res) {
        if (req.matches[1] != s.bundleId) {
            res.status = 404;
            return;
        }
        json(res, {{"bundleId", s.bundleId}});
    });
    // Needs this for now_ticks_, which stays valid because Stop() joins the thread before the
    // object goes. Requests within one frame see the same time.
    server_->Get("/api/utcDateTime", [this, json](const httplib::Request&, httplib::Response& res) {
        json(res, {{"utcTime", FormatRoundTripUtc(now_ticks_.load())}});
    });
    int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        engine::Debug::LogError("Game server: no free port on 127.0.0.1");
        server_.reset();
        return false;
    }
    // running() tests port_, so it turns true only after a successful bind.
    port_ = port;
    httplib::Server* srv = server_.get();
    thread_ = std::thread([srv] { srv->listen_after_bind(); });
    // stop() is ignored until the loop runs, so wait for it (briefly) before anyone can stop us.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!srv->is_running() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    if (!srv->is_running()) engine::Debug::LogWarning("Game server: the listening thread is slow to start");
    return true;
}

void GameServer::Stop() {
    // The order matters: stop() ends the listening loop, join() waits for the thread to leave it,
    // and only then can the server that thread uses be destroyed. Each step is guarded, so
    // stopping twice or before a start does nothing.
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

}  // namespace platform
