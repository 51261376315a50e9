#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "TestFolder.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/scene/ActionBinding.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/files/SceneFileError.h"

// Small components of the tests' own, registered in SceneFileTestSupport.cpp, and a fixture that writes scene files
// into a content folder of its own.
namespace mw {

enum class Mood { Calm, Busy };
BOOST_DESCRIBE_ENUM(Mood, Calm, Busy)

/// An event that code adds listeners to and a file may give an action, as a button's click is.
struct PressEvent {
    ActionBinding action;
    std::vector<Callback<>> listeners;
    void SetAction(ActionBinding bound) { action = std::move(bound); }
    void Remap(const CopyMap& map) { action.Remap(map); }
    void Invoke() const {
        action();
        for (const auto& listener : listeners) listener();
    }
};

/// Has a field of every kind a file can set, and operations that note their calls.
class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string text;
    Mood mood = Mood::Calm;
    Vec2 extent{0};
    Vec3 offset{0};
    Vec4 corners{0};
    Color tint;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<Mood> moods;
    OptionalRef<GameObject> target;
    OptionalRef<Probe> other;
    std::vector<Ref<GameObject>> targets;
    ActionBinding onClick;
    PressEvent onPress;
    Prefab row;

    std::vector<std::string> calls;  // not described: files cannot reach it
    bool targetSetAtAwake = false;

    void OnSelect(int index) { calls.push_back("OnSelect " + std::to_string(index)); }
    void OnClose() { calls.push_back("OnClose"); }
    void Say(std::string word) { calls.push_back("Say " + word); }
    void Pair(int, int) {}

    std::string_view TypeName() const override { return "Probe"; }
    BOOST_DESCRIBE_CLASS(Probe, (Component),
                         (count, speed, on, text, mood, extent, offset, corners, tint, numbers, words, moods, target,
                          other, targets, onClick, onPress, row, OnSelect, OnClose, Say, Pair),
                         (), ())

protected:
    void Awake() override { targetSetAtAwake = static_cast<bool>(target); }
};

/// A described subclass: it has the fields of Probe too.
class LoudProbe : public Probe {
public:
    int volume = 0;
    std::string_view TypeName() const override { return "LoudProbe"; }
    BOOST_DESCRIBE_CLASS(LoudProbe, (Probe), (volume), (), ())
};

/// Shares the field name `size` with nothing but itself, and `count` with Probe.
class Crate : public Component {
public:
    Vec3 size{1};
    int count = 0;
    std::map<int, int> unsettable;
    std::string_view TypeName() const override { return "Crate"; }
    BOOST_DESCRIBE_CLASS(Crate, (Component), (size, count, unsettable), (), ())
};

/// Has a part that every file making it must name, and one that a file may leave out.
class Sheet : public Component {
public:
    Ref<GameObject> content;
    OptionalRef<GameObject> badge;
    std::string_view TypeName() const override { return "Sheet"; }
    BOOST_DESCRIBE_CLASS(Sheet, (Component), (content, badge), (), ())
};

/// Calls itself by another name than it is registered under.
class Misnamed : public Component {
public:
    std::string_view TypeName() const override { return "SomethingElse"; }
};

class SceneFileTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        folder = mw::test::TestFolder("scene-files") / "content";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Resources::SetRoot(folder.string());
        SceneFiles::ClearCache();
    }
    void TearDown() override {
        SceneFiles::ClearCache();
        std::filesystem::remove_all(folder.parent_path());
        SceneTest::TearDown();
    }

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << text;
    }
    /// Writes a scene file holding `body` and builds it.
    std::vector<GameObject*> Load(const std::string& body, const std::string& path = "screens/Test.xml") const {
        Write(path, "<Scene>\n" + body + "\n</Scene>\n");
        return SceneFiles::Build(path);
    }
    /// The error of loading `body`, or "" when it loads.
    std::string ErrorOf(const std::string& body) const {
        SceneFiles::ClearCache();
        try {
            Load(body);
        } catch (const SceneFileError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path folder;
};

}  // namespace mw
