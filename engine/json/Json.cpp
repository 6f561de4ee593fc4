/*
 * Wraps the parser and serializer of nlohmann::json so that the library's own exceptions become
 * log lines and a fallback result instead of reaching callers.
 */
#include "engine/json/Json.h"

#include "engine/json/JsonShape.h"

namespace engine {

std::optional<OrderedJson> Json::Parse(std::string_view text, std::string_view what) {
    const std::string_view name = what.empty() ? "text" : what;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        Debug::LogErrorf("JSON {} is empty; using defaults", name);
        return std::nullopt;
    }
    // Runs before the parser; an empty answer from Check lets the text through, and anything else
    // goes into the log line.
    if (const std::string wrong = json_shape::Check(text); !wrong.empty()) {
        Debug::LogErrorf("JSON {} is refused ({} bytes: {}); using defaults", name, text.size(), wrong);
        return std::nullopt;
    }
    try {
        return OrderedJson::parse(text);
    } catch (const OrderedJson::exception& e) {
        Debug::LogErrorf("JSON {} is unreadable ({} bytes: {}); using defaults", name, text.size(), e.what());
        return std::nullopt;
    }
}

std::string Json::Dump(const OrderedJson& value) {
    try {
        // dump throws on bytes that are not UTF-8 under its default strict handler; the retry
        // keeps the same compact layout.
        return value.dump();
    } catch (const OrderedJson::exception&) {
        Debug::LogWarning("JSON text holds bytes that are not UTF-8; written with replacement characters");
        return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
}

}  // namespace engine
