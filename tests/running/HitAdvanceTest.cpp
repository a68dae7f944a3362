/*
 * Checks how a hit marked on the batter or pitcher card moves runners and scores runs. One table
 * gives the bases before and after, with runs, for each of six hit kinds. That table drives two
 * tests: a full-form test through Base_Move_Batter and Base_Move_Pitcher, and a direct test of
 * running::advanceOnHit. Each form case sets the bases with RunningFixture, colours one card cell
 * with the kind's colour, runs both card handlers, and reads back base colours, score captions and
 * the batter's runs batted in from the box score. Other cases cover the pitcher card, two marks at
 * once, colours that are not hit marks, and the home and unknown sides.
 */
#include <gtest/gtest.h>

#include "RunningFixture.h"
#include "running/HitAdvance.h"
#include "running/Running.h"

using namespace qlb;
using qlb::running_test::RunningFixture;

namespace {

// Bases after and runs, by the bases before (rows) and the kind of hit
// (columns: single one base, single two bases, double two bases, double
// three bases, triple, home run).
struct HitRow {
    // Bases as a string of the digits '1' to '3', the same form RunningFixture::bases takes.
    const char* before;
    std::array<const char*, 6> after;  // occupied bases after the hit, "" none
    std::array<int, 6> runs;
};
// Worked row: with "1" before, kind 3 (double three bases) sends the runner from first home and
// the batter to second, so after is "2" and runs is 1.
const HitRow kHitTable[] = {
    {"", {"1", "1", "2", "2", "3", ""}, {0, 0, 0, 0, 0, 1}},
    {"1", {"12", "13", "23", "2", "3", ""}, {0, 0, 0, 1, 1, 2}},
    {"2", {"13", "1", "2", "2", "3", ""}, {0, 1, 1, 1, 1, 2}},
    {"3", {"1", "1", "2", "2", "3", ""}, {1, 1, 1, 1, 1, 2}},
    {"12", {"123", "13", "23", "2", "3", ""}, {0, 1, 1, 2, 2, 3}},
    {"13", {"12", "13", "23", "2", "3", ""}, {1, 1, 1, 2, 2, 3}},
    {"23", {"13", "1", "2", "2", "3", ""}, {1, 2, 2, 2, 2, 3}},
    {"123", {"123", "13", "23", "2", "3", ""}, {1, 2, 2, 3, 3, 4}},
};

// Turns a digit string into the 'o'/'e' form of RunningFixture::basesShown, first base to third;
// for example "13" gives "oeo".
std::string shown(const char* occupiedBases) {
    std::string s;
    for (char b : {'1', '2', '3'}) s += std::string(occupiedBases).find(b) != std::string::npos ? 'o' : 'e';
    return s;
}

}  // namespace

TEST(HitAdvance, EveryKindAndBaseStateOnTheBatterCard) {
    for (const HitRow& row : kHitTable) {
        for (int kind = 0; kind < 6; ++kind) {
            SCOPED_TRACE(std::string("bases '") + row.before + "', kind " + std::to_string(kind));
            // A fresh fixture per case, so no colour, score or box-score entry carries over
            // between the 48 cases (8 rows times 6 kinds).
            RunningFixture f;
            f.bases(row.before);
            const running::HitKind& k = running::kHitKinds[static_cast<std::size_t>(kind)];
            // Only the batter card is marked, so the pitcher handler below must find nothing to
            // do.
            f.m.tb_Text1(k.cell).setBackColor(k.colour);
            // Every score write comes before the first run batted in.
            std::vector<int> rbisAtWrites;
            // This replaces the fixture's own score hook, so scoreWrites stays empty here and each
            // score write instead records the batter's runs batted in at that moment.
            f.m.lbl_VisitorScore.Change = [&] { rbisAtWrites.push_back(f.rbis()); };

            Base_Move_Batter(f.t.g());
            Base_Move_Pitcher(f.t.g());  // its own cells are white: nothing more

            // Empty bases that stay empty may keep their colour.
            std::string bases = f.basesShown();
            // 'k' is the fixture's never-written colour; mapping it to 'e' accepts an empty base
            // whether or not it was repainted.
            for (char& c : bases) if (c == 'k') c = 'e';
            EXPECT_EQ(bases, shown(row.after[kind]));
            const int runs = row.runs[kind];
            EXPECT_EQ(f.m.lbl_VisitorScore.caption(), std::to_string(runs));
            // One write per run, each seeing zero runs batted in, so the credit lands only after
            // every score write; for example, runs 2 expects {0, 0}.
            EXPECT_EQ(rbisAtWrites, std::vector<int>(static_cast<std::size_t>(runs), 0));
            EXPECT_EQ(f.rbis(), runs);
            EXPECT_EQ(f.m.lbl_HomeScore.caption(), "0");
            // The runner names are the engine's: left as they were.
            EXPECT_EQ(f.runnerLabels(), (std::vector<std::string>{"?", "?", "?"}));
        }
    }
}

