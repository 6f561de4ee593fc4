/*
 * Splits URLs into parts and passes on deep links: the launch URL is stored for reading at any
 * time, while an activated link is journalled and posted to the current world, which raises the
 * event later. Both paths point the journal at the current state folder before writing.
 */
#include "platform/services/DeepLinks.h"

#include <cctype>

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {

ParsedUrl ParsedUrl::Parse(const std::string& url) {
    ParsedUrl u;
    const size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return u;
    u.scheme = url.substr(0, colon);
    // A failed parse may already have filled scheme, so callers must test ok before using any
    // part.
    for (char c : u.scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return u;
    std::string rest = url.substr(colon + 3);
    const size_t fragment = rest.find('#');
    // The fragment goes first, so a '/' or '?' inside it cannot be taken for the path or query.
    if (fragment != std::string::npos) rest.resize(fragment);
    const size_t authorityEnd = rest.find_first_of("/?");
    std::string authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string::npos ? "" : rest.substr(authorityEnd);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    if (const size_t port = authority.find(':'); port != std::string::npos) authority.resize(port);
    if (authority.empty()) return u;
    for (char& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    u.host = authority;
    const size_t q = rest.find('?');
    u.absolutePath = rest.substr(0, q);
    if (u.absolutePath.empty()) u.absolutePath = "/";
    if (q != std::string::npos) u.query = rest.substr(q);
    u.ok = true;
    return u;
}

DeepLinks::DeepLinks() : journal_(engine::AppPaths::stateDir() / "deeplinks-journal.jsonl") {}

DeepLinks& DeepLinks::Shared() {
    static DeepLinks d;
    return d;
}

void DeepLinks::SetLaunchUrl(std::string url) {
    DeepLinks& d = Shared();
    d.launchUrl_ = std::move(url);
    d.journal_.SetPath(engine::AppPaths::stateDir() / "deeplinks-journal.jsonl");
    if (!d.launchUrl_.empty()) d.journal_.Append({{"event", "launch"}, {"url", d.launchUrl_}});
}

void DeepLinks::Activate(const std::string& url) {
    engine::World* w = engine::World::current();
    // Checked before journalling, so a dropped link leaves no "activated" line.
    if (!w) {
        engine::Debug::LogError("Deep links: no world to deliver the link in; dropped");
        return;
    }
    journal_.SetPath(engine::AppPaths::stateDir() / "deeplinks-journal.jsonl");
    journal_.Append({{"event", "activated"}, {"url", url}});
    // The URL is captured by copy, since the caller's string may be gone when the event is raised.
    w->Post([this, url] { DeepLinkActivated.Raise(url); });
}

}  // namespace platform
