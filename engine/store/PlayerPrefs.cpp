/*
 * Routes static preference calls to one pair of stores shared by the whole program. Reads and
 * writes go through store(), which puts a memory store in place when there is none, so calls work
 * before setup. Values written there are not carried over when Use installs another store. The
 * secure store has no such fallback and stays null until installed.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/AppPaths.h"
#include "engine/Debug.h"

namespace engine {

namespace {

struct Installed {
    std::shared_ptr<PreferenceStore> prefs;
    std::shared_ptr<SecureStore> secure;
};

// The local static is built on first call, so it is ready however early a preference is used.
Installed& installed() {
    static Installed i;
    return i;
}

}  // namespace

// Replaces both stores at once: calling this without secure also drops a secure store installed
// earlier.
void PlayerPrefs::Use(std::shared_ptr<PreferenceStore> store, std::shared_ptr<SecureStore> secure) {
    installed().prefs = std::move(store);
    installed().secure = std::move(secure);
}

void PlayerPrefs::OpenDeviceStores() {
    Use(PreferenceStore::Open(AppPaths::dataDir() / "prefs.db"),
        SecureStore::Open(AppPaths::dataDir() / "secure.json"));
}

PlayerPrefs::Batch::Batch() {
    store();  // installs the memory store when there is none
    // Holding its own pointer lets the destructor call End on the same store that got Begin, even
    // if Use swaps the installed one meanwhile.
    store_ = installed().prefs;
    store_->Begin();
}

PlayerPrefs::Batch::~Batch() { store_->End(); }

PreferenceStore& PlayerPrefs::store() {
    auto& p = installed().prefs;
    if (!p) {
        Debug::LogWarning("No preference store installed; preferences are kept in memory for this run");
        p = PreferenceStore::OpenInMemory();
    }
    return *p;
}

SecureStore* PlayerPrefs::secure() {
    return installed().secure.get();
}

int PlayerPrefs::GetInt(std::string_view key, int d) {
    return store().GetInt(key).value_or(d);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return store().GetFloat(key).value_or(d);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    auto v = store().GetString(key);
    return v ? std::move(*v) : std::string(d);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return store().HasKey(key);
}

bool PlayerPrefs::HoldsText(std::string_view key) {
    auto v = store().GetString(key);
    // Stricter than a presence test: a key set to an empty string answers false.
    return v && !v->empty();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    store().DeleteAll();
    if (SecureStore* s = secure()) s->DeleteAll();
}

Secret PlayerPrefs::GetSecret(std::string_view name) {
    SecureStore* s = secure();
    if (!s) {
        Debug::LogErrorf("No secure store installed; \"{}\" cannot be read", name);
        return Secret();
    }
    return s->GetMovingFrom(store(), name);
}

}  // namespace engine
