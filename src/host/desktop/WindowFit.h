#pragma once

// The size of the first window: portrait, as the game is laid out for phones, and as large as fits the screen.
namespace mw {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct WindowFit {
    /// 9:16 at about nine tenths of the usable height, narrower still when the screen is narrower than that.
    static WindowSize Portrait(int usableWidth, int usableHeight);
};

}  // namespace mw
