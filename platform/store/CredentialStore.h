#pragma once
// Protected storage for sign-in credentials ("AuthTicket", "UserPassword", and the custom ids),
// by name. Values are Secrets and never logged. Wiping all preferences wipes this store too.
// At integration this is bound to the engine's owner-only secure store (engine/store/SecureStore),
// which is not encrypted at rest on this machine; tests use MemoryCredentialStore.
#include <optional>
#include <string>

#include "engine/Secret.h"

namespace platform {

class CredentialStore {
  public:
    virtual ~CredentialStore() = default;
    // nullopt when nothing is stored under name.
    virtual std::optional<engine::Secret> Get(const std::string& name) const = 0;
    // False (with a log line) when the value could not be kept.
    virtual bool Set(const std::string& name, const engine::Secret& value) = 0;
    virtual bool Delete(const std::string& name) = 0;
    virtual bool Wipe() = 0;
};

}  // namespace platform
