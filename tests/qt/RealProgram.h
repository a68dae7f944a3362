#pragma once
// Helpers of the tests that start the real program from a folder of their
// own.
#include <filesystem>
#include <fstream>

namespace qlb::realprogram {

// An installation: the program, its ballparks and teams.
inline void install(const std::filesystem::path& folder, bool withProgram) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy(QLB_ASSETS_DIR "/ballparks", folder / "ballparks");
    std::filesystem::copy(QLB_ASSETS_DIR "/teams", folder / "teams");
    if (withProgram) std::filesystem::copy_file(QLB_PROGRAM, folder / "quillembury");
}

// The offscreen platform's description of a screen as wide as the game
// needs: a narrower one has start-up wait on a warning first.
inline void describeWideScreen(const std::filesystem::path& file) {
    std::ofstream(file) << R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
            "height": 1080, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
}

}  // namespace qlb::realprogram
