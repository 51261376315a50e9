#pragma once

#include <string>

namespace Vornhollow {

/// One line of a chat with an inhabitant, who is known by name: what the player wrote or what came back.
struct PeopleChatMsg {
    std::string peopleName;
    std::string msg;
};

}  // namespace Vornhollow
