#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestGame.h"
#include "core/Main.h"
#include "forms/Rng.h"

namespace qlb {

// Draws planned by their range: a draw of 1..n takes the next value planned
// for n, a uniform draw the next planned fraction. The engine's draws have
// ranges of their own (the die 5, the rolls 999, the zone 7 ...), so a test
// plans them without depending on the draws the neighbouring stages make in
// between; those get 1 (and uniform 0) unless a test plans them too.
class KeyedRng : public Rng {
public:
    void plan(int n, std::initializer_list<int> values) {
        auto& q = draws_[n];
        q.insert(q.end(), values);
    }
    void planUniform(float u) { uniforms_.push_back(u); }
    int draw(int n) override {
        auto& q = draws_[n];
        if (q.empty()) return 1;
        int v = q.front();
        q.pop_front();
        if (v < 1 || v > n) throw UnplannedDraw("planned " + std::to_string(v) + " outside 1.." + std::to_string(n));
        return v;
    }
    float uniform() override {
        if (uniforms_.empty()) return 0.0f;
        float u = uniforms_.front();
        uniforms_.pop_front();
        return u;
    }
    bool allUsed() const {
        for (auto& [n, q] : draws_)
            if (!q.empty()) return false;
        return uniforms_.empty();
    }

private:
    std::map<int, std::deque<int>> draws_;
    std::deque<float> uniforms_;
};

// A started game with a batter and a pitcher in the cards, nobody on, no
// outs, no strategy, and the plate appearance's marks as "Next Up..."
// leaves them.
class EngineTest : public ::testing::Test {
protected:
    TestGame t;

    explicit EngineTest(std::unique_ptr<Rng> source = std::make_unique<KeyedRng>()) : t(std::move(source)) {
        t.start();
        resetPlateAppearance();
        setBatter("500", "150", "30", "5", "20", "50", "100", ".300");
        setPitcher(".262", "800", "180", "12", "60", "150");
        M().tb_AtBat.setText("1");
        M().tb_HomeFatigueCounter.setText("1");
        M().tb_HomePitcherFatigue.setText("1");
    }

    Main& M() { return t.g().Main(); }
    KeyedRng& rng() { return static_cast<KeyedRng&>(*t.rng); }

    // AB, H, 2B, 3B, HR, BB, SO, AVG; the other fields a plausible line.
    void setBatter(const std::string& ab, const std::string& h, const std::string& d, const std::string& tr,
                   const std::string& hr, const std::string& bb, const std::string& so, const std::string& avg) {
        const std::string fields[20] = {"Casey Tollard", "Quillembury", "CF", "140", ab,  "80",   h,
                                        d,               tr,            hr,   "70",  "250", bb, so,
                                        "12",            "4",           ".360", ".480", avg, ".985"};
        for (int i = 0; i < 20; ++i) M().Text1(i).setText(fields[i]);
        M().lbl_Batter.setCaption("Casey Tollard");
    }
    // AVG, PA, H, HR, BB, SO in the pitching layout.
    void setPitcher(const std::string& avg, const std::string& pa, const std::string& h, const std::string& hr,
                    const std::string& bb, const std::string& so) {
        const std::string fields[20] = {"Orrin Blake", "Brindlemoor", "P",  avg, "3.41", "32", "32",
                                        "2",           "1",           "0",  pa,  "201",  h,    "80",
                                        "76",          hr,            "5",  bb,  so,     ".950"};
        for (int i = 0; i < 20; ++i) M().Text2(i).setText(fields[i]);
    }
    void setBases(bool first, bool second, bool third) {
        M().lbl_1B.setBackColor(first ? colours::Green : colours::DarkGrey);
        M().lbl_2B.setBackColor(second ? colours::Green : colours::DarkGrey);
        M().lbl_3B.setBackColor(third ? colours::Green : colours::DarkGrey);
    }
    void setRunners(std::initializer_list<std::string> list) {
        M().lb_BaseRunner.clear();
        for (const auto& r : list) M().lb_BaseRunner.addItem(r);
    }
    std::vector<std::string> runners() { return M().lb_BaseRunner.items(); }

    // What "Next Up..." resets before each plate appearance.
    void resetPlateAppearance() {
        auto& m = M();
        for (TextBox* f : {&m.randnum, &m.randnum_P, &m.tb_TestGenNum, &m.tb_bb_so_randnum, &m.tb_bb_so_randnum2,
                           &m.tb_GoFo, &m.tb_PopoutStatus, &m.tb_HitNRun, &m.tb_OUTS})
            f->setText("0");
        m.tb_DieRoll_genNum.setText("");
        m.tb_RawHit.setText("");
        m.lbl_PureResult.setCaption("");
        m.lbl_Result.setCaption("");
        m.lbl_Result_2.setCaption("");
        m.lb_ResultsTicker.setText("");
        m.tb_ResultsTracker.setText("");
        m.lb_PitcherOwnedRunner.clear();
        m.tb_HitNRun.setBackColor(rgb(86, 135, 33));
        for (Label* l : {&m.lbl_HitStatus, &m.lbl_HitStatus2, &m.lbl_Out, &m.lbl_Out2})
            l->setBackColor(systemColour(12));
        m.lbl_BatterStats.setBackColor(colours::DarkGrey);
        m.lbl_PitcherStats.setBackColor(colours::DarkGrey);
        for (int i = 0; i < 6; ++i) m.tb_Text1(i).setBackColor(colours::White);
        for (int i = 0; i < 4; ++i) m.tb_Text2(i).setBackColor(colours::White);
        m.pbx_Controls.setEnabled(true);
        setBases(false, false, false);
        setRunners({".", ".", ".", "."});
    }
};

}  // namespace qlb
