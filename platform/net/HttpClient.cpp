/*
 * Performs GET requests and passes each outcome to world_.Post instead of calling back inside
 * Get(). Refused requests and those served by transport_ need no thread; every other request gets
 * a Job and a thread that runs curl. The job list is guarded by mutex_: FrameStart() joins and
 * removes finished jobs, and the destructor aborts and joins the rest.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <cctype>

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "platform/Reachability.h"

namespace platform {
namespace {

// Shared by all clients, so curl's global setup runs once per process.
std::once_flag g_curl_once;

// What the curl callbacks need for one request. It lives on the worker's stack, and abort points
// into the Job.
struct Transfer {
    std::string body;
    size_t cap = 0;
    bool overflow = false;
    const std::atomic<bool>* abort = nullptr;
};

// Returning less than n makes curl stop with a write error, and overflow records the real cause.
// With cap 10 and 8 bytes held, a chunk of 2 fits but a chunk of 3 is refused whole.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->cap) {
        t->overflow = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

// A nonzero result makes curl abandon the transfer, which keeps the destructor from waiting for
// the full timeout.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

// Scheme and host of an absolute http(s) URL; false when it is not one.
bool SplitUrl(const std::string& url, std::string& scheme, std::string& host) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    scheme = url.substr(0, colon);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t start = colon + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Otherwise "localhost:x@other" would be cut at the colon and pass as loopback, while curl
    // would connect to other.
    if (authority.find('@') != std::string::npos) return false;  // no credentials in URLs
    // An IPv6 host contains colons, so it is cut at the bracket instead: "[::1]:8080" gives
    // "[::1]", and "LocalHost:8080" gives "localhost".
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    for (auto& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !host.empty() && (scheme == "http" || scheme == "https");
}

}  // namespace

HttpClient::HttpClient(engine::World& world)
    : world_(world), journal_(engine::AppPaths::stateDir() / "http-journal.jsonl") {
    std::call_once(g_curl_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() {
    std::list<std::shared_ptr<Job>> jobs;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs.swap(jobs_);
    }
    // Every job is told to abort before the first join, so they wind down together. The workers
    // hold raw pointers to the job, journal and world, so all must end here. A request that sees
    // the flag never calls back.
    for (auto& j : jobs) j->abort = true;
    for (auto& j : jobs)
        if (j->thread.joinable()) j->thread.join();
}

// Compares exactly, so the host must already be lower case, as SplitUrl() leaves it.
bool HttpClient::IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "[::1]" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string HttpClient::EncodePathSegment(std::string_view segment) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes above 127 index the hex table correctly. "/" is 0x2F: 2 and 15 give
    // "%2F".
    for (unsigned char c : segment) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

size_t HttpClient::inFlight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    // Finished jobs stay listed until the next FrameStart(), so they are left out here.
    for (auto& j : jobs_)
        if (!j->finished) ++n;
    return n;
}

void HttpClient::FrameStart() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->finished) {
            // finished is the worker's last write, so this join hardly waits.
            if ((*it)->thread.joinable()) (*it)->thread.join();
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::Fail(std::function<void(const HttpResponse&)> done, std::string error) {
    journal_.Append({{"op", "GET"}, {"ok", false}, {"error", error}});
    HttpResponse r;
    r.error = std::move(error);
    world_.Post([done = std::move(done), r = std::move(r)] {
        if (done) done(r);
    });
}

void HttpClient::Get(const std::string& url, std::function<void(const HttpResponse&)> done) {
    Get(url, std::move(done), maxBodyBytes);
}

void HttpClient::Get(const std::string& url, std::function<void(const HttpResponse&)> done, size_t maxBytes) {
    std::string scheme, host;
    if (!SplitUrl(url, scheme, host)) return Fail(std::move(done), "Malformed URL");
    if (scheme == "http" && !IsLoopbackHost(host))
        return Fail(std::move(done), "Insecure connection not allowed");
    if (Reachability::offline()) return Fail(std::move(done), "Cannot connect to destination host");
    if (transport_) {
        HttpResponse r = transport_(url);
        // Holds transport_ to the same limit as a real transfer, with the same error text.
        if (r.ok && r.body.size() > maxBytes) {
            r.ok = false;
            r.body.clear();
            r.error = "Answer too large";
        }
        journal_.Append({{"op", "GET"}, {"host", host}, {"status", r.status}, {"ok", r.ok}, {"error", r.error}});
        world_.Post([done = std::move(done), r = std::move(r)] {
            if (done) done(r);
        });
        return;
    }

    // The list keeps the job alive while the worker uses its raw pointer, since a job is erased
    // only after its thread is joined.
    auto job = std::make_shared<Job>();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(job);
    }
    long timeoutMs = static_cast<long>(timeoutSeconds * 1000.0);
    size_t cap = maxBytes;
    engine::World* world = &world_;
    Journal* journal = &journal_;
    Job* raw = job.get();
    job->thread =
        std::thread([raw, url, host, timeoutMs, cap, world, journal, done = std::move(done)]() mutable {
            HttpResponse r;
            Transfer t;
            t.cap = cap;
            t.abort = &raw->abort;
            CURL* curl = curl_easy_init();
            if (!curl) {
                r.error = "Cannot start the request";
            } else {
                char errbuf[CURL_ERROR_SIZE] = {0};
                curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
                curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
                // Keeps curl from using signals for timeouts, which does not work with several
                // threads.
                curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
                curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
                // Only the original URL passed the scheme and host checks, so redirects are not
                // followed: a 302 is reported as ok with status 302.
                curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
                curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
                curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
                curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
                curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
                curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
                curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
                // Progress callbacks are off by default; without this OnProgress() would never see
                // the abort flag.
                curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
                curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
                CURLcode rc = curl_easy_perform(curl);
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
                // Curl counts an error status as a completed transfer, so it is turned into a
                // failure here: 404 gives "HTTP/1.1 404", with the body kept.
                if (rc == CURLE_OK && r.status >= 400) {
                    r.error = "HTTP/1.1 " + std::to_string(r.status);
                } else if (rc != CURLE_OK) {
                    // Overflow comes first because curl would report just a write error. errbuf
                    // has more detail than the generic text but can be empty.
                    r.error = t.overflow
                                  ? std::string("Answer too large")
                                  : (errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc)));
                } else {
                    r.ok = true;
                }
                r.body = std::move(t.body);
                curl_easy_cleanup(curl);
            }
            bool aborted = raw->abort.load();
            if (!aborted) {
                journal->Append(
                    {{"op", "GET"}, {"host", host}, {"status", r.status}, {"ok", r.ok}, {"error", r.error}});
                world->Post([done = std::move(done), r = std::move(r)] {
                    if (done) done(r);
                });
            }
            // Must come last: from here on FrameStart() may join the thread and drop the job.
            raw->finished = true;
        });
}

}  // namespace platform
