#pragma once
// Reading the remote balance tables: members matched by name, a member that is missing or of the
// wrong type keeps the record's constructor value (a wrong type with a log line naming the member),
// unknown members are ignored. Text that is empty or not JSON is reported once, naming the table,
// and gives nothing.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/BalanceJsonFwd.h"

namespace balance_json {

// The parsed text, or nothing (with a log line naming where) when it is empty or not JSON.
std::optional<Json> Parse(const std::string& text, const std::string& where);

// The log line of a member whose value has the wrong type for its field.
void WrongType(const char* name, const Json& value);

// Copies member name of object into field when it is there with a fitting type.
template <class T>
void Get(const Json& object, const char* name, T& field) {
    if (!object.is_object()) return;
    auto it = object.find(name);
    if (it == object.end()) return;
    const Json& v = *it;
    bool read = false;
    if constexpr (std::is_same_v<T, bool>) {
        if ((read = v.is_boolean())) field = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if ((read = v.is_number_integer())) field = static_cast<T>(v.get<int>());
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_integer()) {
            field = v.get<T>();
            read = true;
        } else if (v.is_number_float()) {
            field = static_cast<T>(v.get<double>());
            read = true;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if ((read = v.is_number())) field = v.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if ((read = v.is_string())) field = v.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "no balance reader for this member type");
    }
    if (!read) WrongType(name, v);
}

// Reads an array of records (each read with read(json, record)); anything else gives an empty list.
template <class R, class F>
std::vector<R> List(const Json& array, F&& read) {
    std::vector<R> out;
    if (!array.is_array()) return out;
    for (const Json& e : array) {
        R r{};
        read(e, r);
        out.push_back(r);
    }
    return out;
}

// The list under member name of object (empty when missing or not a list).
template <class R, class F>
std::vector<R> ListMember(const Json& object, const char* name, F&& read) {
    if (!object.is_object() || !object.contains(name)) return {};
    return List<R>(object[name], read);
}

}  // namespace balance_json
