/*
 * Tests the settings before the social client, and the first one lacking logs its own warning and
 * ends the call; an empty token or an empty application id is enough to stop it.
 */
#include "backend/AddTestUser.h"

#include "backend/BackendFacilities.h"
#include "core/NotBuiltYet.h"
#include "engine/Debug.h"
#include "platform/identity/SocialSdk.h"

bool AddTestUser::AddUser() {
    if (applicationAccessToken.empty() || applicationId.empty()) {
        engine::Debug::LogWarning("AddTestUser: the test-user tool is not configured; nothing sent");
        return false;
    }
    if (!BackendFacilities::social().IsInitialized()) {
        engine::Debug::LogWarning("AddTestUser: the social client is not initialised; nothing sent");
        return false;
    }
    NotBuiltYet("AddTestUser: the request to " + applicationId + "/accounts/test-users");
    return false;
}
