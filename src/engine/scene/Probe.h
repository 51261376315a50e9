#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// What a script can see and reach on screen. The interface and the touch camera register sources here; the script
// host asks them what can be pressed, which labels show and which world objects can be tapped, and then plays real
// pointer events at the places they give. Positions are window pixels, y down, as in Input.
namespace mw {

class Probe {
public:
    /// An interface element that takes a press: a button, a toggle, a field.
    struct Pressable {
        std::string path;      // object path from the scene root, '/' between names
        std::string text;      // its caption, empty when it has none
        Rect area;             // where it is on screen
        bool covered = false;  // something above it (a popup, a blocker) takes the press instead
    };
    /// A text that shows on screen now.
    struct Label {
        std::string path;
        std::string text;
    };
    /// A world object that a tap on the city can hit.
    struct WorldTarget {
        std::string path;
    };

    using Pressables = std::function<std::vector<Pressable>()>;
    using Labels = std::function<std::vector<Label>()>;
    using WorldTargets = std::function<std::vector<WorldTarget>()>;
    /// Moves the camera so that the object at `path` is in sight, and says where to tap it; nothing when it can't.
    /// Objects may share a path: `nth` counts among those, from 0.
    using Reveal = std::function<std::optional<Vec2>(std::string_view path, int nth)>;

    /// Each returns an id for Remove. Sources list only what is visible: a hidden element is not listed.
    static int AddPressables(Pressables source);
    static int AddLabels(Labels source);
    static int AddWorld(WorldTargets targets, Reveal reveal);
    static void Remove(int id);

    /// Everything the sources list now, in the order the sources were added.
    static std::vector<Pressable> pressables();
    static std::vector<Label> labels();
    static std::vector<WorldTarget> worldTargets();
    /// Asks the sources in turn to bring `path` (the `nth` object of a source with that path) into view; the first
    /// place given wins.
    static std::optional<Vec2> RevealWorld(std::string_view path, int nth = 0);
    /// Which of the objects sharing its path the target at `index` of the targets is: the `nth` of RevealWorld.
    static int Occurrence(const std::vector<WorldTarget>& targets, std::size_t index);

    /// Forgets every source, for tests.
    static void Reset();
};

}  // namespace mw
