#pragma once
// A linear look at a JSON text before it is parsed. Texts from outside (the device store, the
// backend, cached data sets, server answers) are refused when nested deeper or holding larger
// objects than any the game writes: the parser copies nested members recursively, and objects that
// keep their member order find each key by a linear search.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json_shape {

inline constexpr size_t kMaxDepth = 128;
inline constexpr size_t kMaxObjectMembers = 20000;

// Empty when the text is within the limits, else what is wrong ("nested deeper than 128 levels").
// Says nothing about whether the text is valid JSON.
std::string Check(std::string_view text);

// `nlohmann::json::parse(text, nullptr, false)` for a text from outside: discarded, with an error
// line naming `what`, when the text is refused or does not parse.
nlohmann::json ParseOutside(std::string_view text, std::string_view what);

}  // namespace engine::json_shape
