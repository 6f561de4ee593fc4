#pragma once
// Deep links into the game. An accepted link (the configured host, a path holding "Tillwhistle",
// a query holding "Route") raises fromDeepLinkAction half a second later; the hub answers it with
// the seed shop. One instance for the whole process; a later copy destroys its own object.
// fromDeepLink stays true once a link was handled, so every later farm start opens the shop too.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DeepLinkManager : public engine::Component {
public:
    static constexpr double kOpenDelay = 0.5;
    static DeepLinkManager* Instance() { return instance_.get(); }
    // Raised when an accepted link has been handled.
    static inline engine::Event<> fromDeepLinkAction;
    bool fromDeepLink = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void HandleDeepLink(const std::string& url, bool fromAwake);
    void OpenDeepLink(const std::string& url);
    engine::Routine OpenShop(std::string redirectTo, bool fromAwake);

private:
    static engine::Ref<DeepLinkManager> instance_;
    engine::EventToken linkSub_ = 0;
};
