/*
 * Turns save records into JSON and back by passing a small functor to the record's Visit: Writer
 * adds each visited member to an object, Reader looks it up by name and fills it. Both hand the
 * value to ToJson or FromJson, which choose a branch from its static type at compile time and
 * recurse into lists, maps and nested records. A value that can't be read travels up as false from
 * FromJson, and the nearest caller that knows its path logs it and carries on, so one bad member
 * doesn't cost the rest of the record.
 */
#pragma once
// The JSON form of save records. A record lists its members once, in saved order:
//
//   template <class V> void Visit(V& v) { v("coin", coin); v("gem", gem); v("SaveTime", SaveTime); }
//
// Written: one object, members in that order, compact. Enumerations as integers; a dictionary
// keyed by an enumeration uses the value's name; texts that are unset (std::optional empty) as
// null; date-times as round-trip text.
// Read: members matched by name; a missing member keeps the record's default, an unknown one is
// ignored, a member of the wrong type keeps its default with a log line, a fraction in an integer
// member is truncated. Enumerations accept a name or a number, as value and as key.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/EnumNames.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"

using OrderedJson = nlohmann::ordered_json;

class SaveJson {
public:
    template <class R>
    static OrderedJson Write(const R& record) {
        OrderedJson out = OrderedJson::object();
        Writer w{out};
        // The cast lets one non-const Visit serve both directions. Writer takes its values by
        // const reference, so it changes nothing in the record.
        const_cast<R&>(record).Visit(w);
        return out;
    }
    template <class R>
    static std::string ToText(const R& record) {
        // Without an indent argument dump gives a single line. It throws if a text in the record
        // isn't valid UTF-8.
        return Write(record).dump();
    }

    // Fills record from an object; where names the record in log lines.
    template <class R>
    static void Read(const OrderedJson& in, R& record, const std::string& where) {
        if (!in.is_object()) {
            engine::Debug::LogWarningf("{}: expected a JSON object, defaults kept", where);
            return;
        }
        Reader r{in, where};
        record.Visit(r);
    }

    // Parses text into a fresh record. Empty, truncated or non-JSON text gives false, a log line
    // naming where, and record left as constructed.
    template <class R>
    static bool FromText(const std::string& text, R& record, const std::string& where) {
        // Empty text leaves before the parse and without a log line.
        if (text.empty()) return false;
        // The last argument makes a syntax error come back as a discarded value instead of an
        // exception; the next test catches it together with valid JSON that isn't an object, such
        // as a bare list.
        OrderedJson in = OrderedJson::parse(text, nullptr, false);
        if (in.is_discarded() || !in.is_object()) {
            engine::Debug::LogWarningf("{}: saved text is not a JSON object; defaults used", where);
            return false;
        }
        Read(in, record, where);
        // True means the text was an object, not that every member was readable; members that
        // failed have kept their defaults.
        return true;
    }

