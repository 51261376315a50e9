// Reads a city plan, checks it and writes its scene; a plan that breaks a rule stops the build with one line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "PlanChecker.h"
#include "PlanReader.h"
#include "SceneWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marrowick-cities plan scene\n");
        return 2;
    }
    try {
        const cities::Plan plan = cities::PlanReader::ReadFile(argv[1]);
        cities::PlanChecker::Check(plan);
        const std::string scene = cities::SceneWriter::Write(plan);
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out.parent_path());
        const std::filesystem::path temporary = out.string() + ".part";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            file << scene;
            if (!file.flush()) throw std::runtime_error("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
