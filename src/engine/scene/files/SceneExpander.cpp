/*
 * Walks the parsed XML of a scene file recursively and appends finished SceneNodes to an output
 * list. Element looks at the tag and hands over to a template, an include, a slot or a plain
 * object, and these call Element again for their children. An Env travels down by reference and
 * fixes which scope, file and parameters apply, so a value is read by the rules of the place where
 * it was written, even when its object ends up elsewhere. Both entry points start a fresh
 * Expander, and a fault leaves as an exception with no nodes returned.
 */
#include "engine/scene/files/SceneExpander.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneValue.h"
#include "engine/scene/files/SceneFileError.h"
#include "engine/scene/files/SceneLibrary.h"
#include "engine/scene/files/SceneScope.h"

namespace mw {
namespace {

// Limits three recursions, each with its own count: templates within templates, styles naming
// styles, and constants naming constants. Elements of a file start at depth 0, so 32 nested
// templates pass and the 33rd fails.
constexpr int kMaxDepth = 32;

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

using Parameters = std::map<std::string, std::string, std::less<>>;
struct Env;

// The children given where a template is used, to be put where its <Slot/> stands.
struct Slot {
    // Null when a template is made with no use, as for a Prefab; the slot then yields nothing.
    const XmlElement* use = nullptr;
    // Points at the Env of the caller of Instance, so it is valid only while that call runs.
    const Env* env = nullptr;
    // Tells Instance whether the children were already placed or must still be added to the root.
    bool used = false;
};

// What the elements being expanded see: their scope, the file they are written in, the parameters of the template
// they belong to, its slot, and the path of the object above them.
struct Env {
    // Not owned, but the scope must be held by a shared_ptr, as Merge calls shared_from_this on
    // it.
    const SceneScope* scope = nullptr;
    std::string file;
    // Null outside a template's body; names are then looked up among the constants alone.
    const Parameters* parameters = nullptr;
    Slot* slot = nullptr;
    std::string path;
    int depth = 0;
};

class Expander {
public:
    // Include and Slot may add any number of nodes, or none in the case of a slot; any other tag
    // adds exactly one or throws.
    void Element(const XmlElement& e, const Env& env, std::vector<SceneNode>& out) {
        if (!Blank(e.text)) Fail(env, e.line, "text is not allowed here; give it as an attribute");
        if (e.tag == "Include") return Include(e, env, out);
        if (e.tag == "Slot") return SlotContent(e, env, out);
        if (e.tag == "Template" || e.tag == "Style" || e.tag == "Constants" || e.tag == "Scene")
            Fail(env, e.line, fmt::format("<{}> belongs at the top of a file", e.tag));
        // Templates are tried before components. SceneScope refuses a template with a component's
        // name, so the order hides no component.
        if (const auto* definition = env.scope->FindTemplate(e.tag)) {
            out.push_back(Instance(*definition, &e, env));
        } else {
            out.push_back(Plain(e, env));
        }
    }

    // Builds the root in layers, a later one replacing an earlier: the template's body, the styles
    // of the use, then its other attributes. Take a template Button with width="100" and the root
    // <Object size="$width"/>: <Button width="200" color="red"/> sets the parameter, giving size
    // "200", while color matches no parameter and lands on the root as an attribute.
    SceneNode Instance(const SceneScope::Definition& definition, const XmlElement* use, const Env& env) {
        const XmlElement& templ = *definition.element;
        const std::string_view name = templ.Find("name")->value;
        if (env.depth >= kMaxDepth)
            Fail(env, use ? use->line : templ.line,
                 fmt::format("templates nest too deep; does '{}' use itself?", name));

        // Defaults are replaced with no parameters in sight, so a default may name constants of
        // the template's own scope but not another parameter of the same template.
        Env defaults{definition.owner, definition.file, nullptr, nullptr, env.path, env.depth + 1};
        Parameters parameters;
        for (const auto& a : templ.attributes)
            if (a.name != "name") parameters[a.name] = Substitute(a.value, defaults, a.line);
        std::vector<const XmlAttribute*> extras;
        if (use) {
            for (const auto& a : use->attributes) {
                // Arguments are read in the caller's Env: a $name there means the caller's
                // parameter, not the one being set. The attribute name is no parameter, so it goes
                // to the extras and names the object.
                if (const auto it = parameters.find(a.name); it != parameters.end())
                    it->second = Substitute(a.value, env, a.line);
                else
                    extras.push_back(&a);
            }
        }

        Slot slot{use, &env};
        Env body{definition.owner, definition.file, &parameters, &slot, env.path, env.depth + 1};
        std::vector<SceneNode> made;
        // The front child exists because SceneScope accepts a template with exactly one element.
        // That element may still be an Include or a Slot, which can make none or several objects,
        // hence the count after it.
        Element(templ.children.front(), body, made);
        if (made.size() != 1)
            Fail(body, templ.line,
                 fmt::format("template '{}' must make exactly one object, not {}", name, made.size()));
        SceneNode node = std::move(made.front());
        if (!use) return node;

        // A name written on the template's root stays, otherwise the tag of the use serves. A name
        // on the use itself comes with the extras below and replaces either.
        if (!node.named) node.name = use->tag;
        // The object now counts as written where the template is used, while attributes from the
        // template keep the file and line of their own.
        node.file = env.file;
        node.line = use->line;
        if (const auto* style = use->Find("style")) Styles(node, Substitute(style->value, env, style->line), env, 0);
        for (const XmlAttribute* a : extras)
            if (a->name != "style") Merge(node, *a, Substitute(a->value, env, a->line), env);
        // Without a <Slot/> in the body the children go below the root. When a slot took them they
        // are already in place, and adding them here would make them twice.
        if (!slot.used) {
            const Env inside = Below(env, node);
            for (const auto& child : use->children) Element(child, inside, node.children);
        }
        return node;
    }

