#pragma once
// The platform's protected credential storage bound to the engine's owner-only secure store, the
// one PlayerPrefs has installed (so PlayerPrefs::DeleteAll wipes it with the preferences). Looked
// up on every call, never cached. Without an installed secure store nothing is kept: reads answer
// nothing and writes fail with an error log line; a credential never falls back to the plain
// preference store. Not encrypted at rest on this machine (see engine/store/SecureStore.h).
#include "platform/store/CredentialStore.h"

class SecureCredentialStore final : public platform::CredentialStore {
  public:
    std::optional<engine::Secret> Get(const std::string& name) const override;
    bool Set(const std::string& name, const engine::Secret& value) override;
    bool Delete(const std::string& name) override;
    bool Wipe() override;
};
