/*
 * Turns an incoming link into a flag and an event. Start first handles the link the application
 * was opened with, then subscribes to later ones, and both kinds pass the same checks. The flag is
 * set before the event is raised, so code that subscribes too late can still read it.
 */
#include "backend/DeepLinkManager.h"

#include "core/LaunchSettings.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/services/DeepLinks.h"

engine::Ref<DeepLinkManager> DeepLinkManager::instance_;

void DeepLinkManager::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void DeepLinkManager::Start() {
    // A rejected copy must not subscribe, or a link could be handled twice.
    if (instance_.get() != this) return;
    platform::DeepLinks& links = platform::DeepLinks::Shared();
    if (!links.absoluteURL().empty()) HandleDeepLink(links.absoluteURL(), true);
    linkSub_ = links.DeepLinkActivated.Add(this, [this](const std::string& url) { OpenDeepLink(url); });
}

void DeepLinkManager::OnDestroy() {
    if (linkSub_) platform::DeepLinks::Shared().DeepLinkActivated.Remove(linkSub_);
    linkSub_ = 0;
}

void DeepLinkManager::HandleDeepLink(const std::string& url, bool fromAwake) {
    if (url.empty()) return;
    const platform::ParsedUrl u = platform::ParsedUrl::Parse(url);
    if (!u.ok || u.host != LaunchSettings::Current().deepLinkHost) return;
    if (u.absolutePath.find("Tillwhistle") == std::string::npos) return;
    if (u.query.find("Route") == std::string::npos) return;
    // Cuts the query at "&" and "?" and starts a routine for each part that begins with "Route".
    // For "a=1&Route=shop" the parts are "a=1" and "Route=shop", and the route is what follows the
    // first five characters, "=shop".
    size_t begin = 0;
    while (begin <= u.query.size()) {
        const size_t end = u.query.find_first_of("&?", begin);
        const std::string part = u.query.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.rfind("Route", 0) == 0) {
            std::string route = part.substr(5);
            engine::Debug::Log("Route : " + route);
            StartRoutine(OpenShop(std::move(route), fromAwake));
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
}

void DeepLinkManager::OpenDeepLink(const std::string& url) {
    HandleDeepLink(url, false);
}

engine::Routine DeepLinkManager::OpenShop(std::string, bool) {
    co_await engine::WaitSeconds(kOpenDelay);
    fromDeepLink = true;
    if (fromDeepLinkAction.HasSubscribers()) fromDeepLinkAction.Raise();
}
