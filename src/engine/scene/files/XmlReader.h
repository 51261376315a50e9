#pragma once

#include <string_view>

#include "engine/scene/files/XmlElement.h"

// A small XML reader for the scene files: elements, attributes, comments, CDATA, processing instructions (skipped),
// the five named entities and numeric character references, in UTF-8. Document types are refused, so no entity of a
// file can expand into anything. Faults throw a SceneFileError with the file and line.
namespace mw {

class XmlReader {
public:
    /// The root element of `text`; `file` names it in errors.
    static XmlElement Parse(std::string_view text, std::string_view file);
};

}  // namespace mw
