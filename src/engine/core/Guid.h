#pragma once

#include <string>

namespace mw {

class Random;

// Random identifiers in the usual 36-character form, "0f8fad5b-d9cb-469f-a165-70867728950e" (version 4).
class Guid {
public:
    /// From the given generator: the same seed gives the same identifiers. Never for anything that must stay secret.
    static std::string New(Random& random);
    /// From the system's unpredictable source, for identifiers that act as a secret (a session id).
    static std::string NewUnpredictable();
};

}  // namespace mw
