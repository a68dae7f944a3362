#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestGame.h"

namespace qlb::savegametest {

namespace fs = std::filesystem;

// A started program with the two sample teams loaded and set through the
// handlers a user triggers (designated hitters, each side's first pitcher on
// the mound), then `plays` plate appearances played to their end.
std::unique_ptr<TestGame> gameInProgress(std::uint64_t seed, int plays);
// One plate appearance: "Next Up...", "SWING", and time until it is over.
void playOne(TestGame& t);

// Every value of the main, player data, statistics and options windows, by
// control: texts, captions, colours, places, states, list items, grid cells.
std::map<std::string, std::string> snapshot(Game& g);

// A fresh folder for the files of one test, removed with the object.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    fs::path path;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, const std::string& bytes);

// Saves through "Save Game" into `file`.
void saveGame(TestGame& t, const fs::path& file);
// Loads through "Load Game" from `file`.
void loadGame(TestGame& t, const fs::path& file);

}  // namespace qlb::savegametest

namespace qlb::savegametest {

// A saved game file as lines, with the places its counts lead to.
struct SavedLines {
    explicit SavedLines(const std::string& bytes);
    std::string bytes() const;
    std::vector<std::string> lines;  // without their CR LF
    int ballpark = -1;  // the ballpark's name (the line holding "DEFAULT.bpk")
    int c1 = -1;        // the ticker's line count, first line of the last fixed section
    int tickerLines() const { return std::stoi(lines[c1]); }
};

}  // namespace qlb::savegametest
