#pragma once

#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

// Remembers the addresses it was asked to open, for tests and for hosts without a browser.
namespace mw {

class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(std::string_view url) override {
        if (!IsOpenable(url)) return false;
        opened.emplace_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

}  // namespace mw
