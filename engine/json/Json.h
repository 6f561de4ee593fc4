/*
 * Converts C++ values to and from ordered JSON, choosing a branch on the static type at compile
 * time. Encode builds a value recursively; for a record it calls Fields with a writing JsonFields,
 * whose call operator comes back to Encode for each member. Reading takes the same route through
 * Decode, with one ReadContext handed down to carry the text's label and the current path for log
 * lines. A refused value is logged and its target left unchanged, while the record around it still
 * counts as read. The Json class wraps both directions for callers.
 */
#pragma once
// Save records and remote texts as JSON (nlohmann::ordered_json), written compact with members in
// declaration order. Records describe their members once (JsonFields.h); these functions write
// and read them, and any of the member types JsonFields.h lists, as root values too.
//
//   std::string text = engine::Json::Write(record);
//   MyRecord r;                                   // constructor defaults
//   if (!engine::Json::Read(text, r, "areaUnlockData")) { /* keep `text` aside */ }
//
// Reading never throws and never stops at a bad member: empty, unparseable or wrong-rooted text
// leaves the value untouched, logs, and returns false so the caller can keep the text aside; a
// member problem logs one line (with the member's path) and the rest is read.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/json/EnumNames.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonTypeTable.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

namespace json_detail {

// Shared by a whole read: what labels the text in log lines, and path grows and shrinks through
// PathScope as decoding descends.
struct ReadContext {
    std::string what;
    std::string path;
    // Returns false so callers can `return c.Problem(...)`.
    bool Problem(std::string_view message) {
        Debug::LogWarningf("JSON {} at {}: {}; value ignored", what.empty() ? "text" : what,
                           path.empty() ? "the root" : path, message);
        return false;
    }
    bool WrongType(const OrderedJson& j, std::string_view expected) {
        return Problem(fmt::format("expected {}, found {}", expected, j.type_name()));
    }
};

// Adds a segment to the path for its lifetime. With path "areas", index 2 gives "areas[2]" and a
// member "price" inside it "areas[2].price"; the destructor cuts back to the length saved at the
// start. Scopes must therefore end in reverse order, which local variables ensure.
class PathScope {
public:
    PathScope(ReadContext& c, std::string_view segment, bool index = false) : c_(c), length_(c.path.size()) {
        if (index) {
            c.path += '[';
            c.path += segment;
            c.path += ']';
        } else {
            if (!c.path.empty()) c.path += '.';
            c.path += segment;
        }
    }
    ~PathScope() { c_.path.resize(length_); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ReadContext& c_;
    size_t length_;
};

struct Access {
    static JsonFields Writer(OrderedJson* out) { return JsonFields(out); }
    static JsonFields Reader(const OrderedJson* in, ReadContext* c) { return JsonFields(in, c); }
};

// These traits let Encode and Decode recognise containers and smart pointers by pattern; a raw
// pointer matches none of them and ends at the static_assert.
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsPointer : std::false_type {};
template <class U, class D>
struct IsPointer<std::unique_ptr<U, D>> : std::true_type {};
template <class U>
struct IsPointer<std::shared_ptr<U>> : std::true_type {};
template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
concept Record = requires(T& t, JsonFields& f) {
    t.Fields(f);
};
// Without a visible JsonEnumNames the enumeration still converts, but by number only, so that
// function must be declared wherever such a type is read or written.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    JsonEnumNames(e);
};
template <class B>
concept Polymorphic = requires(B* b) {
    JsonTypes(b);
};

// A float written by its shortest text (0.1f as 0.1, not 0.10000000149011612).
inline double ShortestFloat(float f) {
    // Infinities and NaN have no JSON number; the library dumps them as null, which a float member
    // then refuses on reading, keeping its default.
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    // Reading the short text back as a double gives the double nearest to 0.1, whose own shortest
    // text is again "0.1".
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

// The whole text must be a number that fits T: "", "+5", " 5" and "12a" fail, and so does "300"
// for a uint8_t. "12a" has by then stored 12 in out, so callers pass a scratch variable and drop
// it on false.
template <class T>
bool ParseIntegerText(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A name wins over a number. The number only has to fit the underlying type; it isn't compared
// with the listed values, so the result may be a value without a name.
template <class E>
std::optional<E> ParseEnumText(std::string_view text) {
    if constexpr (NamedEnum<E>) {
        if (auto e = JsonEnumNames(E{}).Parse(text)) return e;
    }
    std::underlying_type_t<E> u{};
    if (ParseIntegerText(text, u)) return static_cast<E>(u);
    return std::nullopt;
}

template <class T>
OrderedJson Encode(const T& v);
template <class T>
bool Decode(const OrderedJson& j, T& v, ReadContext& c);

// An enumeration value without a name falls back to its number, which ParseEnumText reads back.
template <class K>
std::string EncodeKey(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
        return k;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            if (auto name = JsonEnumNames(k).Name(k)) return std::string(*name);
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(k));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(k);
    } else {
        static_assert(kUnsupported<K>, "dictionary keys must be text, integers or enumerations");
    }
}

template <class K>
bool DecodeKey(const std::string& text, K& k, ReadContext& c) {
    if constexpr (std::is_same_v<K, std::string>) {
        k = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if (auto e = ParseEnumText<K>(text)) {
            k = *e;
            return true;
        }
        return c.Problem(fmt::format("unknown key \"{}\"", text));
    } else if constexpr (std::is_integral_v<K>) {
        if (ParseIntegerText(text, k)) return true;
        return c.Problem(fmt::format("key \"{}\" is not an integer", text));
    } else {
        static_assert(kUnsupported<K>, "dictionary keys must be text, integers or enumerations");
    }
}

template <class T>
bool DecodeInteger(const OrderedJson& j, T& v, ReadContext& c) {
    // Tested first because is_number_integer also holds for unsigned values, and one above the
    // int64_t maximum would be misread as signed.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (!std::in_range<T>(u)) return c.Problem(fmt::format("{} is out of range", u));
        v = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto s = j.get<int64_t>();
        if (!std::in_range<T>(s)) return c.Problem(fmt::format("{} is out of range", s));
        v = static_cast<T>(s);
        return true;
    }
    if (j.is_number_float()) {
        // A fraction is truncated toward zero.
        const double d = std::trunc(j.get<double>());
        // digits leaves out the sign bit, so limit is one past the maximum: 256 for uint8_t, where
        // 255.9 truncates to 255 and passes while 256.0 is refused. Powers of two are exact as
        // doubles, unlike the int64_t maximum itself.
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double low = std::is_signed_v<T> ? -limit : 0.0;
        // Written as a negated range so that NaN, which fails both comparisons, is refused before
        // the cast.
        if (!(d >= low && d < limit)) return c.Problem(fmt::format("{} is out of range", j.get<double>()));
        v = static_cast<T>(d);
        return true;
    }
    return c.WrongType(j, "an integer");
}

