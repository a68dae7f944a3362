/*
 * Checks the play-by-play lines that the ground-ball and fly-ball out handlers append to
 * lbl_Result, and the line tables behind them. groundLine and flyLine each build a fresh fixture,
 * plan one scripted draw, call a handler and return only the text it added. lbl_Result is seeded
 * with "T", so a caption left unchanged means no line was written. Worked cases pin exact spelling
 * and blanks. Structure tests walk groundoutLines and flyoutLines to prove every draw has its
 * lines. A last test shows a fly-out routine changes only the play text.
 */
#include <gtest/gtest.h>

#include <set>

#include "RunningFixture.h"
#include "running/FlyoutNarration.h"
#include "running/GroundoutNarration.h"
#include "running/Running.h"

using namespace qlb;
using qlb::running::FlyoutPlay;
using qlb::running::GroundoutPlay;
using qlb::running_test::RunningFixture;

namespace {

// Appends the handler's line for the draw with the fielder given and returns
// what was appended ("" when nothing was); the draw is always made.
std::string groundLine(void (*handler)(Game&), const std::string& fielder, int draw) {
    // A new fixture each call, so the planned draw is the only one queued and no earlier caption
    // remains.
    RunningFixture f;
    // tb_G_out names the fielder; the handlers read it to choose between the general, pitcher and
    // catcher sets of lines.
    f.m.tb_G_out.setText(fielder);
    f.m.lbl_Result.setCaption("T");
    f.rng().plan(draw);
    handler(f.t.g());
    // Zero remaining means the handler consumed the draw, even when it wrote no line.
    EXPECT_EQ(f.rng().remaining(), 0u);
    const std::string& r = f.m.lbl_Result.caption();
    // Still "T" means the handler wrote nothing for this fielder and draw.
    if (r == "T") return "";
    // Each appended line is preceded by five blanks, so after "T" the line itself starts at index
    // 6.
    EXPECT_EQ(r.substr(0, 6), "T     ");
    return r.substr(6);
}

// Works like groundLine for fly-ball routines: the zone goes in lbl_Hit_Loc and the names in the
// outfielder and catcher labels. The names have defaults so a test can blank just one of them.
std::string flyLine(void (*routine)(Game&), const std::string& zone, int draw, const std::string& lf = "Lefty",
                    const std::string& cf = "Centre", const std::string& rf = "Righty", const std::string& c = "Cat") {
    RunningFixture f;
    f.m.lbl_Hit_Loc.setCaption(zone);
    f.m.lbl_LF.setCaption(lf);
    f.m.lbl_CF.setCaption(cf);
    f.m.lbl_RF.setCaption(rf);
    f.m.lbl_Catch.setCaption(c);
    f.m.lbl_Result.setCaption("T");
    f.rng().plan(draw);
    routine(f.t.g());
    EXPECT_EQ(f.rng().remaining(), 0u);
    const std::string& r = f.m.lbl_Result.caption();
    if (r == "T") return "";
    EXPECT_EQ(r.substr(0, 6), "T     ");
    return r.substr(6);
}

}  // namespace

// Fielders "3" to "6", plus "3.5" and "2.5", get the general line; "1" gets the pitcher's and "2"
// the catcher's. An empty, zero, "1.5", negative or non-numeric fielder gets nothing.
TEST(GroundoutNarration, TheFielderChoosesTheSet) {
    const std::string general = "Runner on 2nd holds---OUT at first";
    for (const char* g : {"3", "4", "5", "6", "3.5", "2.5"}) EXPECT_EQ(groundLine(SecondOccupied_Hold2nd, g, 1), general) << g;
    EXPECT_EQ(groundLine(SecondOccupied_Hold2nd, "1", 1), "Pitcher has it....runner on 2nd holds---OUT at first");
    EXPECT_EQ(groundLine(SecondOccupied_Hold2nd, "2", 1), "Catcher scoops it....runner on 2nd holds---OUT at first");
    for (const char* g : {"", "0", "1.5", "-1", "SS"}) EXPECT_EQ(groundLine(SecondOccupied_Hold2nd, g, 6), "") << g;
}

