/*
 * Keeps credentials in a map for the object's life; a second Set under one name replaces the
 * first.
 */
#include "platform/store/MemoryCredentialStore.h"

namespace platform {

std::optional<engine::Secret> MemoryCredentialStore::Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::Set(const std::string& name, const engine::Secret& value) {
    values_[name] = value;
    return true;
}

bool MemoryCredentialStore::Delete(const std::string& name) {
    // Erasing an absent name does nothing and still counts as success.
    values_.erase(name);
    return true;
}

bool MemoryCredentialStore::Wipe() {
    values_.clear();
    return true;
}

}  // namespace platform
