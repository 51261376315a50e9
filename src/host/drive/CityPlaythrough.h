#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/drive/QuestPlayer.h"

// A patient player with no money but what the game pays. Each second it buys the cheapest useful thing it can
// afford through the commands the screens call, keeps its utilities ahead of what its buildings need, opens the next
// district when it may, answers every popup, and leaves the game for two hours after every four. When the city is built
// it watches the end sequence, collects the reward and moves on to the next city.
namespace Vornhollow {
class District;
}

namespace mw {

class CityPlaythrough {
public:
    /// What the player needs of the host that runs the game.
    struct Controls {
        std::function<void()> tick;                         // one second of game time, without frames
        std::function<void(int)> frames;                    // frames with the screens, the way a player sees them
        std::function<void(double)> away;                   // the app in the background for that many seconds
        std::function<bool(std::string_view)> press;        // presses the visible element of that name, if any
        std::function<std::vector<std::string>()> buttons;  // the paths of what can be pressed now
        std::function<void()> scroll;                       // draws a finger up the middle of the screen
        std::function<std::int64_t()> ticks;                // the game's ticks since the start
        QuestPlayer::Hands quests;                          // plays the quest that runs
    };
    /// How long the player stays and how long it is away: four sessions a day, eight hours away in all. A city
    /// that is not built after `giveUpHours` of ticks is stuck.
    struct Habits {
        double awakeSeconds = 4 * 3600;
        double awaySeconds = 2 * 3600;
        double giveUpHours = 120;
    };

    CityPlaythrough(Controls controls, Habits habits, std::ostream& out);

    /// Plays the current city from where it stands to 100 %, through the end screen and into the next city; the
    /// message of what blocked it otherwise.
    std::string PlayCity();

private:
    struct Offer;

    std::string Play();
    bool Shop();
    std::vector<Offer> Offers() const;
    static const Vornhollow::District* NextDistrictToOpen();
    static bool NextDistrictWaits();
    void OpenDistricts();
    void ResumeBuildings();
    /// A move in the running quest now and then; the message of why it can never be won otherwise.
    std::string PlayQuest();
    /// Notes each quest that starts and how it ended.
    void WatchQuest();
    void AnswerScreens();
    bool AnswerPopup();
    void Sleep();
    std::string FinishCity();
    std::string MoveOn(int nextCity);
    bool PressWhenShown(std::string_view button);
    std::string Offered() const;
    void Purchased(const std::string& what);
    void Report(int city) const;
    double Hours() const;

    Controls controls_;
    Habits habits_;
    std::ostream& out_;
    std::int64_t startTick_ = 0;
    double awake_ = 0;
    float nextLook_ = 0;  // no offer is cheaper than this: the shop waits until the cash reaches it
    int lookCountdown_ = 0;
    std::vector<double> purchases_;  // seconds of play at each purchase in the first quarter hour
    int purchaseCount_ = 0;
    std::vector<std::pair<int, double>> districts_;
    std::map<std::string, double> spent_;  // cash by kind of purchase
    std::map<std::string, int> answered_;  // presses by popup
    int nights_ = 0;
    std::string refused_;  // what the game would not sell
    struct QuestRun {
        std::string name;
        double startHours = 0;
        int completedBefore = 0;
    };
    QuestPlayer quests_;
    int questCountdown_ = 0;
    std::optional<QuestRun> questRun_;                        // the quest that runs
    std::vector<std::pair<std::string, double>> questsDone_;  // hours each took
    std::vector<std::string> questsMissed_;                   // ended without being won
};

}  // namespace mw