template <class T>
OrderedJson EncodeRecord(const T& v) {
    OrderedJson o = OrderedJson::object();
    JsonFields w = Access::Writer(&o);
    // Writing only reads the members; Fields is one function for both directions.
    const_cast<T&>(v).Fields(w);
    return o;
}

template <class T>
OrderedJson Encode(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, OrderedJson>) {
        return OrderedJson(v);
    } else if constexpr (std::is_integral_v<T>) {
        return OrderedJson(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return OrderedJson(ShortestFloat(v));
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return OrderedJson(v.ToRoundTripText());
    } else if constexpr (IsOptional<T>::value) {
        return v ? Encode(*v) : OrderedJson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson a = OrderedJson::array();
        for (const auto& e : v) a.push_back(Encode<typename T::value_type>(e));
        return a;
    } else if constexpr (IsMap<T>::value) {
        OrderedJson o = OrderedJson::object();
        // std::map iterates in key order and ordered_json keeps insertion order, so integer keys 2
        // and 10 come out in that order, not sorted as text.
        for (const auto& [k, value] : v) o[EncodeKey(k)] = Encode(value);
        return o;
    } else if constexpr (IsPointer<T>::value) {
        using B = typename T::element_type;
        if (!v) return OrderedJson(nullptr);
        if constexpr (Polymorphic<B>) {
            OrderedJson o = OrderedJson::object();
            const auto& table = JsonTypes(static_cast<B*>(nullptr));
            const B& object = *v;
            if (const auto* e = table.ByType(typeid(object))) {
                // The untagged entry is the one Decode chooses when "$type" is absent, so leaving
                // the tag out still reads back as the same type. Otherwise the tag goes in before
                // Fields runs and so stands first.
                if (e != table.Untagged()) o["$type"] = e->name + ", brimvale";
            }
            else
                Debug::LogWarningf("JSON: type {} is not in its type table; written without \"$type\"",
                                   typeid(object).name());
            JsonFields w = Access::Writer(&o);
            const_cast<B&>(object).Fields(w);
            return o;
        } else {
            return EncodeRecord<B>(*v);
        }
    } else if constexpr (Record<T>) {
        return EncodeRecord(v);
    } else {
        static_assert(kUnsupported<T>, "this member type has no JSON form");
    }
}

