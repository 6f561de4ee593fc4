#pragma once
// A CredentialStore that lives in memory only (tests, and runs without a data folder).
#include <map>

#include "platform/store/CredentialStore.h"

namespace platform {

class MemoryCredentialStore final : public CredentialStore {
  public:
    std::optional<engine::Secret> Get(const std::string& name) const override;
    bool Set(const std::string& name, const engine::Secret& value) override;
    bool Delete(const std::string& name) override;
    bool Wipe() override;
    size_t size() const { return values_.size(); }

  private:
    std::map<std::string, engine::Secret> values_;
};

}  // namespace platform
