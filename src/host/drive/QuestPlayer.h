#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Vornhollow/Scripts/model/vo/QuestJobType.h"

// The patient player's way through the running quest: what it does for the current job, one move at a time, as a
// player would make it with taps and presses. Each kind of job has a row in the table of QuestPlayer.cpp: its move,
// and what makes it impossible to win. The tutorial is played by the buying itself and has no rows here.
namespace Vornhollow {
class DefaultQuest;
struct QuestJob;
}  // namespace Vornhollow

namespace mw {

class QuestPlayer {
public:
    /// What the player needs of the host that runs the game.
    struct Hands {
        /// Taps the world object at that path (or a collider below it), brought into reach; false when none can be.
        std::function<bool(const std::string& path)> tap;
        /// Taps a walking person the filter takes (by the person's uid), as a player taps someone in the street;
        /// false when nobody it takes can be reached.
        std::function<bool(const std::function<bool(int uid)>& wanted)> tapPerson;
        /// Presses the visible element of that name, if any.
        std::function<bool(std::string_view name)> press;
        std::function<void(int count)> frames;
    };

    /// One kind of job: a move that advances it (false when nothing could be done this time, as when nobody is in
    /// reach), and why it can never be done (empty while it can).
    struct Row {
        Vornhollow::QuestJobType type;
        bool (*move)(const Hands& hands, Vornhollow::DefaultQuest& quest, const Vornhollow::QuestJob& job);
        std::string (*blocked)(Vornhollow::DefaultQuest& quest, const Vornhollow::QuestJob& job);
    };

    explicit QuestPlayer(Hands hands) : hands_(std::move(hands)) {}

    /// The scene object of the quest the model runs, while the city shows it; none in the tutorial.
    static Vornhollow::DefaultQuest* RunningQuest();
    /// One move toward the end of the running quest; false when there was nothing to do or it did not help.
    bool Move();
    /// Why the running quest can never be won: a job with no row, or a row that finds it blocked. Empty while it can,
    /// and while no quest shows.
    static std::string Unwinnable();

private:
    static const Row* RowFor(Vornhollow::QuestJobType type);

    Hands hands_;
};

}  // namespace mw