    std::vector<std::string> includes;  // the files being included, to catch a file that includes itself

private:
    [[noreturn]] static void Fail(const Env& env, int line, std::string_view message) {
        throw SceneFileError(env.file, line, env.path, message);
    }

    static Env Below(const Env& env, const SceneNode& node) {
        Env inside = env;
        inside.path = env.path.empty() ? node.name : env.path + "/" + node.name;
        return inside;
    }

    // A component's tag goes in before any `with`, and styles before the element's attributes
    // wherever style stands among them, since Merge lets the later value win.
    SceneNode Plain(const XmlElement& e, const Env& env) {
        SceneNode node;
        node.name = e.tag;
        node.file = env.file;
        node.line = e.line;
        if (e.tag != "Object") {
            if (!ComponentRegistry::Find(e.tag))
                Fail(env, e.line, fmt::format("unknown element <{}>: no template or component has that name", e.tag));
            node.components.push_back(e.tag);
        }
        if (const auto* style = e.Find("style")) Styles(node, Substitute(style->value, env, style->line), env, 0);
        for (const auto& a : e.attributes)
            if (a.name != "style") Merge(node, a, Substitute(a.value, env, a.line), env);
        const Env inside = Below(env, node);
        for (const auto& child : e.children) Element(child, inside, node.children);
        return node;
    }

    // Styles apply in the order named, each after the styles it names itself.
    void Styles(SceneNode& node, std::string_view names, const Env& env, int depth) {
        for (const std::string_view name : scenevalue::SplitSpaces(names)) {
            const auto* style = env.scope->FindStyle(name);
            if (!style) Fail(env, node.line, fmt::format("unknown style '{}'", name));
            // Styles listed side by side share a depth; only a style named by a style adds one.
            // Two styles that name each other end here rather than recursing without end.
            if (depth >= kMaxDepth) Fail(env, node.line, fmt::format("style '{}' uses itself", name));
            // A style sees constants of its own scope but no parameters, even when a template's
            // body uses it.
            const Env own{style->owner, style->file, nullptr, nullptr, env.path, env.depth};
            const XmlElement& e = *style->element;
            if (const auto* inner = e.Find("style"))
                Styles(node, Substitute(inner->value, own, inner->line), own, depth + 1);
            for (const auto& a : e.attributes)
                if (a.name != "name" && a.name != "style") Merge(node, a, Substitute(a.value, own, a.line), own);
        }
    }

    // A later value of an attribute replaces an earlier one in its place; `with` adds components instead.
    static void Merge(SceneNode& node, const XmlAttribute& a, std::string value, const Env& env) {
        if (a.name == "name") {
            node.name = std::move(value);
            // Lets Instance tell a written name from one taken from the tag.
            node.named = true;
            return;
        }
        if (a.name == "with") {
            for (const std::string_view component : scenevalue::SplitSpaces(value)) {
                if (!ComponentRegistry::Find(component))
                    Fail(env, a.line, fmt::format("unknown component '{}' in 'with'", component));
                node.components.emplace_back(component);
            }
            return;
        }
        // The value is final by now, yet the scope goes along for a value that names a template.
        // Sharing it also keeps the scope alive as long as the node.
        SceneNodeAttribute attribute{a.name, std::move(value), env.file, a.line, env.scope->shared_from_this()};
        // Names are compared whole, so "size" and "BoxCollider.size" are two attributes and
        // neither replaces the other.
        const auto it = std::ranges::find(node.attributes, a.name, &SceneNodeAttribute::name);
        if (it != node.attributes.end())
            *it = std::move(attribute);
        else
            node.attributes.push_back(std::move(attribute));
    }

    // $name is a parameter of the template being made or a constant; $$ is a '$'; any other '$' stays as it is.
    std::string Substitute(std::string_view text, const Env& env, int line, int depth = 0) const {
        if (text.find('$') == std::string_view::npos) return std::string(text);
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '$') {
                out += text[i];
                continue;
            }
            if (i + 1 < text.size() && text[i + 1] == '$') {
                out += '$';
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            // A digit cannot start a name, so "$5" stays as written, as does a '$' at the end.
            if (end >= text.size() || !IsNameStart(text[end])) {
                out += '$';
                continue;
            }
            while (end < text.size() && IsNameChar(text[end])) ++end;
            const std::string_view name = text.substr(i + 1, end - i - 1);
            // What is put in is not scanned again: parameters were replaced when set, and Lookup
            // replaces inside constants. With w=10 and h=20, "$w,$h" gives "10,20".
            out += Lookup(name, env, line, depth);
            // Steps back by one because the loop's ++i then lands on the first character after the
            // name.
            i = end - 1;
        }
        return out;
    }

