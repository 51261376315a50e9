#pragma once

#include <string>
#include <string_view>
#include <vector>

// One element of an XML document as the scene files use it: a tag, attributes in written order, child elements and
// the text between them, each with the line it starts on.
namespace mw {

struct XmlAttribute {
    std::string name;
    std::string value;
    int line = 0;
};

struct XmlElement {
    std::string tag;
    int line = 0;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The character data directly inside, entities decoded; comments and child elements left out.
    std::string text;

    const XmlAttribute* Find(std::string_view name) const {
        for (const auto& a : attributes)
            if (a.name == name) return &a;
        return nullptr;
    }
};

}  // namespace mw