TEST(GroundoutNarration, WorkedLinesKeepTheirBlanksAndSpelling) {
    EXPECT_EQ(groundLine(FirstOccupied_Safe1st, "1", 4), "Pitcher knocks it down---he tries to get the lead man---OUT!");
    // Lines that begin with a blank: six blanks stand before the word.
    EXPECT_EQ(groundLine(FirstOccupied_Safe1st, "1", 2).substr(0, 8), " Pitcher");
    EXPECT_EQ(groundLine(FirstOccupied_Safe1st, "2", 2).substr(0, 8), " Catcher");
    EXPECT_EQ(groundLine(ThirdOccupied_RunScores, "1", 4),
              " The pitcher lobs the throw is to first---OUT!---the runner breaks for home..... SAFE!");
    EXPECT_EQ(groundLine(ThirdOccupied_RunScores, "2", 4).substr(0, 12), " The catcher");
    EXPECT_EQ(groundLine(FirstSecondOccupied_DoublePlay, "4", 6),
              "Groundball....to 2nd for one, the relay throw from 2nd is on the money; Double Play!...man at 3rd.");
    EXPECT_EQ(groundLine(FirstSecondOccupied_DoublePlay, "2", 6),
              "Groundball....catcher goes to 2nd for one, the relay throw is on target; Double Play!...man at 3rd.");
    EXPECT_EQ(groundLine(SecondThirdOccupied_Hold, "2", 3), "Catcher tosses to 1st for the OUT; both runners hold");
    EXPECT_EQ(groundLine(FirstThirdOccupied_Force2nd_DP_ALL, "5", 4),
              "Slow groundball---he charges it, flips to 2nd----OUT!; quick throw behind the man at 3rd!---he's "
              "trapped---he's OUT!");
    for (const char* g : {"1", "2"}) {
        const std::string line = groundLine(FirstThirdOccupied_Force2nd_DP_ALL, g, 4);
        // Compares only the last 26 characters, the length of "it'a a rundown---he's OUT!", since
        // the pitcher and catcher lines differ before it.
        EXPECT_EQ(line.substr(line.size() - 26), "it'a a rundown---he's OUT!") << g;
    }
    EXPECT_EQ(groundLine(FirstOccupied_AdvanceTo2nd, "2", 6),
              "Catcher stumbles--he recovers---no time to get the lead man---throw is to first for the OUTt");
}

// Two calls on one fixture: each appends five blanks and its line to whatever lbl_Result already
// holds, starting here from "", and each takes the next planned draw, 1 then 2.
TEST(GroundoutNarration, AppendsAfterWhateverIsThere) {
    RunningFixture f;
    f.m.tb_G_out.setText("3");
    f.m.lbl_Result.setCaption("");
    f.rng().plan({1, 2});
    SecondOccupied_Hold2nd(f.t.g());
    SecondOccupied_Hold2nd(f.t.g());
    EXPECT_EQ(f.m.lbl_Result.caption(), "     Runner on 2nd holds---OUT at first     OUT at first; runner on 2nd stays put");
}

// Walks every ground-out row and joins all its lines so exact spellings can be searched in one
// string.
TEST(GroundoutNarration, TablesHaveEveryLineOnceAndTheUnusualOnes) {
    const auto& table = running::groundoutLines();
    std::set<std::string_view> handlers;
    // Error codes count up by one per row from [ErrQLB001F-044], so the table order is fixed by
    // its codes.
    int code = 44;
    std::string all;
    for (const auto& h : table) {
        handlers.insert(h.handler);
        EXPECT_EQ(h.errorCode, "[ErrQLB001F-0" + std::to_string(code++) + "]");
        for (const auto* set : {&h.general, &h.pitcher, &h.catcher}) {
            for (int k = 0; k < 6; ++k) {
                // A row with draws 4 has slots 1 to 4 filled and slots 5 and 6 empty, in the
                // general, pitcher and catcher sets alike.
                EXPECT_EQ((*set)[static_cast<std::size_t>(k)].empty(), k >= h.draws) << h.handler << " line " << k + 1;
                all += std::string((*set)[static_cast<std::size_t>(k)]) + "\n";
            }
        }
    }
    // Eighteen distinct handler names; a repeated name would shrink the set.
    EXPECT_EQ(handlers.size(), 18u);
    EXPECT_EQ(table[static_cast<std::size_t>(GroundoutPlay::FirstThirdOccupied_DP_RunScores)].draws, 6);
    EXPECT_EQ(table[static_cast<std::size_t>(GroundoutPlay::FirstThirdOccupied_2ndSafe_3rdHold)].draws, 4);
    EXPECT_EQ(table[static_cast<std::size_t>(GroundoutPlay::BasesLoaded_RunScores_Advance)].handler,
              "BasesLoaded_RunScores_Advance");
    // Each of these spellings must appear verbatim in some line.
    for (const char* typo : {"runners advances.", "Pitchers wheels around", "catchere chases it down",
                             "The pitcher lobs the throw is to first", "the pitchers head",
                             "the first basemen drops the ball!", "Catcher chases it down--- to 1st", "bobbbles"})
        EXPECT_NE(all.find(typo), std::string::npos) << typo;
    // Exactly four lines begin with a blank; none ends with one.
    int leading = 0;
    for (const auto& h : table)
        for (const auto* set : {&h.general, &h.pitcher, &h.catcher})
            for (std::string_view line : *set) {
                if (!line.empty() && line.front() == ' ') ++leading;
                if (!line.empty()) {
                    EXPECT_NE(line.back(), ' ') << line;
                }
            }
    EXPECT_EQ(leading, 4);
}

