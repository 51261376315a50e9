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
    auto theme = std::make_shared<SceneScope>(std::string(kThemeFolder), nullptr);
    for (const std::string& path : Resources::List(kThemeFolder, ".xml")) theme->Read(Parse(path), path, false);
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

void SceneLibrary::Clear() {
    auto& s = state();
    s.objects.clear();
    s.files.clear();
    s.theme.reset();
}

}  // namespace mw