// Same table without the form: the before string becomes a BaseState, and advanceOnHit's result is
// turned back into a digit string for comparison.
TEST(HitAdvance, TheRuleReproducesTheTable) {
    for (const HitRow& row : kHitTable) {
        const std::string b = row.before;
        const BaseState before{b.find('1') != std::string::npos, b.find('2') != std::string::npos,
                               b.find('3') != std::string::npos};
        for (std::size_t kind = 0; kind < 6; ++kind) {
            const auto out = running::advanceOnHit(before, running::kHitKinds[kind]);
            std::string after = std::string(out.after.first ? "1" : "") + (out.after.second ? "2" : "") +
                                (out.after.third ? "3" : "");
            EXPECT_EQ(after, row.after[kind]) << b << " kind " << kind;
            EXPECT_EQ(out.runs, row.runs[kind]) << b << " kind " << kind;
        }
    }
}

// Green in cell 3 is the home-run mark, here on the pitcher card; with the bases loaded, the
// caption climbs from 5 by one per run, through 6, 7, 8 and 9, and four runs batted in are
// credited after.
TEST(HitAdvance, GrandSlamWritesTheScoreOneRunAtATimeThenFourRbis) {
    RunningFixture f;
    f.bases("123");
    f.m.lbl_VisitorScore.setCaption("5");
    // Drops the write made while setting the caption to 5, so only the play's writes are compared.
    f.scoreWrites.clear();
    f.m.tb_Text2(3).setBackColor(colours::Green);
    Base_Move_Pitcher(f.t.g());
    EXPECT_EQ(f.scoreWrites, (std::vector<std::string>{"6", "7", "8", "9"}));
    EXPECT_EQ(f.rbis(), 4);
    EXPECT_EQ(f.basesShown(), "eee");
}

// Cell 0 is read first and puts the batter on first; cell 3, a home-run mark that would have
// scored a run, is not acted on, so the score stays 0.
TEST(HitAdvance, OnlyTheFirstMatchingMarkCounts) {
    RunningFixture f;
    f.bases("");
    f.m.tb_Text1(0).setBackColor(colours::Green);
    f.m.tb_Text1(3).setBackColor(colours::Green);  // also a home run mark: ignored
    Base_Move_Batter(f.t.g());
    EXPECT_EQ(f.basesShown(), "oee");
    EXPECT_EQ(f.m.lbl_VisitorScore.caption(), "0");
}

// With the bases loaded, any mark taken as a hit would move runners or score, so "ooo", no score
// writes and zero runs batted in show that none of these four marks is a hit.
TEST(HitAdvance, OtherColoursAndOtherCardsDoNothing) {
    RunningFixture f;
    f.bases("123");
    // The pitcher card's walk and strikeout marks, and the batter card's
    // walk and strikeout cells.
    f.m.tb_Text2(2).setBackColor(colours::Yellow);
    f.m.tb_Text2(3).setBackColor(colours::Red);
    f.m.tb_Text1(4).setBackColor(colours::Green);
    f.m.tb_Text1(5).setBackColor(colours::Green);
    Base_Move_Batter(f.t.g());
    Base_Move_Pitcher(f.t.g());
    EXPECT_EQ(f.basesShown(), "ooo");
    EXPECT_TRUE(f.scoreWrites.empty());
    EXPECT_EQ(f.rbis(), 0);
}

// tb_AtBat picks the side: "2" scores into the home label, leaving the visitor hook silent; "3" is
// neither side.
TEST(HitAdvance, TheHomeSideScoresIntoItsOwnLabelAndAnUnknownSideScoresNothing) {
    {
        RunningFixture f;
        f.bases("3");
        f.m.tb_AtBat.setText("2");
        f.m.tb_Text1(1).setBackColor(colours::Yellow);
        Base_Move_Batter(f.t.g());
        EXPECT_EQ(f.m.lbl_HomeScore.caption(), "1");
        EXPECT_TRUE(f.scoreWrites.empty());
    }
    {
        RunningFixture f;
        f.bases("1");
        f.m.tb_AtBat.setText("3");
        f.m.tb_Text1(1).setBackColor(colours::Yellow);  // double, the runner scores
        Base_Move_Batter(f.t.g());
        // The bases still move for an unknown side; only the scores and runs batted in stay at
        // zero, even though the runner from first comes home.
        EXPECT_EQ(f.basesShown(), "eoe");
        EXPECT_EQ(f.m.lbl_VisitorScore.caption(), "0");
        EXPECT_EQ(f.m.lbl_HomeScore.caption(), "0");
        EXPECT_EQ(f.rbis(), 0);
    }
}
