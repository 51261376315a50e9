#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Model.h"

namespace mw::models {

/// Every model the tool writes, by its resource path below models/ ("buildings/RESIDENTS_0_1"), in a fixed order.
class Catalogue {
public:
    struct Entry {
        std::string path;
        std::function<Model()> make;
    };

    /// All of them: buildings, street elements, supply structures, extensions, construction, statues, clouds,
    /// vehicles, ground pieces, people and hats.
    static Catalogue Everything();

    void Add(std::string path, std::function<Model()> make);
    /// A model of one part, named after the file.
    void Add(std::string path, std::function<void(MeshKit&)> shapes);
    const std::vector<Entry>& entries() const& { return entries_; }
    /// A catalogue about to go hands its entries over, so that looping over a fresh one is safe.
    std::vector<Entry> entries() && { return std::move(entries_); }

private:
    std::vector<Entry> entries_;
};

}  // namespace mw::models
