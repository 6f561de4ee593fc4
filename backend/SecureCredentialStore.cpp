/*
 * Passes each credential operation on to the secure store held by PlayerPrefs. One helper fetches
 * the store and logs its absence, and the methods turn a null store into nullopt or false.
 */
#include "backend/SecureCredentialStore.h"

#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"

namespace {

engine::SecureStore* Store(const std::string& name) {
    engine::SecureStore* s = engine::PlayerPrefs::secure();
    if (!s)
        engine::Debug::LogError("Credential store: no secure store is installed; \"" + name +
                                "\" is not kept");
    return s;
}

}  // namespace

std::optional<engine::Secret> SecureCredentialStore::Get(const std::string& name) const {
    engine::SecureStore* s = Store(name);
    // An unknown name answers nullopt, the same as a missing store.
    if (!s || !s->Has(name)) return std::nullopt;
    return s->Get(name);
}

bool SecureCredentialStore::Set(const std::string& name, const engine::Secret& value) {
    engine::SecureStore* s = Store(name);
    return s && s->Set(name, value);
}

bool SecureCredentialStore::Delete(const std::string& name) {
    engine::SecureStore* s = Store(name);
    return s && s->Delete(name);
}

bool SecureCredentialStore::Wipe() {
    // The text only fills the name's place in the error line.
    engine::SecureStore* s = Store("every credential");
    return s && s->DeleteAll();
}
