#pragma once

#include <string_view>

// The hosting page as the program reaches it: a message in place of the game when it cannot go on.
namespace mw {

class WebPage {
public:
    /// Covers the game with `text`, for a player to read.
    static void ShowProblem(std::string_view text);
};

}  // namespace mw
