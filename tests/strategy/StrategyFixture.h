#pragma once
#include "BaseState.h"
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "TestGame.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/Rng.h"

namespace qlb {

// Draws planned by their range (1..n takes the next value planned for n):
// the strategy procedures draw in ranges of their own (99, 2, 100, 5, 3,
// 1000), so a test plans them without counting the draws of the ball
// flights they launch; those get 1 unless planned.
class KeyedRng : public Rng {
public:
    void plan(int n, std::initializer_list<int> values) { draws_[n].insert(draws_[n].end(), values); }
    int draw(int n) override {
        auto& q = draws_[n];
        if (q.empty()) return 1;
        const int v = q.front();
        q.pop_front();
        if (v < 1 || v > n) throw UnplannedDraw("planned " + std::to_string(v) + " outside 1.." + std::to_string(n));
        return v;
    }
    float uniform() override { return 0.0f; }
    bool allUsed() const {
        for (const auto& [n, q] : draws_)
            if (!q.empty()) return false;
        return true;
    }

private:
    std::map<int, std::deque<int>> draws_;
};

// A started game with a batter in the box: the cards, the field's names,
// the teams' names in the box score, no outs, the visitors batting.
struct StrategyTest : ::testing::Test {
    TestGame t{std::make_unique<KeyedRng>()};
    Game& g;
    Main& M;
    PlayerDataForm& P;
    StatsForm& S;

    StrategyTest() : g(t.g()), M(g.Main()), P(g.PlayerDataForm()), S(g.StatsForm()) {
        t.start();
        for (int i = 0; i < 20; ++i) {
            M.Text1(i).setText("");
            M.Text2(i).setText("");
        }
        M.Text1(0).setText("Batter");
        M.Text1(1).setText("Visitors");
        M.Text1(18).setText(".280");
        M.Text2(0).setText("Pitcher");
        M.Text2(3).setText(".250");
        M.lbl_Batter.setCaption("Batter");
        M.lbl_Pitch.setCaption("Pitch");
        M.lbl_Catch.setCaption("Catch");
        M.lbl_3rd.setCaption("Third");
        S.lbl_VisTeam.setCaption("Visitors");
        S.lbl_HomeTeam.setCaption("Homers");
        M.tb_AtBat.setText("1");
        M.tb_INN.setText("1");
        M.tb_INN_status.setText("T");
        M.tb_OUTS.setText("0");
        M.tb_TOTAL_OUTS.setText("0");
        M.tb_GameInProgress.setText("1");
        M.tb_HitNRun.setText("0");
        M.tb_IntBB.setText("0");
        batterInTheBox(true);
        for (CommandButton* b : {&M.Command1, &M.Command4, &M.Command5, &M.Command6, &M.cmd_IntBB})
            b->setEnabled(true);
        setBases(".", ".", ".");
        // Sure-handed fielders: a ground ball is fielded cleanly.
        for (int k = 0; k <= 8; ++k) M.tb_FieldPosition(k).setText("1");
        // Full lineups, so a change of sides can put either team on the field.
        P.Option2.setValue(true);  // pitchers do not bat
        P.lb_Team1Players.clear();
        P.lb_Team2Players.clear();
        for (const char* pos : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"}) {
            P.lb_Team1Players.addItem(std::string("Vis") + pos + "_" + pos);
            P.lb_Team2Players.addItem(std::string("Home") + pos + "_" + pos);
        }
    }

    KeyedRng& rng() { return static_cast<KeyedRng&>(*t.rng); }

    // "Next Up..." disabled and "SWING" enabled while a batter is up.
    void batterInTheBox(bool up) {
        M.lbl_Command3.setEnabled(!up);
        M.lbl_Command1.setEnabled(up);
    }

    // Runners on third, second and first ("." for nobody); entry 0 holds
    // the runner who left the bases before.
    void setBases(const std::string& third, const std::string& second, const std::string& first,
                  const std::string& left = "Gone") {
        qlb::setBases(M, third, second, first, left);
    }
    // Entry 0, third, second, first.
    std::array<std::string, 4> runnerList() const { return qlb::runnerList(M); }
    // The three markers, third, second, first: 'G' green, '-' dark grey.
    std::string markers() const { return qlb::markers(M); }
    bool labelsMirrorList() const { return qlb::labelsMirrorList(M); }

    // A player line in a team grid: name, SB (column 15) and CS (16).
    static void putPlayer(Grid& grid, int row, const std::string& name, const std::string& sb, const std::string& cs) {
        grid.setTextMatrix(row, 1, name);
        grid.setTextMatrix(row, 15, sb);
        grid.setTextMatrix(row, 16, cs);
    }
    // A cell of a player's box-score row ("" without a row).
    static std::string boxCell(const Grid& grid, const std::string& name, int nameCol, int col) {
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, nameCol) == name) return grid.textMatrix(r, col);
        return "";
    }

    // The next modal windows: each runs `act` (as the user) and is recorded
    // by name, a message box by its text; with no action it is closed.
    std::vector<std::string> shown;
    void onModal(std::function<void(Form&)> act = {}) {
        t.platform.modalResponders.push_back([this, act](Form& f) {
            if (&f == static_cast<Form*>(&g.CustMsgBox()))
                shown.push_back(g.CustMsgBox().Label1.caption());
            else if (&f == static_cast<Form*>(&g.CustMsgBoxERR()))
                shown.push_back("error box: " + g.CustMsgBoxERR().Label1.caption());
            else
                shown.push_back(f.name());
            if (act)
                act(f);
            else if (&f == static_cast<Form*>(&g.CustMsgBox()))
                g.CustMsgBox().Label2.Click();
            else
                f.hide();
        });
    }
    // The "Program Error" boxes shown.
    std::vector<std::string> programErrors() const {
        std::vector<std::string> out;
        for (const auto& m : t.platform.messages)
            if (m.title == "Program Error") out.push_back(m.text);
        return out;
    }
    static void press(Label& button) {
        if (button.MouseDown) button.MouseDown(1, 0, 0, 0);
    }
};

}  // namespace qlb
