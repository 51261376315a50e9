#pragma once

#include <string_view>

// Opens an address in the system's browser or mail program.
namespace mw {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when the address was refused or nothing could open it.
    virtual bool Open(std::string_view url) = 0;

    /// Web and mail addresses only: the addresses come from settings and servers, and must never start a program
    /// or open a local file.
    static bool IsOpenable(std::string_view url);
};

}  // namespace mw
