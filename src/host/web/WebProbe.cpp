// What the page's tests can see and reach, as the script host sees it: the texts on screen, what can be pressed and
// where, and the world objects that a tap can hit. Positions are canvas pixels from the top left; the page divides
// them by the device pixel ratio to tap them.

#include <optional>
#include <string>

#include <emscripten/emscripten.h>

#include "engine/core/JsonWriter.h"
#include "engine/scene/Probe.h"

namespace {

void Point(mw::JsonWriter& json, mw::Vec2 at) {
    json.BeginArray();
    json.Float(at.x);
    json.Float(at.y);
    json.EndArray();
}

std::string& Answer() {
    static std::string answer;
    return answer;
}

}  // namespace

extern "C" {

// {"press": [{"path", "text", "at": [x, y], "covered"}], "labels": [{"path", "text"}], "world": [path]}
EMSCRIPTEN_KEEPALIVE const char* marrowick_probe() {
    mw::JsonWriter json;
    json.BeginObject();
    json.Key("press");
    json.BeginArray();
    for (const auto& item : mw::Probe::pressables()) {
        json.BeginObject();
        json.Key("path");
        json.String(item.path);
        json.Key("text");
        json.String(item.text);
        json.Key("at");
        Point(json, item.area.Center());
        json.Key("covered");
        json.Bool(item.covered);
        json.EndObject();
    }
    json.EndArray();
    json.Key("labels");
    json.BeginArray();
    for (const auto& label : mw::Probe::labels()) {
        json.BeginObject();
        json.Key("path");
        json.String(label.path);
        json.Key("text");
        json.String(label.text);
        json.EndObject();
    }
    json.EndArray();
    json.Key("world");
    json.BeginArray();
    for (const auto& target : mw::Probe::worldTargets()) json.String(target.path);
    json.EndArray();
    json.EndObject();
    Answer() = json.Take();
    return Answer().c_str();
}

// Moves the camera so that the world target at that place of the probe's list is in sight: "[x, y]" to tap it, or
// "null" when it can't be.
EMSCRIPTEN_KEEPALIVE const char* marrowick_reveal(int index) {
    const auto targets = mw::Probe::worldTargets();
    std::optional<mw::Vec2> at;
    if (index >= 0 && index < static_cast<int>(targets.size()))
        at = mw::Probe::RevealWorld(targets[index].path, mw::Probe::Occurrence(targets, index));
    mw::JsonWriter json;
    if (at) {
        Point(json, *at);
    } else {
        json.Null();
    }
    Answer() = json.Take();
    return Answer().c_str();
}
}
