/*
 * Works out the game server's base URL and runs each fetch as a coroutine: the Fetch methods build
 * the address, Request sends it, waits, and hands the result to the callback. The base is resolved
 * anew for each fetch, so a changed setting applies from the next one.
 */
#include "core/GameDataApi.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/net/GameServer.h"
#include "platform/net/HttpClient.h"

engine::Ref<GameDataApi> GameDataApi::instance;

namespace {
std::string& BaseUrlSetting() {
    static std::string url;
    return url;
}

std::string ResolvedBase() {
    if (!BaseUrlSetting().empty()) return BaseUrlSetting();
    engine::World* w = engine::World::current();
    if (!w) return {};
    auto& server = w->System<platform::GameServer>();
    // The embedded server starts only when no base URL is set and a world exists.
    if (!server.running()) server.Start();
    return server.baseUrl();
}
}  // namespace

GameDataApi* GameDataApi::Instance() {
    // Once the stored component is destroyed this test fails, and the call searches the scenes
    // again before creating a new object.
    if (GameDataApi* live = instance.get()) return live;
    engine::World* w = engine::World::current();
    if (!w) return nullptr;
    GameDataApi* found = w->FindObjectOfType<GameDataApi>();
    if (!found) found = w->CreateGameObject("GameDataApi_Singleton")->AddComponent<GameDataApi>();
    instance = found;
    return found;
}

void GameDataApi::SetServerBaseUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    // Trailing slashes are gone by now because the API paths begin with one: "base/" would
    // otherwise give "base//api/game/".
    BaseUrlSetting() = std::move(url);
}

const std::string& GameDataApi::serverBaseUrl() {
    return BaseUrlSetting();
}
std::string GameDataApi::resolvedBaseUrl() {
    return ResolvedBase();
}
std::string GameDataApi::versionApiUrl() {
    return ResolvedBase() + "/api/latestVersion/";
}
std::string GameDataApi::apiUrl() {
    return ResolvedBase() + "/api/game/";
}

void GameDataApi::FetchGameVersion(const std::string& bundleId, OnData onDataReceived) {
    StartRoutine(Request(versionApiUrl() + platform::HttpClient::EncodePathSegment(bundleId),
                         std::move(onDataReceived)));
}

void GameDataApi::FetchGameData(const std::string& bundleId, OnData onDataReceived) {
    StartRoutine(
        Request(apiUrl() + platform::HttpClient::EncodePathSegment(bundleId), std::move(onDataReceived)));
}

// Takes its parameters by value so that the coroutine frame owns them; references could dangle
// once the Fetch method has returned.
engine::Routine GameDataApi::Request(std::string url, OnData onDataReceived) {
    // Shared with the HTTP callback, so an answer that arrives after this routine was destroyed
    // still writes to live memory.
    auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    engine::World::current()->System<platform::HttpClient>().Get(
        url, [answer](const platform::HttpResponse& r) { *answer = r; });
    // The predicate holds a plain pointer: the frame's shared_ptr keeps the answer alive.
    const std::optional<platform::HttpResponse>* ready = answer.get();
    co_await engine::WaitUntil([ready] { return ready->has_value(); });
    // The double dereference is valid here because the wait ends only once the optional holds a
    // response.
    const platform::HttpResponse& r = **answer;
    if (r.ok) {
        if (onDataReceived) onDataReceived(r.body);
    } else {
        engine::Debug::LogError("Error while fetching game data: " + r.error);
        if (onDataReceived) onDataReceived(std::nullopt);
    }
}
