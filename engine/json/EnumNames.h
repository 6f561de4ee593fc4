#pragma once
// The names of an enumeration's values, for JSON: values are written as integers, but a
// dictionary keyed by the enumeration uses the names, and parsing accepts a name or a number.
// Give an enumeration its table with a function found next to it (argument lookup):
//
//   inline const engine::EnumNames<mapArea>& JsonEnumNames(mapArea) {
//       static const engine::EnumNames<mapArea> names{{mapArea::sellingArea1, "sellingArea1"},
//                                                     {mapArea::hadi, "hadi"}};
//       return names;
//   }
//
// or, for an enumeration numbered from 0 in order, EnumNames<CropStages>::FromZero({"seed", ...}).
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
class EnumNames {
public:
    EnumNames(std::initializer_list<std::pair<E, std::string_view>> entries) {
        for (const auto& [value, name] : entries) entries_.push_back({value, std::string(name)});
    }

    // For an enumeration numbered 0, 1, 2, ... in declaration order: the names in that order.
    static EnumNames FromZero(std::initializer_list<std::string_view> names) {
        EnumNames out({});
        int i = 0;
        for (std::string_view name : names) out.entries_.push_back({static_cast<E>(i++), std::string(name)});
        return out;
    }

    std::optional<std::string_view> Name(E value) const {
        for (const auto& e : entries_)
            if (e.value == value) return std::string_view(e.name);
        return std::nullopt;
    }

    // The exact name first, then the name ignoring case.
    std::optional<E> Parse(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return e.value;
        for (const auto& e : entries_)
            if (std::equal(e.name.begin(), e.name.end(), name.begin(), name.end(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                }))
                return e.value;
        return std::nullopt;
    }

private:
    struct Entry {
        E value;
        std::string name;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
