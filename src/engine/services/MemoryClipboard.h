#pragma once

#include "engine/services/Clipboard.h"

// A clipboard inside the program, for tests and for hosts that reach no system clipboard.
namespace mw {

class MemoryClipboard : public Clipboard {
public:
    std::string GetText() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace mw
