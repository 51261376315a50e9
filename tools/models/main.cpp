// Writes every model of the art kit as binary glTF below the folder it is given, and a list of what it wrote.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "Catalogue.h"
#include "GlbWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: marrowick-models <models folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    try {
        // What the last run wrote, so that a model the kit no longer makes does not linger where scenes would still
        // find it. Files that others put here are left alone.
        std::set<std::string> before;
        {
            std::ifstream old(folder + "/catalogue.txt");
            for (std::string line; std::getline(old, line);) before.insert(line);
        }
        std::string list;
        const mw::models::Catalogue catalogue = mw::models::Catalogue::Everything();
        for (const auto& entry : catalogue.entries()) {
            mw::models::GlbWriter::Save(entry.make(), folder + "/" + entry.path + ".glb");
            before.erase(entry.path);
            list += entry.path + "\n";
        }
        for (const std::string& gone : before) std::filesystem::remove(std::filesystem::path(folder) / (gone + ".glb"));
        std::ofstream out(folder + "/catalogue.txt", std::ios::trunc);
        out << list;
        if (!out) throw std::runtime_error("cannot write the catalogue");
    } catch (const std::exception& error) {
        std::cerr << "marrowick-models: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
