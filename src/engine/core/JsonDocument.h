#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/JsonNode.h"

// Owns one parsed JSON text and gives out read-only nodes into it.
namespace mw {

class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    /// False for malformed text, with the reason in Error(); the document is then empty.
    bool Parse(std::string_view text);
    const std::string& Error() const { return error_; }
    /// The root, named `path` in reports.
    JsonNode Root(std::string path = "") const;

private:
    std::unique_ptr<Json> value_;
    std::string error_;
};

}  // namespace mw
