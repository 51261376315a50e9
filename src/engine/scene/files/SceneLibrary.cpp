/*
 * Answers each request from one shared State and does the work on a miss: Objects expands what
 * File gives, File parses a document into a scope, and that scope has the Theme as its parent. A
 * result is stored after it is complete, so a fault leaves no entry and the next request tries
 * again. The State takes no lock.
 */
#include "engine/scene/files/SceneLibrary.h"

#include <map>
#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/files/SceneExpander.h"
#include "engine/scene/files/SceneFileError.h"
#include "engine/scene/files/SceneNode.h"
#include "engine/scene/files/SceneScope.h"
#include "engine/scene/files/XmlReader.h"

namespace mw {
namespace {

struct State {
    std::shared_ptr<const SceneScope> theme;
    std::map<std::string, std::shared_ptr<const SceneScope>, std::less<>> files;
    std::map<std::string, std::shared_ptr<const std::vector<SceneNode>>, std::less<>> objects;
    // Kept here rather than in the scopes: made nodes point at their scope, and a scope must not own them back.
    std::map<std::pair<std::shared_ptr<const SceneScope>, std::string>, std::shared_ptr<const SceneNode>> made;
};

State& state() {
    static State instance;
    return instance;
}

std::shared_ptr<const XmlElement> Parse(std::string_view path) {
    const auto text = Resources::ReadText(path);
    if (!text) throw SceneFileError(path, 0, "", "there is no such file");
    return std::make_shared<const XmlElement>(XmlReader::Parse(*text, path));
}

}  // namespace

std::shared_ptr<const SceneScope> SceneLibrary::Theme() {
    auto& s = state();
    if (s.theme) return s.theme;
    // The theme has no parent, so a lookup that reaches it ends there.
    auto theme = std::make_shared<SceneScope>(std::string(kThemeFolder), nullptr);
    for (const std::string& path : Resources::List(kThemeFolder, ".xml")) theme->Read(Parse(path), path, false);
    // Set after every file was read; an exception before this leaves no half-filled theme behind.
    s.theme = theme;
    return theme;
}

std::shared_ptr<const SceneScope> SceneLibrary::File(std::string_view path) {
    auto& s = state();
    if (const auto it = s.files.find(path); it != s.files.end()) return it->second;
    auto scope = std::make_shared<SceneScope>(std::string(path), Theme());
    scope->Read(Parse(path), path, true);
    s.files.emplace(std::string(path), scope);
    return scope;
}

std::shared_ptr<const std::vector<SceneNode>> SceneLibrary::Objects(std::string_view path) {
    auto& s = state();
    if (const auto it = s.objects.find(path); it != s.objects.end()) return it->second;
    auto objects = std::make_shared<const std::vector<SceneNode>>(SceneExpander::File(File(path)));
    s.objects.emplace(std::string(path), objects);
    return objects;
}

std::shared_ptr<const SceneNode> SceneLibrary::Made(const SceneScope& owner, std::string_view name,
                                                    const std::function<std::shared_ptr<const SceneNode>()>& make) {
    // The key shares ownership of the scope, so its address cannot pass to another scope while the
    // entry exists.
    auto key = std::make_pair(owner.shared_from_this(), std::string(name));
    auto& made = state().made;
    if (const auto it = made.find(key); it != made.end()) return it->second;
    auto node = make();
    made.emplace(std::move(key), node);
    return node;
}

// Drops the library's own references; scopes and nodes that others still hold stay valid, and the
// next request reads the files anew.
void SceneLibrary::Clear() {
    auto& s = state();
    s.made.clear();
    s.objects.clear();
    s.files.clear();
    s.theme.reset();
}

}  // namespace mw
