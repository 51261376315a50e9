#pragma once

#include <string>

#include "engine/services/MemoryPreferences.h"

namespace mw {

class FileStore;

// Preferences kept as one JSON object in a file of the data folder; Save writes it whole through the file store,
// which replaces it safely. The store must outlive the preferences.
class JsonFilePreferences : public MemoryPreferences {
public:
    static constexpr std::string_view kFile = "preferences.json";

    /// Reads what was saved. A broken file is reported, kept beside as "<name>.broken", and the values start empty.
    explicit JsonFilePreferences(FileStore& files, std::string name = std::string(kFile));

    bool Save() override;

private:
    void Load();

    FileStore& files_;
    std::string name_;
};

}  // namespace mw
