#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/JsonDocument.h"
#include "engine/core/JsonNode.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/OrderedMap.h"

// Records <-> compact JSON, driven by the field lists of BOOST_DESCRIBE_STRUCT and BOOST_DESCRIBE_CLASS, so that one
// list serves saves, requests and answers.
//
// Written: every described field by its declared name, in declared order, the fields of the bases first; enums as
// their integers; vectors and arrays as lists; nested and shared records as objects, an empty pointer or optional as
// null. Maps are neither written nor read. Read: a missing key keeps the field's default, an unknown key is ignored,
// and a value of the wrong type (or out of range) keeps the default and is reported as a warning naming the source
// and the path. null reads as the default for texts, lists and records (which may be absent), and as an empty
// pointer or optional; for a number or a truth value it is reported. A fixed-size list must have its size, except a
// list of optional slots, which may be shorter.
namespace mw {

/// Types of fields that records do not store. Specialise for a type of your own to leave its fields out.
template <class T>
struct IsUnstoredField : std::false_type {};
template <class K, class V, class... Rest>
struct IsUnstoredField<std::map<K, V, Rest...>> : std::true_type {};
template <class K, class V, class... Rest>
struct IsUnstoredField<std::unordered_map<K, V, Rest...>> : std::true_type {};
template <class K, class V, class... Rest>
struct IsUnstoredField<OrderedMap<K, V, Rest...>> : std::true_type {};

/// What a read gave: `parsed` is false when the text was not JSON (or not an object); `problems` counts the values
/// that were reported and left at their defaults.
struct RecordRead {
    bool parsed = false;
    int problems = 0;
    explicit operator bool() const { return parsed; }
};

namespace records {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value;

template <class T>
constexpr bool kAlwaysFalse = false;

/// Collects the problems of one read and reports each as a warning.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}
    void Problem(const JsonNode& node, std::string_view expected);
    int Problems() const { return problems_; }

private:
    std::string source_;
    int problems_ = 0;
};

template <class T>
void Write(JsonWriter& out, const T& value);

template <class T>
void WriteFields(JsonWriter& out, const T& record) {
    boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
        [&](auto base) { WriteFields<typename decltype(base)::type>(out, record); });
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>([&](auto field) {
        using Field = std::remove_cvref_t<decltype(record.*field.pointer)>;
        if constexpr (!IsUnstoredField<Field>::value) {
            out.Key(field.name);
            Write(out, record.*field.pointer);
        }
    });
}

template <class T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        out.BeginArray();
        for (const typename T::value_type& element : value) Write(out, element);
        out.EndArray();
    } else if constexpr (IsShared<T>::value || IsOptional<T>::value) {
        if (!value) return out.Null();
        Write(out, *value);
    } else if constexpr (kIsRecord<T>) {
        out.BeginObject();
        WriteFields(out, value);
        out.EndObject();
    } else {
        static_assert(kAlwaysFalse<T>, "records store numbers, texts, enums, lists and described records");
    }
}

template <class T>
void Read(const JsonNode& node, T& value, Reader& reader);

template <class T>
void ReadFields(const JsonNode& node, T& record, Reader& reader) {
    boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
        [&](auto base) { ReadFields<typename decltype(base)::type>(node, record, reader); });
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>([&](auto field) {
        using Field = std::remove_cvref_t<decltype(record.*field.pointer)>;
        if constexpr (!IsUnstoredField<Field>::value) {
            const JsonNode member = node.Member(field.name);
            if (member.Exists()) Read(member, record.*field.pointer, reader);
        }
    });
}

