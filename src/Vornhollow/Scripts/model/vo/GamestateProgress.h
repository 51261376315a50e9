#pragma once

#include <boost/describe/enum.hpp>

namespace Vornhollow {

/// The steps of a game-state transfer that the full-screen loader shows.
enum class GamestateProgress {
    UNKNOWN = 0,
    SHOW_FULLSCREEN_LOADER = 1,
    HIDE_FULLSCREEN_LOADER = 2,
    AUTO_SAVE_BEGIN = 3,
    AUTO_SAVE_DONE = 4,
};
BOOST_DESCRIBE_ENUM(GamestateProgress, UNKNOWN, SHOW_FULLSCREEN_LOADER, HIDE_FULLSCREEN_LOADER, AUTO_SAVE_BEGIN,
                    AUTO_SAVE_DONE)

}  // namespace Vornhollow
