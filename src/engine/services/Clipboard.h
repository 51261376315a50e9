#pragma once

#include <string>
#include <string_view>

// The system clipboard, for codes that players copy and paste.
namespace mw {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace mw