    std::string Lookup(std::string_view name, const Env& env, int line, int depth) const {
        // A parameter hides a constant of the same name.
        if (env.parameters)
            if (const auto it = env.parameters->find(name); it != env.parameters->end()) return it->second;
        const auto* constant = env.scope->FindConstant(name);
        if (!constant) Fail(env, line, fmt::format("unknown parameter or constant '${}'", name));
        if (depth >= kMaxDepth) Fail(env, line, fmt::format("constant '${}' refers to itself", name));
        // A constant is read in the scope that defines it. If a theme constant names another one,
        // a file that defines that second name for itself does not change the first.
        const Env own{constant->owner, constant->file, nullptr, nullptr, env.path, env.depth};
        return Substitute(constant->value, own, constant->line, depth + 1);
    }

    void SlotContent(const XmlElement& e, const Env& env, std::vector<SceneNode>& out) {
        if (!env.slot) Fail(env, e.line, "<Slot/> belongs in a template");
        if (!e.attributes.empty() || !e.children.empty()) Fail(env, e.line, "<Slot/> takes no attributes or children");
        if (env.slot->used) Fail(env, e.line, "a template has one <Slot/> at most");
        // Set before the children are expanded and even when there is no use, so a second <Slot/>
        // fails in both cases.
        env.slot->used = true;
        if (!env.slot->use) return;
        // Uses the caller's Env, so $names and templates mean what they mean there, and a <Slot/>
        // among these children is the slot of the template around the use.
        for (const auto& child : env.slot->use->children) Element(child, *env.slot->env, out);
    }

    void Include(const XmlElement& e, const Env& env, std::vector<SceneNode>& out) {
        const auto* file = e.Find("file");
        const auto* folder = e.Find("folder");
        // The comparison is true when both attributes or neither are given.
        if ((file != nullptr) == (folder != nullptr) || e.attributes.size() != 1 || !e.children.empty())
            Fail(env, e.line, "<Include> takes either file or folder, and nothing else");
        if (file) return IncludeFile(Substitute(file->value, env, file->line), env, e.line, out);
        const std::string path = Substitute(folder->value, env, folder->line);
        const auto files = Resources::List(path, ".xml");
        if (files.empty()) Fail(env, e.line, fmt::format("there are no scene files below '{}'", path));
        for (const std::string& each : files) IncludeFile(each, env, e.line, out);
    }

    void IncludeFile(const std::string& path, const Env& env, int line, std::vector<SceneNode>& out) {
        if (path.starts_with(SceneLibrary::kThemeFolder))
            Fail(env, line, "the theme is known everywhere; include no part of it");
        // The list holds the chain now open, so including one file twice side by side is allowed.
        // Template starts with an empty list, and a template's body may come from a file not on
        // it, so the current file is compared too.
        if (std::ranges::find(includes, path) != includes.end() || path == env.file)
            Fail(env, line, fmt::format("'{}' includes itself", path));
        std::shared_ptr<const SceneScope> scope;
        try {
            scope = SceneLibrary::File(path);
        } catch (const SceneFileError& e) {
            if (e.line() != 0) throw;
            Fail(env, line, fmt::format("cannot include '{}': {}", path, e.message()));
        }
        includes.push_back(path);
        // Included objects see their own file's scope and none of the includer's parameters or
        // slot, though their path continues from the object above.
        const Env top{scope.get(), path, nullptr, nullptr, env.path, env.depth + 1};
        for (const XmlElement* object : scope->objects()) Element(*object, top, out);
        includes.pop_back();
    }
};

}  // namespace

std::vector<SceneNode> SceneExpander::File(const std::shared_ptr<const SceneScope>& scope) {
    Expander expander;
    // The file itself opens the chain, so an include that leads back to it is caught.
    expander.includes.push_back(scope->file());
    std::vector<SceneNode> nodes;
    const Env top{scope.get(), scope->file(), nullptr, nullptr, "", 0};
    for (const XmlElement* object : scope->objects()) expander.Element(*object, top, nodes);
    return nodes;
}

std::shared_ptr<const SceneNode> SceneExpander::Template(const SceneScope& scope, std::string_view name) {
    const auto* definition = scope.FindTemplate(name);
    if (!definition) return nullptr;
    // Kept under the scope that defines the template, not the one asking, so files that use a
    // theme template share one node. That holds because with no use nothing of `scope` enters the
    // result.
    return SceneLibrary::Made(*definition->owner, name, [&] {
        Expander expander;
        const Env top{&scope, definition->file, nullptr, nullptr, "", 0};
        auto node = expander.Instance(*definition, nullptr, top);
        if (!node.named) node.name = std::string(name);
        return std::make_shared<const SceneNode>(std::move(node));
    });
}

}  // namespace mw
