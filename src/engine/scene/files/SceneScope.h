#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/files/XmlElement.h"

// The names one scene file knows: its own templates, styles and constants, then those of the theme (the scope of
// every file in screens/theme/, which is the parent of all others). It owns the parsed files it was read from.
namespace mw {

class SceneScope : public std::enable_shared_from_this<SceneScope> {
public:
    /// A template or style: its element and the file it is written in.
    struct Definition {
        const XmlElement* element = nullptr;
        std::string file;
        const SceneScope* owner = nullptr;
    };
    struct Constant {
        std::string value;
        std::string file;
        int line = 0;
        const SceneScope* owner = nullptr;
    };

    SceneScope(std::string file, std::shared_ptr<const SceneScope> parent);

    /// Takes in the definitions and objects of a parsed file; `allowObjects` is false for the theme.
    void Read(std::shared_ptr<const XmlElement> document, std::string_view file, bool allowObjects);

    const std::string& file() const { return file_; }
    const std::shared_ptr<const SceneScope>& parent() const { return parent_; }
    /// The elements of the file that make objects (includes among them), in written order.
    const std::vector<const XmlElement*>& objects() const { return objects_; }
    std::vector<std::string> TemplateNames() const;

    const Definition* FindTemplate(std::string_view name) const;
    const Definition* FindStyle(std::string_view name) const;
    const Constant* FindConstant(std::string_view name) const;

private:
    void Define(std::map<std::string, Definition, std::less<>>& into, const XmlElement& element, std::string_view file,
                std::string_view kind);

    std::string file_;
    std::shared_ptr<const SceneScope> parent_;
    std::vector<std::shared_ptr<const XmlElement>> documents_;
    std::vector<const XmlElement*> objects_;
    std::map<std::string, Definition, std::less<>> templates_;
    std::map<std::string, Definition, std::less<>> styles_;
    std::map<std::string, Constant, std::less<>> constants_;
};

}  // namespace mw
