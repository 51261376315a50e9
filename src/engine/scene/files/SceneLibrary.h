#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The scene files read so far, parsed and expanded once each and kept until Clear: the theme (every file in
// screens/theme/), each file's scope, and each file's objects ready to build.
namespace mw {

class SceneScope;
struct SceneNode;

class SceneLibrary {
public:
    static constexpr std::string_view kThemeFolder = "screens/theme";

    static std::shared_ptr<const SceneScope> Theme();
    /// The scope of a file (a path in the content folder); throws a SceneFileError when it is missing or malformed.
    static std::shared_ptr<const SceneScope> File(std::string_view path);
    /// The objects of a file, expanded.
    static std::shared_ptr<const std::vector<SceneNode>> Objects(std::string_view path);
    /// A template of `owner` made with its defaults, for Prefab fields: made once by `make`, then kept.
    static std::shared_ptr<const SceneNode> Made(const SceneScope& owner, std::string_view name,
                                                 const std::function<std::shared_ptr<const SceneNode>()>& make);
    /// Forgets everything, so that changed files are read again.
    static void Clear();
};

}  // namespace mw
