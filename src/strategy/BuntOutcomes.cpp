// The plays the swing hands over after a bunt or a squeeze: a failed bunt,
// and a squeeze that scores the runner from third or costs him his run.
#include "core/Bunt.h"
#include "core/Game.h"
#include "core/SqueezeBunt.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"
#include "stats/Stats.h"
#include "strategy/Strategy.h"
#include "strategy/StrategyInternal.h"

namespace qlb {
using namespace strategy;

namespace {

// The bases after a squeeze, by the bases before it (third is always
// occupied then). A marker left out is kept; after a half-inning change no
// row matches and nothing is painted.
struct SqueezeBases {
    // Keys a row by whether first and second held runners before the play; third is taken as
    // occupied, since the repaint returns early otherwise.
    bool first, second;           // before, with third occupied
    // The result for each base in marker order first, second, third: {1, 0, -1} fills first,
    // empties second and leaves third as it stands.
    int after[3];                 // first, second, third: 1 occupied, 0 empty, -1 kept
};
// The batter is on first and the runner from third is off the bases. A runner on first moves to
// second and a runner on second moves to third, so runners on first and third before become first
// and second after.
constexpr SqueezeBases kBatterOnFirst[] = {
    {false, false, {1, 0, 0}},
    {false, true, {1, 0, -1}},
    {true, false, {1, 1, 0}},
    {true, true, {1, 1, 1}},
};
// The batter and the runner from third are both out, first ends empty and each other runner moves
// up one base: first and second before become second and third after.
constexpr SqueezeBases kDoublePlay[] = {
    {false, false, {0, 0, 0}},
    {false, true, {0, 0, 1}},
    {true, false, {0, 1, 0}},
    {true, true, {0, 1, 1}},
};

// Paints the base markers from the row that matches the first and second markers as they stand
// when this is called.
template <std::size_t N>
void repaintAfterSqueeze(Main& M, const SqueezeBases (&table)[N]) {
    const Bases b = bases(M);
    // With third empty, every marker is left untouched.
    if (!b.third) return;
    Label* markers[3] = {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B};
    for (const SqueezeBases& row : table) {
        if (row.first != b.first || row.second != b.second) continue;
        for (int i = 0; i < 3; ++i)
            if (row.after[i] != -1) paint(*markers[i], row.after[i] == 1);
        // The four rows cover each first/second pair once, so only the first match is applied.
        return;
    }
}

// The batter struck out on the play: posted as a strikeout.
void postStrikeout(Main& M) {
    M.lbl_HitStatus.setBackColor(systemColour(12));
    M.lbl_Result.setCaption("K");
    // The bare K goes to the pure result before the batter's name is added to the shown result.
    M.lbl_PureResult.setCaption(M.lbl_Result.caption());
    M.lbl_Result.setCaption("K......." + M.lbl_Batter.caption());
    M.lbl_Result.setVisible(true);
}

// Returns the tail added after the batter's name for d from 1 to 5. A d of 1 is the strikeout the
// caller also posts, and any value past 4 gets the foul-popup line.
std::string buntFailLine(const Main& M, int d) {
    const std::string& catcher = M.lbl_Catch.caption();
    switch (d) {
        case 1: return " strikes out.  ";
        case 2: return " pops it right to the catcher " + catcher + " for an easy play.";
        case 3: return " sends a little bloop popup toward the pitcher..." + M.lbl_Pitch.caption() + " has it.";
        case 4: return " pops up to the charging 3rd baseman... " + M.lbl_3rd.caption() + " snags it...nice grab!";
        default: return " hits a tiny foul popup above the plate... " + catcher + " pulls it in.";
    }
}

// A narration split around the runner's name: middle follows the batter and end follows the
// runner.
struct Narration {
    const char* middle;
    const char* end;
};
// The runner on third is the third out at the plate.
constexpr Narration kThirdOutAtHome[] = {
    {" bunts a dead ball; ", " is an easy OUT at the plate!"},
    {" lays down a clunker; ", " is easily tagged OUT at the plate!"},
    {" bunts a dud; the catcher's got it; ", " is tagged OUT at the plate!"},
    {" taps a little dribbler in front of the catcher; ", " gets tagged OUT at home!"},
    {" can't make contact; ", " is tagged OUT at the plate!"},
};
// The runner is out at home, the batter safe at first.
constexpr Narration kOutAtHome[] = {
    {"'s bunt is a dud; ", " is OUT at the plate! Runner's move up. "},
    {" puts down a bad bunt; ", " is tagged OUT at the plate! Runners advance. "},
    {"'s bunt won't get it done; ", " is OUT! Runners move up 90 ft. "},
    {" lays down a dead bunt; ", " is an easy OUT at home! Runners will advance "},
    {" bunts it poorly--it dies in front of the plate; ", " is OUT at home! Runners move up 90 feet. "},
};

// Returns the double-play tail for d from 1 to 5, with names read from the fielder labels at call
// time; a d of 1 narrates a strikeout, which the caller posts.
std::string doublePlayLine(const Main& M, int d) {
    const std::string& pitcher = M.lbl_Pitch.caption();
    const std::string& catcher = M.lbl_Catch.caption();
    switch (d) {
        case 1: return " strikes out; the runner is tagged OUT at home! Double Play.  ";
        case 2:
            return " lines it right to the charging pitcher " + pitcher + ". He flips it to " + catcher +
                   " who runs down the man headed home...OUT!.";
        case 3:
            return " sends a little popup at the pitcher..." + pitcher + " has it and flips it to " + catcher +
                   " who tags the man headed home...OUT! It's a Double play!";
        case 4: return " pops up to the catcher " + catcher + " who tags the man headed home; he's OUT! Double play";
        default:
            return " hits a tiny foul popup above the plate... " + catcher + " pulls it in... he runs down " +
                   M.lbl_3Brunner.caption() + " and tags him for the out; Double play!";
    }
}

// Ends a squeeze that leaves the half-inning going. The squeeze button loses its yellow, the
// dialog is unloaded and Command3 is enabled again before WhosAtBat sets up the next batter.
void closeSqueeze(Game& g) {
    auto& M = g.Main();
    M.Command6.setBackColor(colours::ButtonFace);
    g.SqueezeBunt().unload();
    M.lbl_Command3.setEnabled(true);
    WhosAtBat(g);
}

}  // namespace

// One out is charged for every failed bunt, whatever the draw, and no runner is moved.
void Bunt_Fail(Game& g) {
    guarded(g, "[ErrQLB001F-192]", [&] {
        auto& M = g.Main();
        addOut(M);
        g.Bunt().unload();
        M.lbl_Command3.setEnabled(true);
        const int d = draw(g, 5);
        M.lbl_Result_2.setCaption("Bunt fails; " + M.lbl_Batter.caption() + buntFailLine(M, d));
        // Only the first ending is a strikeout, so only it posts K.
        if (d == 1) postStrikeout(M);
        ResultsTicker(g);
        WhosAtBat(g);
        tellOutcome(g, "Bunt has FAILED.");
    });
}

// Gives one run and an RBI to the side at bat, scores the play as a single, and adds the batter to
// the runner list.
void SqueezeBunt_Success(Game& g) {
    guarded(g, "[ErrQLB001F-193]", [&] {
        auto& M = g.Main();
        const std::string side = M.tb_AtBat.text();
        // A value of "1" scores for the visitors and "2" for the home side; any other text scores
        // no run and credits no RBI.
        if (side == "1") {
            addRun(M.lbl_VisitorScore);
            RBI(g);
        } else if (side == "2") {
            addRun(M.lbl_HomeScore);
            RBI(g);
        }
        M.lbl_PureResult.setCaption("Single");
        M.tb_Text1(0).setBackColor(colours::Green);
        // The batter's name from Text1(0) joins the runner list before the labels are recopied
        // from it.
        advanceRunnerList(M, M.Text1(0).text());
        recopyRunnerLabels(M);
        appendTickerLine(M, "---------- SQUEEZE BUNT SUCCESS! ----------");
        M.lbl_Result_2.setCaption("The SQUEEZE BUNT was on...SUCCESS!  " + M.lbl_Batter.caption() +
                                  " lays down a beauty! ");
        ResultsTicker(g);
        tellOutcome(g, "Squeeze bunt was a SUCCESS! " + kLineBreak + "RUN SCORES!");
        closeSqueeze(g);
        repaintAfterSqueeze(M, kBatterOnFirst);
    });
}

// With two outs, the runner's third out ends the half-inning. Otherwise a draw of 1 to 49 out of
// 100 makes a sacrifice with the runner out at home, and 50 to 100 makes a double play.
void SqueezeBunt_Fail(Game& g) {
    guarded(g, "[ErrQLB001F-194]", [&] {
        auto& M = g.Main();
        // Only the out and the narration change here; no runner or marker moves.
        if (value(M.tb_OUTS) == 2) {
            addOut(M);
            M.lbl_Result_2.setCaption("");
            // The index relies on draw(g, 5) giving 1 to 5.
            const Narration& n = kThirdOutAtHome[draw(g, 5) - 1];
            M.lbl_Result_2.setCaption("The SQUEEZE BUNT FAILS! " + M.lbl_Batter.caption() + n.middle +
                                      M.lbl_3Brunner.caption() + n.end);
            ResultsTicker(g);
            WhosAtBat(g);
            tellOutcome(g, "Squeeze bunt FAILED!");
            return;
        }
        if (draw(g, 100) <= 49) {
            advanceRunnerList(M, M.Text1(0).text());
            recopyRunnerLabels(M);
            // A sacrifice: the batter is charged no at-bat.
            M.tb_SacBuntSuccess.setText("1");
            SacBunt_RemoveAtBat(g);
            appendTickerLine(M, "---------- SQUEEZE BUNT FAILS! ----------");
            M.lbl_Result_2.setCaption("");
            const Narration& n = kOutAtHome[draw(g, 5) - 1];
            M.lbl_Result_2.setCaption("The SQUEEZE BUNT FAILS! " + M.lbl_Batter.caption() + n.middle +
                                      M.lb_BaseRunner.list(0) + n.end);
            addOut(M);
            ResultsTicker(g);
            closeSqueeze(g);
            tellOutcome(g, "Squeeze bunt FAILED!");
            repaintAfterSqueeze(M, kBatterOnFirst);
            return;
        }
        // Double play: two outs in all, the second added after the narration is set. With one out
        // before the play, this makes three.
        addOut(M);
        g.SqueezeBunt().unload();
        M.lbl_Command3.setEnabled(true);
        const int d = draw(g, 5);
        M.lbl_Result_2.setCaption("Squeeze bunt fails; " + M.lbl_Batter.caption() + doublePlayLine(M, d));
        addOut(M);
        if (d == 1) postStrikeout(M);
        // The list advances with no name added, since the batter is out.
        advanceRunnerList(M);
        recopyRunnerLabels(M);
        ResultsTicker(g);
        WhosAtBat(g);
        tellOutcome(g, "Squeeze bunt failed. Double play!");
        repaintAfterSqueeze(M, kDoublePlay);
    });
}

}  // namespace qlb