// Zones "xLF", "LF" and "LC" name the left fielder; "CFL" and "CFR" the centre fielder; "RF" and
// "xRF" the right fielder. Any other caption, including lowercase, a trailing blank or plain "CF",
// gives no line.
TEST(FlyoutNarration, TheZoneNamesTheOutfielder) {
    const std::string tail = " stumbles on the catch---runner is going---SAFE at 2nd!";
    for (const char* z : {"xLF", "LF", "LC"}) EXPECT_EQ(flyLine(FO_FirstOccupied_Advance, z, 3), "Flyball---Lefty" + tail);
    for (const char* z : {"CFL", "CFR"}) EXPECT_EQ(flyLine(FO_FirstOccupied_Advance, z, 3), "Flyball---Centre" + tail);
    for (const char* z : {"RF", "xRF"}) EXPECT_EQ(flyLine(FO_FirstOccupied_Advance, z, 3), "Flyball---Righty" + tail);
    for (const char* z : {"SS", "3B", "2B", "1B", "CF", "lf", "LF ", ""})
        EXPECT_EQ(flyLine(FO_FirstOccupied_DP, z, 2), "") << "'" << z << "'";
    // With the centre fielder's name blank, the line is still written, with nothing between
    // "Flyball---" and the tail.
    EXPECT_EQ(flyLine(FO_FirstOccupied_Advance, "CFR", 3, "Lefty", ""), "Flyball---" + tail);
}

// Several expected lines end with a blank or hold doubled blanks inside, and all are compared
// exactly.
TEST(FlyoutNarration, WorkedLinesKeepTheirBlanksAndSpelling) {
    EXPECT_EQ(flyLine(FO_FirstOccupied_Advance, "LC", 2),
              "That's a flyball---runner on 1st is going---Lefty guns for him---he's in there---SAFE!");
    EXPECT_EQ(flyLine(FO_FirstOccupied_DP, "RF", 3),
              "Righty stumbles on the catch!---runner is going---he fires a rocket to 2nd---OUT! What a throw!");
    EXPECT_EQ(flyLine(FO_FirstOccupied_DP, "RF", 2), "That's a flyball---runner on 1st is going---bullet throw by Righty!---he's  OUT!");
    EXPECT_EQ(flyLine(FO_SecondOccupied_Advance, "LF", 2),
              "Runner on 2nd is going to take off!---Lefty has it---here's the throw---he's  SAFE! ");
    EXPECT_EQ(flyLine(FO_SecondOccupied_Advance, "CFL", 3),
              "Centre stumbles making the catch--runner on 2nd takes off!---he fires a rocket to 3rd---SAFE!");
    EXPECT_EQ(flyLine(FO_ThirdOccupied_RunScores, "xRF", 2),
              "Runner on 3rd is going to take off!---Righty's throw to the plate---he's  SAFE! ");
    EXPECT_EQ(flyLine(FO_FirstThirdOccupied_DP_OutAt2nd, "LF", 2),
              "Runner on 3rd is going to take off!---the throw to the plate by Lefty---he's  SAFE! Snap throw to "
              "2nd---they got him---OUT! ");
    EXPECT_EQ(flyLine(FO_FirstThirdOccupied_DP_OutAtHome, "CFR", 3),
              "Runner on 3rd takes off---Centre let's iit rip---the relay is dead-on---OUT!");
    EXPECT_EQ(flyLine(FO_FirstThirdOccupied_DP_OutAtHome, "LF", 2),
              "Runner on 3rd is going!---Lefty makes a rocket throw to the plate---OUT! ");
    EXPECT_EQ(flyLine(FO_SecondThirdOccupied_RunScores, "RF", 3),
              "Runner at 3rd takes off---the throw from Righty is cutoff---quick toss to 3rd---everybody's SAFE!");
    EXPECT_EQ(flyLine(FO_SecondThirdOccupied_RunScores, "LF", 2),
              "Man on 3rd tags, here's the throw from Lefty---he 's OUT---WAIT: the ball's loose---SAFE---man on 2nd is "
              "SAFE at 3rd! ");
    // Names no fielder and reads no zone.
    EXPECT_EQ(flyLine(FO_FirstSecondOccupied_DP_OutAt2nd, "3B", 2),
              "Runner moving to 3rd---no chance!---snap throw to 2nd---he's OUT! ");
}

