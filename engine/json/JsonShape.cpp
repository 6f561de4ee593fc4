/*
 * Walks a JSON text once, byte by byte, keeping a stack of open brackets, and stops at the first
 * limit it finds broken. ParseOutside runs Check first and hands the text to the parser only on an
 * empty answer. A refusal and a parse failure both come back as a discarded value, not an
 * exception.
 */
#include "engine/json/JsonShape.h"

#include <fmt/format.h>

#include "engine/Debug.h"

#include <vector>

namespace engine::json_shape {

std::string Check(std::string_view text) {
    // One entry a container: its member count when it is an object, npos for an array.
    constexpr size_t kArray = static_cast<size_t>(-1);
    std::vector<size_t> open;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (open.size() >= kMaxDepth) return fmt::format("nested deeper than {} levels", kMaxDepth);
                open.push_back(c == '{' ? 0 : kArray);
                break;
            case '}':
            case ']':
                if (!open.empty()) open.pop_back();
                break;
            case ':':
                // Each colon outside a string is one member of the innermost open object:
                // {"a":[1,{"b":2}],"c":3} counts two for the outer object and one for the inner.
                if (!open.empty() && open.back() != kArray && ++open.back() > kMaxObjectMembers)
                    return fmt::format("an object with more than {} members", kMaxObjectMembers);
                break;
            default: break;
        }
    }
    return {};
}

nlohmann::json ParseOutside(std::string_view text, std::string_view what) {
    if (const std::string wrong = Check(text); !wrong.empty()) {
        Debug::LogErrorf("JSON {} is refused ({} bytes: {})", what, text.size(), wrong);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace engine::json_shape
