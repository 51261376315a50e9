#pragma once

#include <vector>

#include <sys/types.h>

#include "engine/services/UrlOpener.h"

// Opens web and mail addresses with the desktop's xdg-open, started directly (no shell reads the address). Finished
// openers are reaped on later calls, so none lingers.
namespace mw {

class XdgUrlOpener : public UrlOpener {
public:
    ~XdgUrlOpener() override;
    bool Open(std::string_view url) override;

private:
    void Reap();

    std::vector<pid_t> running_;
};

}  // namespace mw
