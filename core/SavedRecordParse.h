#pragma once
// GameSavedDataManager::ParseRecord, kept out of the manager's header so that the JSON reader is
// compiled only where a record is parsed.
#include <string>
#include <utility>

#include "core/GameSavedDataManager.h"
#include "engine/json/Json.h"

template <class R>
bool GameSavedDataManager::ParseRecord(const char* key, const std::string& text, R& out) {
    if (text.empty()) return false;
    R parsed;
    if (engine::Json::Read(text, parsed, key)) {
        out = std::move(parsed);
        return true;
    }
    KeepUnreadable(key, text);
    return false;
}
