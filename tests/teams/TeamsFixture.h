#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "TestGame.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "teams/Teams.h"

namespace qlb {

using Items = std::vector<std::string>;

// A started game and team files written for the test.
struct TeamsTest : ::testing::Test {
    TestGame t;
    Game& g = t.g();
    Main& M = g.Main();
    PlayerDataForm& P = g.PlayerDataForm();
    LoadTeamsForm& D = g.LoadTeamsForm();
    std::filesystem::path dir;

    void SetUp() override {
        t.start();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("qlb_teams_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A player line: name, team, position and seventeen statistics ending
    // in the fielding percentage.
    static std::string line(const std::string& name, const std::string& pos, const std::string& fpct = ".950",
                            const std::string& team = "Reds") {
        return name + "," + team + "," + pos + ",1,2,3,4,5,6,7,8,9,10,11,12,13,.300,.400,.285," + fpct;
    }
    // Nine batters (C, 1B, 2B, 3B, SS, LF, CF, RF, DH).
    static Items nine(const std::string& prefix) {
        Items v;
        for (const char* pos : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"})
            v.push_back(line(prefix + pos, pos));
        return v;
    }
    // A sound team: the nine batters and a pitcher on line 10.
    static Items team(const std::string& prefix) {
        Items v = nine(prefix);
        v.push_back(line(prefix + "Starter", "P"));
        return v;
    }
    std::filesystem::path file(const std::string& name, const Items& lines, const char* end = "\r\n") {
        std::string text;
        for (const auto& l : lines) text += l + end;
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::filesystem::path sample(const char* name) { return sampleTeamFile(name); }

    void loadVisitor(const std::filesystem::path& p) {
        t.platform.openAnswers.push_back(p);
        lbl_LoadVisitor_Click(g);
    }
    void loadHome(const std::filesystem::path& p) {
        t.platform.openAnswers.push_back(p);
        lbl_LoadHome_Click(g);
    }

    // The next modal boxes are recorded and closed as the user would.
    std::vector<std::string> shown;
    void closeModals(int n) { recordAndCloseModals(t, n, shown); }
};

}  // namespace qlb
