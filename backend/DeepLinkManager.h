#pragma once
// Deep links into the game. One instance for the whole process; a later copy destroys its own
// object. fromDeepLink stays true once a link was handled.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class DeepLinkManager : public engine::Component {
public:
    static DeepLinkManager* Instance() { return instance_.get(); }
    // Raised when an accepted link has been handled.
    static inline engine::Event<> fromDeepLinkAction;
    bool fromDeepLink = false;

    void Awake() override;

private:
    static engine::Ref<DeepLinkManager> instance_;
};
