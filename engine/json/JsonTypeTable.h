#pragma once
// The subclasses a polymorphic JSON list may hold. Each element is written with "$type" as its
// first member, "ClassName, brimvale"; reading matches the class name alone (module and any
// namespace prefix ignored), and an element of an unknown type is skipped with a log line, as is
// one without "$type" unless the table names a class for untagged elements (ReadUntaggedAs).
// Give a base class its table with a function found next to it (argument lookup):
//
//   inline const engine::JsonTypeTable<Booster>& JsonTypes(Booster*) {
//       static const auto table = engine::JsonTypeTable<Booster>()
//                                     .Add<CropBooster>("CropBooster")
//                                     .Add<XpBooster>("XpBooster");
//       return table;
//   }
//
// The base's Fields must be virtual so each subclass writes and reads its own members.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

template <class Base>
class JsonTypeTable {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Base>()> make;
    };

    template <class Derived>
    JsonTypeTable& Add(std::string name) {
        entries_.push_back({std::move(name), std::type_index(typeid(Derived)),
                            [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); }});
        return *this;
    }

    // Elements without "$type" are read as the class listed under name (added before), instead
    // of being skipped, and that class is written without one: for lists first saved before they
    // carried a type, whose old entries stay as they were.
    JsonTypeTable& ReadUntaggedAs(const std::string& name) {
        untagged_ = name;
        return *this;
    }
    const Entry* Untagged() const {
        if (untagged_.empty()) return nullptr;
        for (const auto& e : entries_)
            if (e.name == untagged_) return &e;
        return nullptr;
    }

    const Entry* ByType(const std::type_info& type) const {
        for (const auto& e : entries_)
            if (e.type == std::type_index(type)) return &e;
        return nullptr;
    }

    // The class name before the comma; the module after it is ignored. A full name
    // ("Some.Namespace.Mission") matches exactly first, then by its last segment alone.
    const Entry* ByTypeText(std::string_view text) const {
        std::string_view name = text.substr(0, text.find(','));
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        for (const auto& e : entries_)
            if (LastSegment(e.name) == LastSegment(name)) return &e;
        return nullptr;
    }

private:
    static std::string_view LastSegment(std::string_view name) {
        auto dot = name.rfind('.');
        return dot == std::string_view::npos ? name : name.substr(dot + 1);
    }
    std::vector<Entry> entries_;
    std::string untagged_;
};

}  // namespace engine