    // A type needs matching branches here and in FromJson. One that no branch names is taken for a
    // nested record and must have a Visit, or the call doesn't compile.
    template <class T>
    static OrderedJson ToJson(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            // The shortest text that reads back as this float ("0.1", not 0.10000000149011612).
            char buf[32];
            // The shortest form of a float fits easily in 32 characters. A NaN or infinity passes
            // through here but is dumped as null, which a float member then refuses on reading,
            // keeping its default.
            auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
            return std::strtod(std::string(buf, end).c_str(), nullptr);
        } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return value ? OrderedJson(*value) : OrderedJson(nullptr);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            return value.ToRoundTripText();
        } else if constexpr (IsVector<T>::value) {
            // Starting from an explicit array makes an empty list come out as [] and not as null,
            // which FromJson would refuse for a list.
            OrderedJson arr = OrderedJson::array();
            for (const auto& e : value) arr.push_back(ToJson(e));
            return arr;
        } else if constexpr (IsMap<T>::value) {
            OrderedJson obj = OrderedJson::object();
            // The map iterates in its comparator's order, so equal contents give the same member
            // order each time.
            for (const auto& [k, v] : value) obj[KeyText(k)] = ToJson(v);
            return obj;
        } else if constexpr (IsSharedPtr<T>::value) {
            // An empty pointer is written as null, but FromJson takes only objects for pointers,
            // so a list holding null and one object is read back with a single entry.
            if (!value) return nullptr;
            OrderedJson obj = Write(*value);
            // Visit is a template and can't be virtual, so Write covers just the members known to
            // the pointer's element type. The pointed-to object gets the same JSON object
            // afterwards to add its own.
            value->WriteKindMembers(obj);
            return obj;
        } else {
            return Write(value);
        }
    }

    // False (value untouched) when j does not hold a T.
    template <class T>
    static bool FromJson(const OrderedJson& j, T& value, const std::string& where) {
        // bool also counts as an integral type, so it has to be tested before the integer branch;
        // there a JSON true would be refused and a 1 accepted.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            value = j.get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            if (j.is_number()) {
                // Both 3 and 3.7 give the enumeration value 3. Whether that number has a name
                // isn't asked here.
                value = static_cast<T>(static_cast<int64_t>(j.get<double>()));
                return true;
            }
            if (j.is_string()) {
                auto e = EnumFromName<T>(j.get<std::string>());
                if (!e) return false;
                value = *e;
                return true;
            }
            return false;
        } else if constexpr (std::is_integral_v<T>) {
            // The parser stores whole numbers without a minus sign as unsigned, and
            // is_number_integer is true for those as well, so this case must come first. For an
            // int member 3000000000 exceeds 2147483647 and is refused rather than wrapped.
            if (j.is_number_unsigned()) {
                if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
                value = static_cast<T>(j.get<uint64_t>());
                return true;
            }
            // From parsed text only negative numbers get this far. An unsigned member has a
            // minimum of 0, so -1 is refused.
            if (j.is_number_integer()) {
                const int64_t v = j.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    return false;
                value = static_cast<T>(v);
                return true;
            }
            if (j.is_number_float()) {
                // In an int member 2.9 becomes 2 and -2.9 becomes -2, while 3e9 fails the range
                // test before the cast is reached.
                double d = j.get<double>();
                if (!std::isfinite(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                    d > static_cast<double>(std::numeric_limits<T>::max()))
                    return false;
                value = static_cast<T>(std::trunc(d));
                return true;
            }
            return false;
        } else if constexpr (std::is_floating_point_v<T>) {
            // Whole numbers pass too, so 2 reads the same as 2.0.
            if (!j.is_number()) return false;
            value = static_cast<T>(j.get<double>());
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            value = j.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // Null is a proper value here and clears any default text, whereas a plain string
            // member treats null as the wrong type.
            if (j.is_null()) {
                value.reset();
                return true;
            }
            if (!j.is_string()) return false;
            value = j.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            if (!j.is_string()) return false;
            auto d = engine::DateTime::TryParseRoundTrip(j.get<std::string>());
            if (!d) return false;
            value = *d;
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return false;
            // Entries are gathered in a local list that replaces the member at the end. Default
            // contents are therefore dropped, not appended to, and [] empties the list.
            T out;
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type e{};
                if constexpr (IsSharedPtr<typename T::value_type>::value)
                    e = std::make_shared<typename T::value_type::element_type>();
                // The path grows with each level, as in record.items[2]. The index is the position
                // in the JSON, which runs ahead of the position in out once an entry has been
                // skipped.
                std::string at = where + "[" + std::to_string(i) + "]";
                if (FromJson(j[i], e, at)) {
                    out.push_back(std::move(e));
                } else {
                    engine::Debug::LogWarningf("{}: unreadable list entry skipped", at);
                }
            }
            value = std::move(out);
            return true;
        } else if constexpr (IsMap<T>::value) {
            if (!j.is_object()) return false;
            T out;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::key_type key{};
                std::string at = where + "." + it.key();
                // A key that no longer matches an enumeration value costs only its own entry. Text
                // keys are accepted as they are.
                if (!KeyFromText(it.key(), key)) {
                    engine::Debug::LogWarningf("{}: unknown key skipped", at);
                    continue;
                }
                typename T::mapped_type v{};
                if (FromJson(it.value(), v, at)) {
                    // If two texts stand for the same enumeration key, the later entry overwrites
                    // the earlier one.
                    out[key] = std::move(v);
                } else {
                    engine::Debug::LogWarningf("{}: unreadable entry skipped", at);
                }
            }
            value = std::move(out);
            return true;
        } else if constexpr (IsSharedPtr<T>::value) {
            if (!j.is_object()) return false;
            // An object the record already created is filled in place, so its own defaults and its
            // actual derived type are kept; a new one is made only for an empty pointer.
            if (!value) value = std::make_shared<typename T::element_type>();
            Read(j, *value, where);
            // This comes after Read, so the members listed in Visit are already filled when the
            // object reads its own extra ones.
            value->ReadKindMembers(j);
            return true;
        } else {
            // Read would only log a non-object and return, so the test is made here first to let
            // the caller know that the member was refused.
            if (!j.is_object()) return false;
            Read(j, value, where);
            return true;
        }
    }

private:
    // These traits recognise std::vector, std::map and std::shared_ptr alone. Another container,
    // such as an unordered map, would fall through to the nested record branch.
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    // Keys must be enumerations or convertible to std::string; a map keyed by int doesn't compile.
    template <class K>
    static std::string KeyText(const K& k) {
        if constexpr (std::is_enum_v<K>)
            return EnumToName(k);
        else
            return k;
    }
    template <class K>
    static bool KeyFromText(const std::string& text, K& key) {
        if constexpr (std::is_enum_v<K>) {
            auto e = EnumFromName<K>(text);
            if (!e) return false;
            key = *e;
            return true;
        } else {
            key = text;
            return true;
        }
    }

    // Assigning to a new name appends it to the ordered object, which is how the order of calls in
    // Visit becomes the saved order. A name visited twice keeps its first place and takes the last
    // value.
    struct Writer {
        OrderedJson& out;
        template <class T>
        void operator()(const char* name, const T& value) {
            out[name] = ToJson(value);
        }
    };
    // Holds references to the JSON and the path, so it must not outlive the Read call that made
    // it.
    struct Reader {
        const OrderedJson& in;
        const std::string& where;
        template <class T>
        void operator()(const char* name, T& value) {
            // An ordered object is searched from the start for each name, so the cost grows with
            // the number of saved members.
            auto it = in.find(name);
            if (it == in.end()) return;
            if (!FromJson(*it, value, where + "." + name))
                engine::Debug::LogWarningf("{}.{}: member of the wrong type, default kept", where, name);
        }
    };
};