// In the bases-loaded routines the zone chooses among the lines for each draw, and the catcher's
// name from lbl_Catch is used as well.
TEST(FlyoutNarration, BasesLoadedLinesByZone) {
    EXPECT_EQ(flyLine(FO_BasesLoaded_RunScores_Advance, "LF", 1),
              "Lefty makes the catch.The runner on 3rd is going to try to score---here's the throw, Cat goes for the "
              "tag---he's SAFE!");
    // "LC" goes with "xLF" and "CFR", and its draw 3 names only the catcher.
    EXPECT_EQ(flyLine(FO_BasesLoaded_RunScores_Advance, "LC", 3),
              "Runner on 3rd takes off---the throw to Cat is too late---everybody's SAFE!");
    EXPECT_EQ(flyLine(FO_BasesLoaded_RunScores_Advance, "CFR", 3),
              "Runner on 3rd takes off---the throw to Cat is too late---everybody's SAFE!");
    EXPECT_EQ(flyLine(FO_BasesLoaded_RunScores_Advance, "xRF", 4),
              "Man on 3rd is tagging up, the throw isn't going to make it, Cat can't make the play---SAFE at the plate!");
    EXPECT_EQ(flyLine(FO_BasesLoaded_OutAtHome, "RF", 2), "Man on 3rd tags, Righty makes the throw---OUT at the plate by 8 feet!");
    EXPECT_EQ(flyLine(FO_BasesLoaded_OutAtHome, "CFL", 2),
              "Man on 3rd tags, Centre makes the throw---Cat makes the tag---he's a dead man---OUT!");
    EXPECT_EQ(flyLine(FO_BasesLoaded_OutAtHome, "xLF", 4),
              "Man on 3rd is tagging up, the throw from Lefty may not make it, Cat he made the play---OUT at the plate!");
    EXPECT_EQ(flyLine(FO_BasesLoaded_OutAtHome, "CFR", 4),
              "Man on 3rd is tagging up, the throw is slightly off-line, Cat makes the play---OUT at the plate!");
    // With the left fielder's and catcher's names both blank, the line keeps only the blanks where
    // those names stand.
    EXPECT_EQ(flyLine(FO_BasesLoaded_OutAtHome, "LC", 1, "", "Centre", "Righty", ""),
              " makes the catch.The runner on 3rd is going to try to score---here's the throw,  goes for the tag---he's "
              "OUT!");
    // Zone matching is case-sensitive: "Lc" is no zone, so nothing is written.
    EXPECT_EQ(flyLine(FO_BasesLoaded_OutAtHome, "Lc", 1), "");
}

// Each fly-out line carries a draw and a zone bitmask. For draws 1 to 4 and each single zone bit,
// exactly one line in a row must match, so no draw and zone pair is left silent or doubled.
TEST(FlyoutNarration, EveryDrawAndZoneHasExactlyOneLine) {
    const auto& table = running::flyoutLines();
    ASSERT_EQ(table.size(), 10u);
    // Fly-out error codes count up by one per row from 63.
    int code = 63;
    for (const auto& r : table) {
        EXPECT_EQ(r.errorCode, "[ErrQLB001F-0" + std::to_string(code++) + "]");
        for (int k = 1; k <= 4; ++k)
            for (unsigned zone = 1; zone < 0x80; zone <<= 1) {
                int found = 0;
                for (const auto& line : r.lines) found += line.draw == k && (line.zones & zone) ? 1 : 0;
                EXPECT_EQ(found, 1) << r.routine << " draw " << k << " zone bit " << zone;
            }
    }
    // More than four lines means these rows split some draws by zone, as BasesLoadedLinesByZone
    // exercises.
    EXPECT_EQ(table[static_cast<std::size_t>(FlyoutPlay::FO_BasesLoaded_RunScores_Advance)].lines.size(), 8u);
    EXPECT_EQ(table[static_cast<std::size_t>(FlyoutPlay::FO_BasesLoaded_OutAtHome)].lines.size(), 18u);
    // This routine reads no zone, matching its worked line that names no fielder.
    EXPECT_FALSE(table[static_cast<std::size_t>(FlyoutPlay::FO_FirstSecondOccupied_DP_OutAt2nd)].needsZone);
}

// With runners on first and third and one out, the routine leaves the bases, runner list, outs and
// score alone. The 'k' on second is the fixture's never-written colour, so that base was not
// repainted.
TEST(FlyoutNarration, OnlyThePlayTextChanges) {
    RunningFixture f;
    f.bases("13");
    f.m.tb_OUTS.setText("1");
    f.m.lbl_Hit_Loc.setCaption("LF");
    f.rng().plan(1);
    FO_FirstThirdOccupied_DP_OutAt2nd(f.t.g());
    EXPECT_EQ(f.basesShown(), "oko");
    EXPECT_EQ(f.list(), (std::vector<std::string>{"Lou", "Tom", ".", "Fay"}));
    EXPECT_EQ(f.m.tb_OUTS.text(), "1");
    EXPECT_TRUE(f.scoreWrites.empty());
}
