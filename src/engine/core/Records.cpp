/*
 * Counts and logs a value that could not be read, without throwing, so that the reader can go on
 * with the remaining fields.
 */
#include "engine/core/Records.h"

#include "engine/core/Log.h"

namespace mw::records {

void Reader::Problem(const JsonNode& node, std::string_view expected) {
    ++problems_;
    if (!node.Exists()) return Log::Warning("{}: not JSON: {}", source_, expected);
    const std::string_view where = node.Path().empty() ? std::string_view("the top") : std::string_view(node.Path());
    Log::Warning("{}: {} holds {} where {} belongs; the default stays", source_, where, node.KindName(), expected);
}

}  // namespace mw::records