// On false the problem is logged and v keeps its value. True for a container or record means that
// its kind fitted; elements or members inside may still have been refused and logged. bool is
// tested before the integral branch because std::is_integral_v holds for it too.
template <class T>
bool Decode(const OrderedJson& j, T& v, ReadContext& c) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return c.WrongType(j, "a boolean");
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return DecodeInteger(j, v, c);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return c.WrongType(j, "a number");
        v = static_cast<T>(j.get<double>());
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number()) {
            std::underlying_type_t<T> u{};
            if (!DecodeInteger(j, u, c)) return false;
            v = static_cast<T>(u);
            return true;
        }
        if (!j.is_string()) return c.WrongType(j, "an enumeration name or number");
        if (auto e = ParseEnumText<T>(j.get_ref<const std::string&>())) {
            v = *e;
            return true;
        }
        return c.Problem(fmt::format("unknown value \"{}\"", j.get_ref<const std::string&>()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            v.clear();
            return true;
        }
        if (!j.is_string()) return c.WrongType(j, "a string");
        v = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, OrderedJson>) {
        v = j;
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!j.is_string()) return c.WrongType(j, "a date-time text");
        if (auto d = DateTime::TryParseRoundTrip(j.get_ref<const std::string&>())) {
            v = *d;
            return true;
        }
        return c.Problem(fmt::format("unreadable date-time \"{}\"", j.get_ref<const std::string&>()));
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        // Starts from the present value, so members the text leaves out of a nested record keep
        // what they had; working on a copy keeps v intact on failure.
        typename T::value_type value = v ? *v : typename T::value_type{};
        if (!Decode(j, value, c)) return false;
        v = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        // null keeps the current contents, here as for maps and records, while strings, optionals
        // and pointers are cleared by it.
        if (j.is_null()) return true;
        if (!j.is_array()) return c.WrongType(j, "an array");
        T out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope scope(c, std::to_string(i), true);
            // Each element starts from a fresh value, not from the old one at that index. A
            // refused element is left out and later ones close the gap: [1, "x", 3] read as
            // integers gives {1, 3}.
            typename T::value_type e{};
            if (Decode(j[i], e, c)) out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (j.is_null()) return true;
        if (!j.is_object()) return c.WrongType(j, "an object");
        T out;
        for (const auto& [text, value] : j.items()) {
            PathScope scope(c, text);
            typename T::key_type key{};
            if (!DecodeKey(text, key, c)) continue;
            typename T::mapped_type mapped{};
            // Two texts can decode to one key, such as an enumeration name and its number; the
            // later one wins.
            if (Decode(value, mapped, c)) out.insert_or_assign(std::move(key), std::move(mapped));
        }
        v = std::move(out);
        return true;
    } else if constexpr (IsPointer<T>::value) {
        using B = typename T::element_type;
        if (j.is_null()) {
            v.reset();
            return true;
        }
        if (!j.is_object()) return c.WrongType(j, "an object");
        // A unique_ptr can be moved into either a unique_ptr or a shared_ptr member. The old
        // object isn't updated but replaced, so members missing from the text take the new
        // object's defaults.
        std::unique_ptr<B> made;
        if constexpr (Polymorphic<B>) {
            const auto& table = JsonTypes(static_cast<B*>(nullptr));
            auto tag = j.find("$type");
            if (tag == j.end()) {
                const auto* entry = table.Untagged();
                if (!entry) return c.Problem("no \"$type\" member");
                made = entry->make();
            } else {
                if (!tag->is_string()) return c.Problem("no \"$type\" member");
                const auto* entry = table.ByTypeText(tag->template get_ref<const std::string&>());
                if (!entry)
                    return c.Problem(
                        fmt::format("unknown type \"{}\"", tag->template get_ref<const std::string&>()));
                made = entry->make();
            }
        } else if constexpr (std::is_abstract_v<B> || !std::is_default_constructible_v<B>) {
            // Lets records holding such pointers still compile for writing; make_unique<B>
            // wouldn't compile for these types.
            return c.Problem("this list is written only (no type table to read it back)");
        } else {
            made = std::make_unique<B>();
        }
        // Fills the new object in place. For a record the result can be dropped, because j is
        // already known to be an object and member problems are logged further down.
        Decode<B>(j, *made, c);
        v = std::move(made);
        return true;
    } else if constexpr (Record<T>) {
        if (j.is_null()) return true;
        if (!j.is_object()) return c.WrongType(j, "an object");
        JsonFields r = Access::Reader(&j, &c);
        v.Fields(r);
        return true;
    } else {
        static_assert(kUnsupported<T>, "this member type has no JSON form");
    }
}

}  // namespace json_detail