template <class Int>
void ReadInteger(const JsonNode& node, Int& value, Reader& reader) {
    if constexpr (std::is_same_v<Int, std::uint64_t> || std::is_same_v<Int, unsigned long long>) {
        const auto number = node.Unsigned();
        if (!number) return reader.Problem(node, "a whole number of at least 0");
        value = static_cast<Int>(*number);
    } else {
        const auto number = node.Integer();
        if (!number) return reader.Problem(node, "a whole number");
        if (*number < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
            *number > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
            return reader.Problem(node, "a whole number in range");
        value = static_cast<Int>(*number);
    }
}

template <class T>
void Read(const JsonNode& node, T& value, Reader& reader) {
    constexpr bool kNullable =
        std::is_same_v<T, std::string> || IsVector<T>::value || IsArray<T>::value || kIsRecord<T>;
    if (node.IsNull() && kNullable) return;
    if constexpr (std::is_same_v<T, bool>) {
        const auto flag = node.Bool();
        if (!flag) return reader.Problem(node, "true or false");
        value = *flag;
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        const int before = reader.Problems();
        ReadInteger(node, number, reader);
        if (reader.Problems() == before) value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(node, value, reader);
    } else if constexpr (std::is_same_v<T, float>) {
        const auto number = node.Float();
        if (!number) return reader.Problem(node, "a number");
        value = *number;
    } else if constexpr (std::is_same_v<T, double>) {
        const auto number = node.Double();
        if (!number) return reader.Problem(node, "a number");
        value = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto text = node.String();
        if (!text) return reader.Problem(node, "a text");
        value = std::move(*text);
    } else if constexpr (IsVector<T>::value) {
        if (!node.IsArray()) return reader.Problem(node, "a list");
        T elements(node.Size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            typename T::value_type element{};
            Read(node.Element(i), element, reader);
            elements[i] = std::move(element);
        }
        value = std::move(elements);
    } else if constexpr (IsArray<T>::value) {
        if (!node.IsArray()) return reader.Problem(node, "a list");
        // Slots that may be empty may also be left off the end: a shorter list fills the first ones only.
        constexpr bool kSlots = IsOptional<typename T::value_type>::value;
        const bool fits = kSlots ? node.Size() <= value.size() : node.Size() == value.size();
        if (!fits) return reader.Problem(node, "a list of " + std::to_string(value.size()));
        for (std::size_t i = 0; i < node.Size(); ++i) Read(node.Element(i), value[i], reader);
    } else if constexpr (IsShared<T>::value) {
        if (node.IsNull()) return value.reset();
        // A fresh record, so that a pointer shared with others is never changed behind their backs.
        auto record = std::make_shared<typename T::element_type>();
        const int before = reader.Problems();
        Read(node, *record, reader);
        if (node.IsObject() || reader.Problems() == before) value = std::move(record);
    } else if constexpr (IsOptional<T>::value) {
        if (node.IsNull()) return value.reset();
        typename T::value_type inner{};
        const int before = reader.Problems();
        Read(node, inner, reader);
        if (reader.Problems() == before) value = std::move(inner);
    } else if constexpr (kIsRecord<T>) {
        if (!node.IsObject()) return reader.Problem(node, "an object");
        ReadFields(node, value, reader);
    } else {
        static_assert(kAlwaysFalse<T>, "records store numbers, texts, enums, lists and described records");
    }
}

}  // namespace records

/// The compact JSON text of a record.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    records::Write(out, value);
    return out.Take();
}

/// Reads a value from a node of a parsed text; problems are reported under the name `source`.
template <class T>
RecordRead ReadRecord(const JsonNode& node, T& value, std::string_view source) {
    records::Reader reader(source);
    records::Read(node, value, reader);
    return {true, reader.Problems()};
}

/// Reads a record from JSON text into `record`, whose defaults stay where the text says nothing. Malformed text is
/// reported and leaves the record unchanged.
template <class T>
RecordRead FromJson(std::string_view text, T& record, std::string_view source = "record") {
    JsonDocument document;
    if (!document.Parse(text)) {
        records::Reader reader(source);
        reader.Problem(JsonNode(), document.Error());
        return {false, 1};
    }
    const JsonNode root = document.Root();
    if constexpr (records::kIsRecord<T>) {
        if (!root.IsObject()) {
            records::Reader reader(source);
            reader.Problem(root, "an object");
            return {false, 1};
        }
    }
    return ReadRecord(root, record, source);
}

}  // namespace mw
