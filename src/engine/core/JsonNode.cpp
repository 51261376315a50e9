/*
 * Reads one JSON value through a pointer it does not own, and answers a mismatch with an empty
 * result instead of an exception. Member and Element step down and extend the path; a step that
 * fails gives a node without value or path, so a chain of lookups can run on and be checked once
 * at its end. The number readers build on each other: Unsigned falls back on Integer, and Float
 * starts from Double.
 */
#include "engine/core/JsonNode.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"

namespace mw {
namespace {

// 2^63 as a double: every double below it (and at least -2^63) fits into 64 signed bits.
constexpr double kTwoTo63 = 9223372036854775808.0;
// Halfway between the largest float and 2^128: numbers from here on round to infinity.
constexpr double kBeyondFloat = 0x1.ffffffp+127;

}  // namespace

bool JsonNode::IsNull() const { return value_ && value_->is_null(); }
bool JsonNode::IsObject() const { return value_ && value_->is_object(); }
bool JsonNode::IsArray() const { return value_ && value_->is_array(); }

std::string_view JsonNode::KindName() const {
    if (!value_) return "nothing";
    switch (value_->type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "a text";
        case Json::value_t::boolean: return "a truth value";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        default: return "bytes";
    }
}

JsonNode JsonNode::Member(std::string_view key) const {
    if (!IsObject()) return {};
    const auto it = value_->find(key);
    if (it == value_->end()) return {};
    // No dot is put after an empty path, so the root's members are named "buildings", not
    // ".buildings".
    return {&*it, path_.empty() ? std::string(key) : path_ + "." + std::string(key)};
}

std::size_t JsonNode::Size() const { return IsArray() || IsObject() ? value_->size() : 0; }

JsonNode JsonNode::Element(std::size_t index) const {
    if (!IsArray() || index >= value_->size()) return {};
    return {&(*value_)[index], path_ + "[" + std::to_string(index) + "]"};
}

std::optional<bool> JsonNode::Bool() const {
    if (!value_ || !value_->is_boolean()) return std::nullopt;
    return value_->get<bool>();
}

std::optional<std::int64_t> JsonNode::Integer() const {
    if (!value_) return std::nullopt;
    // The library counts unsigned numbers as integers too. They are kept out here and tested
    // against the signed range below, where 2^63 gives nothing.
    if (value_->is_number_integer() && !value_->is_number_unsigned()) return value_->get<std::int64_t>();
    if (value_->is_number_unsigned()) {
        const auto u = value_->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (!value_->is_number_float()) return std::nullopt;
    const double d = value_->get<double>();
    // The range is tested before the cast, which would be undefined outside it. 3.0 passes and 3.5
    // does not; NaN fails too, since it differs from itself.
    if (d != std::trunc(d) || d < -kTwoTo63 || d >= kTwoTo63) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

std::optional<std::uint64_t> JsonNode::Unsigned() const {
    // Read directly first, because Integer refuses numbers above 2^63 - 1 that still fit here. The
    // way through Integer serves the rest, such as 3.0.
    if (value_ && value_->is_number_unsigned()) return value_->get<std::uint64_t>();
    const auto signedValue = Integer();
    if (!signedValue || *signedValue < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*signedValue);
}

std::optional<double> JsonNode::Double() const {
    if (!value_ || !value_->is_number()) return std::nullopt;
    return value_->get<double>();
}

std::optional<float> JsonNode::Float() const {
    const auto d = Double();
    if (!d) return std::nullopt;
    // Integers of 64 bits stay below about 1.9e19, far inside the range of a float, so they skip
    // the range test.
    if (!value_->is_number_float()) return static_cast<float>(*d);
    // 1e39 ends here, while 3.4028235e38 goes on.
    if (std::fabs(*d) >= kBeyondFloat) return std::nullopt;
    return FloatFromDecimalDouble(*d);
}

std::optional<std::string> JsonNode::String() const {
    if (!value_ || !value_->is_string()) return std::nullopt;
    return value_->get<std::string>();
}

}  // namespace mw
