#pragma once
// A save manager on a fresh in-memory device store, and reading back what the store holds.
#include <functional>
#include <string>

#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

namespace core_test {

using engine::OrderedJson;

// The value name of an enumeration, or its number outside the names.
template <class E>
std::string Name(E e) {
    const auto n = JsonEnumNames(e).Name(e);
    return n ? std::string(*n) : std::to_string(static_cast<int>(e));
}

class AccessorsTest : public CoreTestWorld {
  protected:
    using M = GameSavedDataManager;
    M* m = nullptr;

    void SetUp() override {
        CoreTestWorld::SetUp();
        m = w().CreateGameObject("SaveManager")->AddComponent<M>();
    }
    GameSaveData& d() { return m->data(); }

    // The stored JSON of a preference key; null when the key holds no text.
    static OrderedJson Stored(const std::string& key) {
        const std::string text = engine::PlayerPrefs::GetString(key, "");
        if (text.empty()) return nullptr;
        return OrderedJson::parse(text);
    }
    // A field of a stored record by JSON pointer; null when absent.
    static OrderedJson StoredAt(const std::string& key, const std::string& pointer) {
        const OrderedJson j = Stored(key);
        const OrderedJson::json_pointer p(pointer);
        if (!j.is_object() || !j.contains(p)) return nullptr;
        return j.at(p);
    }
    static std::string Text(const std::string& key) { return engine::PlayerPrefs::GetString(key, ""); }
    // The game clock's now as a record stores it.
    static OrderedJson NowStamp() { return engine::Json::ToValue(TimeDifferenceManager::UtcNow()); }
    // Moves the device clock on, so that a stamp written from here is new.
    void NextMinute() { w().simulatedClock()->Jump(60); }
    // Restarts the game on the stored device records.
    void Restart() {
        d().Reset();
        m->LoadDeviceRecords();
    }

  private:
};

}  // namespace core_test
