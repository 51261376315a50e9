#pragma once

#include "engine/services/Clipboard.h"

// The system clipboard, through SDL; it needs SDL's video to be running.
namespace mw {

class SdlClipboard : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(std::string_view text) override;
};

}  // namespace mw
