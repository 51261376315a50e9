#pragma once

#include <string>

// One line of a play script, read and checked: what to do and its argument.
namespace mw {

struct ScriptStep {
    enum class Kind {
        Start,
        Wait,
        Ticks,
        Press,
        Tap,
        TapVehicle,
        TapPerson,
        TapQuest,
        Reach,
        Open,
        Drag,
        Wheel,
        Type,
        Back,
        Pause,
        Resume,
        Away,
        Expect,
        ExpectUnder,
        ExpectKey,
        ExpectFailure,
        ExpectSound,
        Vehicles,
        ExpectVehicles,
        ExpectTrafficStill,
        ExpectTrafficMoves,
        ExpectStops,
        People,
        ExpectPeople,
        ExpectPeopleLeave,
        ExpectWalkBack,
        ReachPerson,
        Texts,
        Targets,
        Screenshot,
        Quit,
        Crash,
        BuildEverything,
        BalancingCheck,
        Fill,
        PlayCities,
        Monkey,
        Video
    };

    int line = 0;  // from 1
    Kind kind = Kind::Start;
    std::string text;    // the name, text or file of the steps that take one
    double seconds = 0;  // wait, away
    int count = 0;       // ticks, monkey
};

}  // namespace mw
