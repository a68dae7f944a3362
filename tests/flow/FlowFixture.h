#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "forms/NumberText.h"
#include "stats/Stats.h"
#include "teams/Teams.h"

namespace qlb {

using Items = std::vector<std::string>;

// A started program whose team data store is filled directly: each team
// has nine batters (rows 1-9, "<prefix>C" ... "<prefix>DH") and the
// pitcher "<prefix>Arm" with his batting line "Pi" (row 10) before his
// pitching line "P" (row 11). Both pitchers are on the mound.
struct FlowTest : ::testing::Test {
    TestGame t;
    Game& g = t.g();
    Main& M = g.Main();
    PlayerDataForm& P = g.PlayerDataForm();
    StatsForm& S = g.StatsForm();

    static constexpr const char* kPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

    void SetUp() override {
        t.start();
        team(P.MSFlexGrid1, "v", "Visitors");
        team(P.MSFlexGrid2, "h", "Homers");
        lineup(P.lb_Team1Players, "v");
        lineup(P.lb_Team2Players, "h");
        P.lbl_VisPitcher.setCaption("vArm");
        P.lbl_HomePitcher.setCaption("hArm");
        P.tb_pitcher1.setText("11");
        P.tb_pitcher2.setText("11");
        P.lbl_TeamName1.setCaption("Visitors");
        P.lbl_TeamName2.setCaption("Homers");
        M.lbl_VisitorTeam.setCaption("*Visitors");
        M.lbl_HomeTeam.setCaption("Homers");
        M.pbx_Controls.setEnabled(true);
        P.Option2.setValue(true);  // pitchers do not bat
    }

    static std::string playerLine(const std::string& name, const std::string& team, const std::string& pos) {
        return name + "," + team + "," + pos + ",1,2,3,4,5,6,7,8,9,10,11,12,13,.300,.400,.285,.950\r\n";
    }
    static void team(Grid& grid, const std::string& prefix, const std::string& name) {
        std::string bytes;
        for (const char* pos : kPositions) bytes += playerLine(prefix + pos, name, pos);
        bytes += playerLine(prefix + "Arm", name, "Pi");
        bytes += playerLine(prefix + "Arm", name, "P");
        FillTeamGrid(grid, ReadMasterData(bytes));
    }
    static void lineup(ListBox& list, const std::string& prefix) {
        list.clear();
        for (const char* pos : kPositions) list.addItem(prefix + pos + "_" + pos);
    }

    // The modal windows are closed as the user would; their texts are kept.
    std::vector<std::string> boxes;
    void recordBoxes(int n) {
        for (int i = 0; i < n; ++i)
            t.platform.modalResponders.push_back([this](Form& f) {
                if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) boxes.push_back(g.CustMsgBoxERR().Label1.caption());
                else boxes.push_back(f.name());
                f.hide();
            });
    }

    // A half-inning as it stands.
    void state(const char* inning, const char* code, const char* side, const char* outs, const char* totalOuts) {
        M.tb_INN.setText(inning);
        M.tb_INN_status.setText(code);
        M.tb_AtBat.setText(side);
        M.tb_OUTS.setText(outs);
        M.tb_TOTAL_OUTS.setText(totalOuts);
    }
    void score(int visitors, int home) {
        M.lbl_VisitorScore.setCaption(std::to_string(visitors));
        M.lbl_HomeScore.setCaption(std::to_string(home));
    }
    static std::string cell(const Grid& grid, int row, int col) { return grid.textMatrix(row, col); }
};

}  // namespace qlb
