// Renders the game's sound effects and music into the folder given as the only argument.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Effects.h"
#include "Tracks.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marrowick-sounds <output folder>\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // The sounds were once written as WAV, which would still be packed with the rest when left behind.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".wav") std::filesystem::remove(entry.path());
        mw::sounds::Effects::Render(folder);
        mw::sounds::Tracks::Render(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "marrowick-sounds: %s\n", error.what());
        return 1;
    }
    return 0;
}
