#pragma once

#include "engine/services/UrlOpener.h"

// Opens web and mail addresses from the browser page: in a new tab, with no way back to the game's page.
namespace mw {

class WebUrlOpener : public UrlOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace mw
