#pragma once
// HTTP GET for the game: each request runs on a worker thread (libcurl) and is answered exactly
// once on the main thread through World::Post. A failure is a connection error, an HTTP error
// status (400 and up) or the time-out. Plain HTTP is allowed to loopback hosts only; every other
// host needs HTTPS with certificate and host checks on. Redirects are not followed.
// A world facility (World::System<HttpClient>()): destroyed with its world, it aborts the requests
// in flight and waits for their threads; their callbacks never run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/EngineSystem.h"
#include "platform/Journal.h"

namespace engine {
class World;
}

namespace platform {

struct HttpResponse {
    bool ok = false;
    long status = 0;    // 0 when no answer came
    std::string body;   // the answer's body, also for error statuses
    std::string error;  // empty on success
};

class HttpClient final : public engine::EngineSystem {
  public:
    explicit HttpClient(engine::World& world);
    ~HttpClient() override;

    // Seconds for the whole request.
    double timeoutSeconds = 10.0;
    // Longer bodies fail the request.
    size_t maxBodyBytes = 8u << 20;

    void Get(const std::string& url, std::function<void(const HttpResponse&)> done);
    // The same with its own cap on the body (image downloads keep theirs smaller).
    void Get(const std::string& url, std::function<void(const HttpResponse&)> done, size_t maxBytes);

    // Answers requests in place of the network (tests, offline tools): called on the main thread
    // after the address checks; the answer comes one frame later, the body cap applied. Empty:
    // the network again.
    using Transport = std::function<HttpResponse(const std::string& url)>;
    void UseTransport(Transport transport) { transport_ = std::move(transport); }
    size_t inFlight() const;

    // Percent-encodes everything but unreserved characters (RFC 3986), for one path segment.
    static std::string EncodePathSegment(std::string_view segment);
    // True for "localhost", 127.0.0.0/8 and "[::1]" / "::1".
    static bool IsLoopbackHost(std::string_view host);

    void FrameStart() override;  // joins finished workers

  private:
    struct Job {
        std::atomic<bool> abort{false};
        std::atomic<bool> finished{false};
        std::thread thread;
    };
    void Fail(std::function<void(const HttpResponse&)> done, std::string error);

    engine::World& world_;
    Transport transport_;
    mutable std::mutex mutex_;
    std::list<std::shared_ptr<Job>> jobs_;
    Journal journal_;
};

}  // namespace platform
