/*
 * Collects what the top of a scene file defines and answers lookups by name. Read checks a
 * document and sorts its elements into templates, styles, constants and objects, with values left
 * unreplaced for SceneExpander. A theme scope reads many documents into the same maps, a file's
 * scope reads one and passes names it lacks to its parent. Entries point into the documents and
 * back at the scope, so they are valid no longer than the scope itself.
 */
#include "engine/scene/files/SceneScope.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/files/SceneFileError.h"

namespace mw {
namespace {

// Tags that the format itself gives a meaning; no template may take them.
bool Reserved(std::string_view tag) {
    static constexpr std::string_view kTags[] = {"Object", "Include",   "Slot", "Template",
                                                 "Style",  "Constants", "Scene"};
    return std::ranges::find(kTags, tag) != std::end(kTags);
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

SceneScope::SceneScope(std::string file, std::shared_ptr<const SceneScope> parent)
    : file_(std::move(file)), parent_(std::move(parent)) {}

void SceneScope::Read(std::shared_ptr<const XmlElement> document, std::string_view file, bool allowObjects) {
    const XmlElement& root = *document;
    // Keeps the document alive, because templates, styles and objects are stored as pointers to
    // its elements. `root` stays valid, as the move passes on the pointer and not the element.
    documents_.push_back(std::move(document));
    // No object exists yet at this stage, so the path is empty.
    const auto fail = [&](const XmlElement& at, std::string_view message) {
        throw SceneFileError(file, at.line, "", message);
    };
    if (root.tag != "Scene") fail(root, fmt::format("a scene file starts with <Scene>, not <{}>", root.tag));
    if (!root.attributes.empty()) fail(root, fmt::format("<Scene> has no attribute '{}'", root.attributes[0].name));
    if (!Blank(root.text)) fail(root, "text is not allowed in <Scene>");
    for (const XmlElement& element : root.children) {
        if (element.tag == "Template") {
            Define(templates_, element, file, "template");
        } else if (element.tag == "Style") {
            Define(styles_, element, file, "style");
        } else if (element.tag == "Constants") {
            if (!element.children.empty()) fail(element, "<Constants> holds no elements");
            for (const auto& a : element.attributes) {
                // Twice means within one scope, including two files of the theme. A file may
                // define a name the theme has, and its own then wins.
                if (constants_.contains(a.name)) fail(element, fmt::format("constant '{}' is defined twice", a.name));
                // Stored with any $name still in it, so a constant may refer to one defined
                // further down.
                constants_.emplace(a.name, Constant{a.value, std::string(file), a.line, this});
            }
        } else if (allowObjects) {
            // Kept in written order, which becomes the order of the objects made.
            objects_.push_back(&element);
        } else {
            fail(element, fmt::format("the theme holds templates, styles and constants, not <{}>", element.tag));
        }
    }
}

void SceneScope::Define(std::map<std::string, Definition, std::less<>>& into, const XmlElement& element,
                        std::string_view file, std::string_view kind) {
    const auto fail = [&](std::string_view message) { throw SceneFileError(file, element.line, "", message); };
    const XmlAttribute* name = element.Find("name");
    if (!name || name->value.empty()) fail(fmt::format("a {} needs a name", kind));
    if (into.contains(name->value)) fail(fmt::format("{} '{}' is defined twice", kind, name->value));
    if (kind == "template") {
        // The expander handles the format's tags before it looks for a template, so such a
        // template could not be reached, while one named like a component would hide that
        // component.
        if (Reserved(name->value) || ComponentRegistry::Find(name->value))
            fail(fmt::format("template '{}' has the name of a component or of an element of the format", name->value));
        // The expander takes the first child without a check and relies on this rule.
        if (element.children.size() != 1 || !Blank(element.text))
            fail(fmt::format("template '{}' must hold exactly one element, its root", name->value));
    } else if (!element.children.empty() || !Blank(element.text)) {
        fail(fmt::format("style '{}' holds attributes only", name->value));
    }
    // The owner recorded here decides where names inside the definition are looked up, whoever
    // uses it.
    into.emplace(name->value, Definition{&element, std::string(file), this});
}

std::vector<std::string> SceneScope::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(templates_.size());
    for (const auto& [name, definition] : templates_) names.push_back(name);
    return names;
}

// The nearest definition wins: with a Button in both the file and the theme, the file gets its
// own. Null means that no scope up the chain has the name.
const SceneScope::Definition* SceneScope::FindTemplate(std::string_view name) const {
    if (const auto it = templates_.find(name); it != templates_.end()) return &it->second;
    return parent_ ? parent_->FindTemplate(name) : nullptr;
}

const SceneScope::Definition* SceneScope::FindStyle(std::string_view name) const {
    if (const auto it = styles_.find(name); it != styles_.end()) return &it->second;
    return parent_ ? parent_->FindStyle(name) : nullptr;
}

const SceneScope::Constant* SceneScope::FindConstant(std::string_view name) const {
    if (const auto it = constants_.find(name); it != constants_.end()) return &it->second;
    return parent_ ? parent_->FindConstant(name) : nullptr;
}

}  // namespace mw
