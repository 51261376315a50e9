#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

// A read-only view of one value inside a parsed JSON text, with the path that leads to it ("buildings[3].level"), so
// that whoever reads it can say where a value was wrong. Reading a member that is not there gives a node that does
// not exist; every typed read of a node that does not hold that type gives nothing.
namespace mw {

class JsonNode {
public:
    JsonNode() = default;
    JsonNode(const Json* value, std::string path) : value_(value), path_(std::move(path)) {}

    bool Exists() const { return value_ != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    const std::string& Path() const { return path_; }
    /// "a number", "a text", ...: what the node holds, for reports.
    std::string_view KindName() const;

    JsonNode Member(std::string_view key) const;
    std::size_t Size() const;
    JsonNode Element(std::size_t index) const;

    std::optional<bool> Bool() const;
    /// Whole numbers, also written with a fraction of zero ("3.0"), within the range of 64 bits.
    std::optional<std::int64_t> Integer() const;
    std::optional<std::uint64_t> Unsigned() const;
    std::optional<double> Double() const;
    /// The number as the float nearest to its text; nothing when it is beyond the range of a float.
    std::optional<float> Float() const;
    std::optional<std::string> String() const;

    const Json* Value() const { return value_; }

private:
    const Json* value_ = nullptr;
    std::string path_;
};

}  // namespace mw
