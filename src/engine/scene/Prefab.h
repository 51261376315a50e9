#pragma once

#include <memory>
#include <string>
#include <string_view>

// Something a scene file describes, to be made when the code asks: a template named by a Prefab field, or the first
// object of screens/prefabs/<path>.xml through Load. Each Instantiate builds a fresh object from the file, so its
// references and actions find what surrounds it where it is put. Cheap to copy.
namespace mw {

class GameObject;
struct SceneNode;

class Prefab {
public:
    Prefab() = default;
    Prefab(std::string name, std::shared_ptr<const SceneNode> node);

    /// The first object of screens/prefabs/<path>.xml ("UI/Name"), read once and kept. Throws when the file is
    /// missing or wrong.
    static Prefab Load(std::string_view path);

    explicit operator bool() const { return node_ != nullptr; }
    const std::string& name() const { return name_; }
    /// A new object under `parent` (nullptr: a root of the active scene), active unless its file says otherwise.
    /// Throws a SceneFileError when something in it is unknown; then nothing of it is left.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    std::string name_;
    std::shared_ptr<const SceneNode> node_;
};

}  // namespace mw
