#pragma once
// Standard-alphabet Base64 with padding, for binary data kept in the preference store.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // nullopt when the text is not well-formed Base64 (wrong length, a foreign character, padding
    // inside). Empty text decodes to empty bytes.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
