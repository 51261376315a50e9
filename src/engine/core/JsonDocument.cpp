/*
 * Owns one parsed value and hands out nodes pointing into it, which become invalid at the next
 * Parse or when the document is destroyed.
 */
#include "engine/core/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace mw {

// Defined here because destroying the unique_ptr needs the complete Json type, which the header
// only declares.
JsonDocument::JsonDocument() = default;
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(std::string_view text) {
    auto value = std::make_unique<Json>();
    if (!ParseJson(text, *value, error_)) {
        value_.reset();
        return false;
    }
    value_ = std::move(value);
    return true;
}

JsonNode JsonDocument::Root(std::string path) const { return {value_.get(), std::move(path)}; }

}  // namespace mw
