#pragma once
// The game's key-value preferences, as game code calls them. Backed by the installed
// PreferenceStore; every Set is committed when it returns, so Save() has nothing left to do.
// Reading a key as another type than it holds answers the default; writing another type
// replaces it. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Secret.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SecureStore.h"

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // "Holds text": the key holds a non-empty string.
    static bool HoldsText(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Wipes every preference and the secure store.
    static void DeleteAll();
    // Every write is already committed; kept for the game code that calls it.
    static void Save() {}

    // Installs the stores (shared so tests and the sign-in service can keep a handle). Without a
    // secure store, DeleteAll wipes the preferences only.
    static void Use(std::shared_ptr<PreferenceStore> store, std::shared_ptr<SecureStore> secure = nullptr);
    // Opens and installs the device stores in AppPaths::dataDir(): "prefs.db" and "secure.json".
    static void OpenDeviceStores();
    // The installed store; a memory store (with a warning) when none was installed.
    static PreferenceStore& store();
    // nullptr when none was installed.
    static SecureStore* secure();
    // The secure value under name, moving a plain copy over first (see SecureStore::GetMovingFrom).
    // Empty (with an error log line) when no secure store is installed.
    static Secret GetSecret(std::string_view name);

    // The writes made while one lives are committed together when the outermost one goes
    // (a payment's balance and the price it paid).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        std::shared_ptr<PreferenceStore> store_;
    };
};

}  // namespace engine
