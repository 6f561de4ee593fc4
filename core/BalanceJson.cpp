/*
 * Turns balance text into a JSON document or nothing, logging the reason. Empty text is caught
 * first so that it is reported as missing rather than as invalid JSON; a wrongly typed member only
 * warns, since the rest of its record stays usable.
 */
#include "core/BalanceJson.h"

#include "engine/Debug.h"
#include "engine/json/JsonShape.h"

namespace balance_json {

std::optional<Json> Parse(const std::string& text, const std::string& where) {
    if (text.empty()) {
        engine::Debug::LogError("Balance data " + where + " is missing; its table stays empty");
        return std::nullopt;
    }
    Json doc = engine::json_shape::ParseOutside(text, where);
    if (doc.is_discarded()) {
        engine::Debug::LogError("Balance data " + where + " is not valid JSON; its table stays empty");
        return std::nullopt;
    }
    return doc;
}

void WrongType(const char* name, const Json& value) {
    engine::Debug::LogWarning(std::string("Balance data: member \"") + name + "\" is " + value.type_name() +
                              ", not of its type; its default is kept");
}

}  // namespace balance_json
