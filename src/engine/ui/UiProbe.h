#pragma once

// Tells scripted runs what the interface shows: every element that takes a press, where it is and whether something
// above it would take the press instead, and every label with its text.
namespace mw {

class UiProbe {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace mw
