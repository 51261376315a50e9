// Reads a city plan, checks it and writes its scene and, beside it, its walk graph; a plan that breaks a rule stops
// the build with one line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "PlanChecker.h"
#include "PlanReader.h"
#include "SceneWriter.h"
#include "Walks.h"

namespace {

// Written whole or not at all: a stopped build leaves no half file that looks new.
void WriteWhole(const std::filesystem::path& out, std::string_view bytes) {
    const std::filesystem::path temporary = out.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marrowick-cities plan scene\n");
        return 2;
    }
    try {
        const cities::Plan plan = cities::PlanReader::ReadFile(argv[1]);
        cities::PlanChecker::Check(plan);
        const std::string scene = cities::SceneWriter::Write(plan);
        const mw::Bytes walks = cities::Walks::Make(plan);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out.parent_path());
        WriteWhole(out, scene);
        WriteWhole(std::filesystem::path(out).replace_extension(".nav"), mw::AsText(walks));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
