/*
 * Checks a link's scheme, percent-encodes it, records it and, when the desktop switch is on,
 * starts xdg-open with it. Open drives the steps in that order, so a refused link is journalled
 * but never encoded or launched. Launched processes are not waited for; their ids are kept and
 * collected without blocking at the next launch or Reset.
 */
#include "platform/services/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/AppPaths.h"
#include "engine/Debug.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kJournal = "urls-journal.jsonl";

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Characters a URL may carry as they are (unreserved and reserved), and '%' of an existing escape.
bool Plain(unsigned char c) {
    if (std::isalnum(c)) return true;
    // With '%' kept, "a%20b" passes through unchanged instead of becoming "a%2520b".
    static const std::string kept = "-._~:/?#[]@!$&'()*+,;=%";
    return kept.find(static_cast<char>(c)) != std::string::npos;
}

}  // namespace

UrlOpener::UrlOpener() : journal_(engine::AppPaths::stateDir() / kJournal) {}

UrlOpener& UrlOpener::Shared() {
    static UrlOpener u;
    return u;
}

void UrlOpener::Reset() {
    UrlOpener& u = Shared();
    // Children still running stay listed, so a later call can collect them.
    u.ReapChildren();
    u.opened_.clear();
    u.journal_.SetPath(engine::AppPaths::stateDir() / kJournal);
}

void UrlOpener::UseDesktopOpener(bool on) {
    Shared().desktop_ = on;
}

bool UrlOpener::Accepted(const std::string& url) {
    if (StartsWithNoCase(url, "https://")) return url.size() > 8;
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

std::string UrlOpener::Encode(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (unsigned char c : url) {
        if (Plain(c)) {
            out += static_cast<char>(c);
        } else {
            // The high half of the byte comes first: a space (0x20) gives "%20", and the byte 0xC3
            // gives "%C3".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool UrlOpener::Open(const std::string& url) {
    journal_.SetPath(engine::AppPaths::stateDir() / kJournal);
    if (!Accepted(url)) {
        journal_.Append({{"call", "Open"}, {"url", url}, {"answer", "refused"}});
        engine::Debug::LogWarning("Only https: and mailto: links are opened; refused: " + url);
        return false;
    }
    const std::string encoded = Encode(url);
    opened_.push_back(encoded);
    journal_.Append({{"call", "Open"}, {"url", url}, {"opened", encoded}, {"desktop", desktop_}});
    // A failed start is only logged; Open still returns true, as the link was accepted and
    // journalled.
    if (desktop_) Launch(encoded);
    return true;
}

void UrlOpener::Launch(const std::string& url) {
    ReapChildren();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener's own chatter would draw over the game's screen.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    // posix_spawnp takes an array of char* closed by a null, hence the local string for the
    // program name and the cast.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        engine::Debug::LogWarning("The desktop opener (xdg-open) could not be started; the link was not opened");
        return;
    }
    children_.push_back(pid);
}

void UrlOpener::ReapChildren() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        // With WNOHANG, 0 means still running and keeps the entry; the pid (now collected) or -1
        // (an error, such as no such child) drops it.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace platform
