#pragma once
// The one description of a record's JSON members, used for both writing and reading. A record
// lists its members once, in declaration order (the order they are written in):
//
//   struct AreaData {
//       int lockStatus = 0;
//       int pricepaid = 0;
//       void Fields(engine::JsonFields& f) { f("lockStatus", lockStatus)("pricepaid", pricepaid); }
//   };
//
// Writing visits the members and appends them; reading visits them and sets those the text has:
// a missing member keeps its default, a member the record does not list is ignored, and a member
// of the wrong type keeps its default with a log line. Member types: bool, integers (a fraction
// is truncated), float/double, std::string (null reads as ""), std::optional<T> (null when
// empty), DateTime (round-trip text), enumerations (see EnumNames.h), nested records,
// std::vector, std::map keyed by text, integers or enumerations, and std::unique_ptr /
// std::shared_ptr of polymorphic records (see JsonTypeTable.h).
//
// Include "engine/json/Json.h" where a Fields body is compiled; this header alone is enough to
// declare one.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

namespace json_detail {
struct ReadContext;
struct Access;
}  // namespace json_detail

class JsonFields {
public:
    // Writes or reads one member; returns *this so members chain.
    template <class T>
    JsonFields& operator()(std::string_view name, T& member);
    bool reading() const { return in_ != nullptr; }

private:
    friend struct json_detail::Access;
    explicit JsonFields(nlohmann::ordered_json* out) : out_(out) {}
    JsonFields(const nlohmann::ordered_json* in, json_detail::ReadContext* ctx) : in_(in), ctx_(ctx) {}

    nlohmann::ordered_json* out_ = nullptr;
    const nlohmann::ordered_json* in_ = nullptr;
    json_detail::ReadContext* ctx_ = nullptr;
};

}  // namespace engine
