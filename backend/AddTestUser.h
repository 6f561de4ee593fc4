#pragma once
// Developer tool: creates a test user of the social network used for account linking. Nothing in
// the game calls it and no control binds it. Its tokens are developer settings, empty in the
// shipped game and never logged; without them it sends nothing.
#include <string>

#include "engine/Component.h"
#include "engine/Secret.h"

class AddTestUser : public engine::Component {
  public:
    std::string applicationId;
    engine::Secret applicationAccessToken;  // developer setting
    engine::Secret userAccessToken;         // developer setting, not used

    // False when nothing was sent (not configured, or the social client not initialised).
    bool AddUser();
};
