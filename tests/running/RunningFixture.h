#pragma once
#include <array>
#include <string>
#include <vector>

#include "TestGame.h"
#include "core/Main.h"
#include "core/StatsForm.h"

namespace qlb::running_test {

// A started game with the visitors at bat, set up for one play of base
// running: bases and runners as given, a batter on the card and a play text.
struct RunningFixture {
    static constexpr Colour kUntouched = rgb(1, 2, 3);  // an "empty" colour nobody writes

    TestGame t;
    Main& m;
    std::vector<std::string> scoreWrites;  // captions written to the batting side's label

    RunningFixture() : t(), m((t.start(), t.g().Main())) {
        m.tb_AtBat.setText("1");
        m.tb_OUTS.setText("0");
        m.Text1(0).setText("Bo");
        m.lbl_VisitorScore.setCaption("0");
        m.lbl_HomeScore.setCaption("0");
        m.lbl_VisitorScore.Change = [this] { scoreWrites.push_back(m.lbl_VisitorScore.caption()); };
    }

    ScriptedRng& rng() { return t.scripted(); }

    // Bases as "1", "23", "123" ... ("" empty); empty bases get a colour
    // that is neither green nor dark grey, so a marker left alone shows.
    // Runners: Lou just left, Tom on third, Sam on second, Fay on first.
    void bases(const std::string& occupiedBases) {
        const bool f = occupiedBases.find('1') != std::string::npos;
        const bool s = occupiedBases.find('2') != std::string::npos;
        const bool th = occupiedBases.find('3') != std::string::npos;
        m.lbl_1B.setBackColor(f ? colours::Green : kUntouched);
        m.lbl_2B.setBackColor(s ? colours::Green : kUntouched);
        m.lbl_3B.setBackColor(th ? colours::Green : kUntouched);
        setList({"Lou", th ? "Tom" : ".", s ? "Sam" : ".", f ? "Fay" : "."});
        m.lbl_1Brunner.setCaption("?");
        m.lbl_2Brunner.setCaption("?");
        m.lbl_3Brunner.setCaption("?");
    }

    void setList(const std::array<std::string, 4>& names) {
        m.lb_BaseRunner.clear();
        for (const auto& n : names) m.lb_BaseRunner.addItem(n);
    }

    std::vector<std::string> list() const { return m.lb_BaseRunner.items(); }

    // Base colours as 'o' (green), 'e' (dark grey), 'k' (never written).
    std::string basesShown() const {
        std::string out;
        for (const Label* b : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B}) {
            const Colour c = b->backColor();
            out += c == colours::Green ? 'o' : c == colours::DarkGrey ? 'e' : c == kUntouched ? 'k' : '?';
        }
        return out;
    }

    std::vector<std::string> runnerLabels() const {
        return {m.lbl_3Brunner.caption(), m.lbl_2Brunner.caption(), m.lbl_1Brunner.caption()};
    }

    // Runs batted in credited to the batter on the card, as the box score holds them.
    int rbis() const {
        auto& grid = t.game->StatsForm().grd_VisStats;
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 1) == m.Text1(0).text()) return std::stoi("0" + grid.textMatrix(r, 9));
        return 0;
    }
};

}  // namespace qlb::running_test
