#pragma once
// Value names of the game's enumerations, for saved dictionaries keyed by an enumeration (the
// key is written as the value's name) and for parsing either a name or a number.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Specialised next to each enumeration: `names` lists the value names by value, from 0.
template <class E>
struct EnumNames;

template <class E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::names.size();
}

// The value's name; the decimal number for a value outside the list.
template <class E>
std::string EnumToName(E value) {
    const auto i = static_cast<std::size_t>(value);
    if (i < EnumNames<E>::names.size()) return std::string(EnumNames<E>::names[i]);
    return std::to_string(static_cast<long long>(value));
}

// Accepts a value name or a decimal number within the list; nothing otherwise.
template <class E>
std::optional<E> EnumFromName(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) return static_cast<E>(i);
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t pos = 0;
    bool negative = text[0] == '-';
    if (negative) pos = 1;
    if (pos >= text.size()) return std::nullopt;
    long long v = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return std::nullopt;
        v = v * 10 + (text[pos] - '0');
    }
    if (negative || v >= static_cast<long long>(names.size())) return std::nullopt;
    return static_cast<E>(v);
}
