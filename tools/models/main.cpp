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
        std::string list;
        std::set<std::filesystem::path> written;
        const mw::models::Catalogue catalogue = mw::models::Catalogue::Everything();
        for (const auto& entry : catalogue.entries()) {
            const std::string path = folder + "/" + entry.path + ".glb";
            mw::models::GlbWriter::Save(entry.make(), path);
            written.insert(std::filesystem::path(path).lexically_normal());
            list += entry.path + "\n";
        }
        // A model that the kit no longer makes must not linger where scenes would still find it.
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.path().extension() == ".glb" && !written.contains(file.path().lexically_normal()))
                std::filesystem::remove(file.path());
        }
        std::ofstream out(folder + "/catalogue.txt", std::ios::trunc);
        out << list;
        if (!out) throw std::runtime_error("cannot write the catalogue");
    } catch (const std::exception& error) {
        std::cerr << "marrowick-models: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