// Defined here because it needs Encode and Decode. Writing stores under the name; reading looks
// the name up, so the order in the text doesn't matter, and an absent name leaves the member
// alone. Decode's result is dropped: a refusal is already logged with the member unchanged, and
// the chain goes on to the next one.
template <class T>
JsonFields& JsonFields::operator()(std::string_view name, T& member) {
    if (out_) {
        (*out_)[std::string(name)] = json_detail::Encode(member);
    } else if (in_) {
        auto it = in_->find(std::string(name));
        if (it != in_->end()) {
            json_detail::PathScope scope(*ctx_, name);
            json_detail::Decode(*it, member, *ctx_);
        }
    }
    return *this;
}

class Json {
public:
    template <class T>
    static OrderedJson ToValue(const T& value) {
        return json_detail::Encode(value);
    }

    // Compact text: no spaces, no indentation.
    template <class T>
    static std::string Write(const T& value) {
        return Dump(json_detail::Encode(value));
    }

    // Reads text onto value, which holds its defaults. False (with a log line naming `what`)
    // for empty, unparseable or null text, or a root of the wrong kind; value is then untouched.
    template <class T>
    static bool Read(std::string_view text, T& value, std::string_view what = {}) {
        std::optional<OrderedJson> doc = Parse(text, what);
        return doc && FromValue(*doc, value, what);
    }

    // As Read, from a parsed value.
    template <class T>
    static bool FromValue(const OrderedJson& doc, T& value, std::string_view what = {}) {
        json_detail::ReadContext c{std::string(what), {}};
        // Decode would accept null for records, containers and strings and return true, so a null
        // root is caught first.
        if (doc.is_null()) return c.Problem("the text is null");
        // Decode leaves the value untouched when the root is of the wrong kind.
        return json_detail::Decode(doc, value, c);
    }

    // The parsed text, or nothing (with an error log line) when it is empty or unparseable.
    static std::optional<OrderedJson> Parse(std::string_view text, std::string_view what = {});
    // Compact text; text that is not UTF-8 is written with replacement characters and a warning.
    static std::string Dump(const OrderedJson& value);
};

}  // namespace engine
