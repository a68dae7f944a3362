// The order of a saved game file. Writer and reader both walk this list, so
// a value is always read back from the line it was written to.
#include <cmath>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "field/Field.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "savegame/GameFile.h"
#include "savegame/SavedGameInternal.h"
#include "savegame/Savegame.h"
#include "stats/StatsGrid.h"

namespace qlb {
namespace {

// A list written by its items in index order, without selecting them.
void itemsByIndex(GameFile& f, ListBox& list) {
    for (int i = 0; i < list.listCount(); ++i) f.put(list.list(i));
}

// Reading: `count` lines appended to the list. A count larger than the rest
// of the file is a file cut short: reading past the end fails (which also
// bounds a hostile count).
void appendLines(GameFile& f, ListBox& list, long long count, const char* what) {
    for (long long i = 0; i < count; ++i) f.item(list, what);
}

// Writing: a list read by selecting each item in turn, as a user's click
// would (the list's click reaction runs); items with an empty text are not
// written when `skipEmpty`.
void itemsBySelection(GameFile& f, ListBox& list, bool skipEmpty) {
    for (int i = 0; i < list.listCount(); ++i) {
        list.setListIndex(i);
        if (list.listIndex() < 0 || list.listIndex() >= list.listCount()) continue;
        const std::string item = list.list(list.listIndex());
        if (skipEmpty && item.empty()) continue;
        f.put(item);
    }
}

// A block of items that a count line in front says how long it is; `what`
// names one item, `counted` the count.
void countedList(GameFile& f, TextBox& count, ListBox& list, bool skipEmpty, const char* what,
                 const char* counted) {
    f.text(count);
    if (f.reading())
        appendLines(f, list, f.count(count, counted), what);
    else
        itemsBySelection(f, list, skipEmpty);
}

// A lineup or the batting order: exactly nine lines.
void nineItems(GameFile& f, ListBox& list, bool clearFirst) {
    if (f.reading()) {
        if (clearFirst && !f.checking()) list.clear();
        appendLines(f, list, 9, "a player of a batting order");
        return;
    }
    for (int i = 0; i < 9; ++i) f.put(i < list.listCount() ? list.list(i) : std::string());
}

// A statistics grid: its row count in front, then every cell row by row.
void statsGrid(GameFile& f, Label& count, Grid& grid) {
    f.caption(count);
    if (!f.reading()) {
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) f.put(grid.textMatrix(r, c));
        return;
    }
    // A count whose cells the rest of the file cannot hold is a file cut
    // short; found while checking, before the grid takes a hostile size.
    // The writer counts the title row, which the postings never overwrite.
    const long long rows = f.count(count, "a number of statistics rows, 1 or more", 1);
    if (!f.has(rows * grid.cols()))
        throw f.pastEnd("a statistics cell");
    if (!f.checking()) grid.setRows(static_cast<int>(rows));
    // Below the titles, each row names a batter and a pitcher, in words,
    // beside their figures.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            if (r > 0 && c != 0 && c != statcol::Batter && c != statcol::Pitcher)
                f.numberCell(grid, r, c);
            else
                f.cell(grid, r, c);
        }
}

constexpr const char* kOnTheBoard = "a number the scoreboard shows, a whole number from 0 to 999,";

// What section A says of the batter at the plate, for the play chosen for
// him in section C: the bases taken, first to third, and whether "SWING"
// is on (a batter in the box).
struct AtThePlate {
    bool bases[3] = {};
    bool swingOn = false;
};

RuntimeError invalid() { return {380, "Invalid property value"}; }

// The play chosen for the batter in the box (C8) is one its button takes
// with these bases, which nothing changes before the swing: the
// hit-and-run with a runner on first or on second alone, the bunt with
// third base empty, the squeeze with a runner on third. No button writes
// another code, and the swing would take one for a play that skips the hit
// decision. Between batters the code names the play just played, whatever
// the bases are now, and "Next Up..." clears it.
void checkChosenPlay(const GameFile& f, const TextBox& mode, const AtThePlate& at) {
    if (!at.swingOn) return;
    const auto [first, second, third] = at.bases;
    const double chosen = Val(Format(Val(f.value(mode)), "0"));
    const bool fits = chosen == 1     ? (first != second) && !third
                      : chosen == 777 ? !third
                      : chosen == 555 ? third
                                      : chosen == 0;
    if (!fits)
        throw f.errorAt(invalid(), f.lineOf(mode),
                        "0 (no play chosen) or a play that the bases of lines 43 to 45 allow (1, the hit-and-run, "
                        "with a runner on first or on second alone; 777, the bunt, with third base empty; 555, the "
                        "squeeze, with a runner on third),");
}

AtThePlate sectionA(Game& g, GameFile& f) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    // The team names the master data files are found by again.
    if (f.reading()) {
        f.caption(P.lbl_VisitingTeam);
        f.caption(P.lbl_HomeTeam);
    } else {
        f.put(P.MSFlexGrid1.textMatrix(1, 2));
        f.put(P.MSFlexGrid2.textMatrix(1, 2));
    }
    for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                     &M.lbl_CF, &M.lbl_RF, &M.lbl_Batter, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner})
        f.caption(*l);
    for (TextBox* t : {&M.tb_BatterLabelTop, &M.tb_BatterLabelLeft}) f.number(*t);
    // A game in progress is in the top or the bottom of an inning; "X"
    // marks a game over, which is never saved.
    f.text(M.tb_INN_status);
    if (f.reading() && f.value(M.tb_INN_status) != "T" && f.value(M.tb_INN_status) != "B")
        throw f.errorAt(invalid(), f.lineOf(M.tb_INN_status), "the half-inning, T or B,");
    f.number(M.tb_ERR);
    f.caption(M.lbl_ScreenRes);
    f.text(M.tb_Segura);
    // Only a game in progress is saved; any other value loads a game that
    // cannot be saved and that "Next Up..." sets up again.
    f.numberText(M.tb_GameInProgress, "1 (a game in progress)", [](double flag) { return flag == 1; });
    // Numbers of the play, and between them the words of its pop-up, its
    // hit and the runner stretching it.
    for (TextBox* t : {&M.tb_single_GroundLoc, &M.tb_IntBB, &M.tb_PopoutStatus, &M.tb_InningInProgress,
                       &M.tb_DieRoll_genNum, &M.tb_Stretch})
        f.number(*t);
    f.text(M.tb_Popout_Loc);
    f.number(M.tb_ItemIsOpen);
    f.text(M.tb_RawHit);
    f.text(M.tb_ManRunning);
    for (Label* l : {&M.lbl_SafePctRaw, &M.lbl_SafePct, &M.lbl_StretchGenNum}) f.number(*l);
    f.backColor(M.lbl_BatterStats);
    f.backColor(M.lbl_PitcherStats);
    f.enabled(M.cmd_Launch);
    // The runner list holds its four entries at all times: each one read
    // takes the place of the first of the entries there before.
    if (f.reading()) {
        for (int i = 0; i < 4; ++i) {
            if (!f.checking()) M.lb_BaseRunner.removeItem(0);
            f.item(M.lb_BaseRunner, "a base runner");
        }
    } else {
        itemsBySelection(f, M.lb_BaseRunner, false);
    }
    AtThePlate at;
    Label* const bases[] = {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B};
    for (int i = 0; i < 3; ++i) at.bases[i] = f.backColor(*bases[i]) == colours::Green;
    f.backColor(M.lbl_home);
    for (int i = 0; i <= 8; ++i) f.number(M.tb_FieldPosition(i));
    // The cards: the player's name, team and position, then his season's
    // statistics, read as numbers. A blank cell is checked once the team
    // files are read (a cell the player's line leaves blank is blank on his
    // card). The bunt dialog rates the batter by SB / (SB + CS), which a
    // negative count can bring to a division by 0.
    constexpr std::pair<int, const char*> steals[] = {{14, "the batter's stolen bases (SB), 0 or more,"},
                                                      {15, "the batter's times caught stealing (CS), 0 or more,"}};
    const auto card = [&](ControlArray<TextBox>& cells, bool batter) {
        for (int i = 0; i <= 19; ++i) {
            if (i < kFirstStatistic) {
                f.text(cells(i));
                continue;
            }
            const char* what = GameFile::kReadAsNumber;
            for (const auto& [field, steal] : steals)
                if (batter && i == field) what = steal;
            f.number(cells(i), what);
        }
    };
    card(M.Text1, true);
    for (const auto& [field, what] : steals)
        if (f.reading() && Val(f.value(M.Text1(field))) < 0)
            throw f.errorAt(invalid(), f.lineOf(M.Text1(field)), what);
    card(M.Text2, false);
    f.numberText(M.tb_Innings);
    for (TextBox* t : {&M.tb_lb_IP_Home_count, &M.tb_lb_IP_Visitor_count}) f.text(*t);
    f.caption(M.lbl_VisitorTeam);
    f.caption(M.lbl_HomeTeam);
    f.numberText(M.tb_INN, "the inning, a whole number, 1 or more,",
                 [](double inning) { return inning >= 1 && inning == std::floor(inning); });
    f.numberCaption(M.lbl_VisitorScore, kOnTheBoard, ShowsOnTheScoreboard);
    f.numberCaption(M.lbl_HomeScore, kOnTheBoard, ShowsOnTheScoreboard);
    // Each half-inning played adds its three outs: six for every inning
    // before this one, and three more in its bottom half.
    std::string outsPlayed = "the outs of the half-innings played, a number,";
    double played = 0;
    if (f.reading()) {
        const double inning = Val(f.value(M.tb_INN));
        const bool bottom = f.value(M.tb_INN_status) == "B";
        played = 6 * (inning - 1) + (bottom ? 3 : 0);
        outsPlayed = "the outs of the half-innings played, " + numberText(played) + " in the " +
                     (bottom ? "bottom" : "top") + " half of inning " + numberText(inning) + " (lines 18 and 101),";
    }
    f.numberText(M.tb_TOTAL_OUTS, outsPlayed.c_str());
    if (f.reading() && Val(f.value(M.tb_TOTAL_OUTS)) != played)
        throw f.errorAt(invalid(), f.lineOf(M.tb_TOTAL_OUTS), outsPlayed);
    for (Label* l : {&M.lbl_VisHit, &M.lbl_HomeHit, &M.lbl_VisitorErrors, &M.lbl_HomeErrors})
        f.numberCaption(*l, kOnTheBoard, ShowsOnTheScoreboard);
    // The third out changes the sides before "Save Game" takes the game
    // again: a half saved at three outs would end at the first tick of the
    // poller, without a swing.
    f.numberText(M.tb_OUTS, "the outs of the half-inning, 0, 1 or 2,",
                 [](double outs) { return outs == 0 || outs == 1 || outs == 2; });
    f.enabled(M.pbx_Controls);
    f.enabled(M.lbl_Command3);
    at.swingOn = f.enabled(M.lbl_Command1);
    f.backColor(M.lbl_Command1);
    f.enabled(M.Command1);
    f.caption(M.lbl_TeamAtBat);
    f.enabled(M.cmd_IntBB);
    f.enabled(M.lb_NowBatting);
    for (TextBox* t : {&M.tb_InningsPitched_Home, &M.tb_lb_IP_Home_ALL_count, &M.tb_lb_IP_Visitor_ALL_count,
                       &M.tb_IP_Home_Final, &M.tb_InningsPitched_Visitor, &M.tb_IP_Visitor_Final})
        f.number(*t);
    // The entry and the player last looked up.
    for (TextBox* t : {&M.tb_ListSelection, &M.tb_FindSelection}) f.text(*t);
    // The at-bat number sets, batter side then pitcher side.
    for (TextBox* t : {&M.tb_P_hit, &M.tb_P_2B, &M.tb_P_3B, &M.tb_P_HR, &M.tb_P_S, &M.tb_2B_range, &M.tb_3B_range,
                       &M.tb_HR_range, &M.tb_S_range, &M.tb_Sum0, &M.tb_Sum1, &M.tb_Sum2, &M.tb_Sum3, &M.randnum,
                       &M.tb_Hit_Upper_Range, &M.randnum_hit, &M.tb_roll, &M.tb_bb_so_randnum, &M.tb_SO, &M.tb_BB,
                       &M.tb_Out, &M.tb_SO_range, &M.tb_BB_range, &M.tb_Out_range, &M.tb_BB_SO_SUM, &M.tb_Out_SUM})
        f.number(*t);
    for (TextBox* t : {&M.tb_P_hit2, &M.tb_P_2B2, &M.tb_P_3B2, &M.tb_P_HR2, &M.tb_P_S2, &M.tb_2B_range2,
                       &M.tb_3B_range2, &M.tb_HR_range2, &M.tb_S_range2, &M.tb_Sum0_2, &M.tb_Sum1_2, &M.tb_Sum2_2,
                       &M.tb_Sum3_2, &M.randnum_P, &M.tb_Hit_Upper_Range2, &M.randnum_hit2, &M.tb_SO2, &M.tb_BB2,
                       &M.tb_Out2, &M.tb_bb_so_randnum2, &M.tb_SO_range2, &M.tb_BB_range2, &M.tb_Out_range2,
                       &M.tb_BB_SO_SUM2, &M.tb_Out_SUM2})
        f.number(*t);
    for (TextBox* t : {&M.tb_G_out, &M.tb_batter}) f.number(*t);
    // The side at bat: no other side ever bats, nor do the sides change;
    // the visitors bat in the top half of an inning, the home side in the
    // bottom half.
    f.numberText(M.tb_AtBat, "the side at bat, 1 or 2,", [](double side) { return side == 1 || side == 2; });
    if (f.reading()) {
        const bool top = f.value(M.tb_INN_status) == "T";
        if (Val(f.value(M.tb_AtBat)) != (top ? 1 : 2))
            throw f.errorAt(invalid(), f.lineOf(M.tb_AtBat),
                            top ? "the side at bat in a top half (line 18), 1," : "the side at bat in a bottom half (line 18), 2,");
    }
    f.caption(M.lbl_GoFo);
    f.number(M.tb_GoFo);
    f.number(M.lbl_DataConfirm);
    // Where the last ball went, in words.
    for (Label* l : {&M.lbl_Groundout_Loc, &M.lbl_Flyout_Loc, &M.lbl_Hit_Loc}) f.caption(*l);
    f.text(M.tb_MultiBase);
    f.caption(M.lbl_Result);
    f.narration(M.lbl_Result_2);
    f.caption(M.lbl_PureResult);
    return at;
}

// The line score's R, H and E count what the scoreboard counts: every
// change of a scoreboard label adds one to its cell, so the two never part
// in a game. A total that is not the scoreboard's would stay wrong to the
// end of the game and into its report.
constexpr int kLineScoreR = 21;

// A cell that is not a number is no count at all.
bool sameCount(const std::string& cell, const std::string& shown) {
    try {
        return strictNumber(cell) == strictNumber(shown);
    } catch (const RuntimeError&) {
        return false;
    }
}

void checkLineScoreTotal(Game& g, const GameFile& f, const GameFile::Read& cell, int row, int col) {
    auto& M = g.Main();
    const Label* const boards[2][3] = {{&M.lbl_VisitorScore, &M.lbl_VisHit, &M.lbl_VisitorErrors},
                                       {&M.lbl_HomeScore, &M.lbl_HomeHit, &M.lbl_HomeErrors}};
    static constexpr const char* counts[2][3] = {{"the visitors' runs", "the visitors' hits", "the visitors' errors"},
                                                 {"the home team's runs", "the home team's hits",
                                                  "the home team's errors"}};
    const Label& board = *boards[row - 1][col - kLineScoreR];
    const std::string& shown = f.value(board);
    if (!sameCount(cell.value, shown))
        throw f.errorAt(invalid(), cell.line,
                        std::string(counts[row - 1][col - kLineScoreR]) + " as the scoreboard counts them (line " +
                            std::to_string(f.lineOf(board)) + "), " + shown + ",");
}

void sectionB(Game& g, GameFile& f, const TeamFiles* teams) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    auto& S = g.StatsForm();
    // The innings lists: as many lines as their count lines said.
    const std::pair<ListBox*, TextBox*> innings[] = {{&M.lb_IP_Home, &M.tb_lb_IP_Home_count},
                                                     {&M.lb_IP_Home_ALL, &M.tb_lb_IP_Home_ALL_count},
                                                     {&M.lb_IP_Visitor, &M.tb_lb_IP_Visitor_count},
                                                     {&M.lb_IP_Visitor_ALL, &M.tb_lb_IP_Visitor_ALL_count}};
    for (auto [list, count] : innings) {
        if (!f.reading()) {
            itemsByIndex(f, *list);
            continue;
        }
        // The current pitchers' entries: a pitching change subtracts the
        // first from the innings clock, so there is one and each a number.
        const bool current = list == &M.lb_IP_Home || list == &M.lb_IP_Visitor;
        const long long n = f.count(*count, "a number of innings-pitched entries", current ? 1 : 0);
        for (long long i = 0; i < n; ++i) {
            if (current)
                f.numberItem(*list, "an innings-pitched entry");
            else
                f.item(*list, "an innings-pitched entry");
        }
    }
    // The batting order without the empty tenth entry it keeps in play.
    if (!f.reading() && M.lb_NowBatting.listCount() == 10) M.lb_NowBatting.removeItem(9);
    nineItems(f, M.lb_NowBatting, false);
    countedList(f, M.tb_PitcherOwnedRunner, M.lb_PitcherOwnedRunner, false, "a runner and his pitcher",
                "a number of runners charged to pitchers");
    if (f.reading() && !f.checking()) {
        ReLoad_Visitor(g, teams->visitors);
        ReLoad_Home(g, teams->home);
    }
    nineItems(f, P.lb_Team1Players, true);
    nineItems(f, P.lb_Team2Players, true);
    countedList(f, P.tb_Roster1ListCount, P.lb_Team1Roster, true, "a bench player", "a number of bench players");
    countedList(f, P.tb_Roster2ListCount, P.lb_Team2Roster, true, "a bench player", "a number of bench players");
    for (TextBox* t : {&P.tb_Team2PlayersValidate, &P.tb_Team1PlayersValidate}) f.text(*t);
    // The rows of the pitchers' lines in their team grids.
    for (TextBox* t : {&P.tb_pitcher1, &P.tb_pitcher2}) f.number(*t);
    for (Label* l : {&P.lbl_HomePitcher, &P.lbl_VisPitcher, &P.lbl_TeamName1, &P.lbl_TeamName2}) f.caption(*l);
    countedList(f, P.tb_VisPitchersCount, P.lb_VisPitchers, true, "a pitcher", "a number of pitchers");
    countedList(f, P.tb_HomePitchersCount, P.lb_HomePitchers, true, "a pitcher", "a number of pitchers");
    for (TextBox* t : {&M.sta, &M.stv, &M.tb_L_R}) f.number(*t);
    // The park's name, with any line break of its own.
    f.fileName(P.lbl_BallparkPathPart2);
    f.caption(S.lbl_VisTeam);
    statsGrid(f, S.lbl_grd_VisStats_count, S.grd_VisStats);
    f.caption(S.lbl_HomeTeam);
    statsGrid(f, S.lbl_grd_HomeStats_count, S.grd_HomeStats);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 23; ++c) {
            if (!f.reading()) {
                f.put(S.grd_BoxScore.textMatrix(r, c));
                continue;
            }
            // The titles and the teams' names in words, the runs, hits and
            // errors as numbers.
            const GameFile::Read cell =
                r > 0 && c > 0 ? f.numberCell(S.grd_BoxScore, r, c) : f.cell(S.grd_BoxScore, r, c);
            if (r > 0 && c >= kLineScoreR) checkLineScoreTotal(g, f, cell, r, c);
        }
}

void sectionC(Game& g, GameFile& f, const AtThePlate& at) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    auto& O = g.OptionsForm();
    const auto left = [&](Label& l) { f.left(l, MarkerRange(M, l, false)); };
    const auto top = [&](Label& l) { f.top(l, MarkerRange(M, l, true)); };
    f.caption(M.lbl_ResultsTicker_linecount);
    if (f.reading() && !f.checking()) {
        // The ticker takes its colour again; the light and the buttons that
        // no saved value covers are set as a game in play has them.
        M.lb_ResultsTicker.setSelStart(0);
        M.lb_ResultsTicker.setSelLength(1000);
        M.lb_ResultsTicker.setSelColor(rgb(239, 235, 61));
        M.lbl_TestFire.setBackColor(colours::DarkGrey);
        M.Command5.setEnabled(true);
        M.Command6.setEnabled(true);
        M.cmd_GO.setEnabled(true);
    }
    for (TextBox* t : {&M.tb_VisPitcherFatigue, &M.tb_VisFatigueCounter, &M.tb_HomePitcherFatigue,
                       &M.tb_HomeFatigueCounter})
        f.number(*t);
    f.number(M.lbl_PitcherFatigue);
    if (f.reading() && !f.checking()) M.lbl_PitcherFatigue.setCaption(FormatText(M.lbl_PitcherFatigue.caption(), ".000"));
    f.enabled(M.Command4);
    f.number(M.tb_HitNRun);
    if (f.reading()) checkChosenPlay(f, M.tb_HitNRun, at);
    if (f.reading() && !f.checking()) M.tb_HitNRun.setText(Format(Val(M.tb_HitNRun.text()), "0"));
    f.option(P.Option1);
    f.option(P.Option2);
    // A game in progress has the question "Will pitchers be batting?"
    // answered: a lineup change asks for the answer again and again.
    if (f.reading() && f.value(P.Option1) == "False" && f.value(P.Option2) == "False")
        throw f.errorAt(invalid(), f.lineOf(P.Option2),
                        "True here or on the line before (whether pitchers bat)");
    f.enabled(P.Frame2);
    f.number(P.tb_ChangeRunner);
    for (CommandButton* b : {&P.cmdMoveUp, &P.cmdMoveDown, &P.cmdMoveUp2, &P.cmdMoveDown2}) f.visible(*b);
    for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                     &M.lbl_CF, &M.lbl_RF, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner, &M.lbl_Batter}) {
        left(*l);
        top(*l);
        f.foreColor(*l);
    }
    left(M.lbl_Lpole);
    // A display attribute of the left pole that nothing else sets or reads.
    f.flag(M.lbl_Lpole.wordWrap);
    left(M.lbl_Rpole);
    top(M.lbl_Rpole);
    for (CheckBox* c : {&O.Check1, &O.Check2, &O.Check3, &O.Check4}) f.check(*c);
    for (Shape* s : {&M.Shape2, &M.Shape4, &M.Ob, &M.Ob2}) f.ballPlace(*s);
    for (int i = 0; i <= 6; ++i) {
        top(M.lbl_TopWall(i));
        left(M.lbl_TopWall(i));
    }
    for (int i = 0; i <= 7; ++i) {
        top(M.lbl_BottomWall(i));
        left(M.lbl_BottomWall(i));
    }
    for (Label* pole : {&M.lbl_Lpole, &M.lbl_Rpole}) {
        top(*pole);
        left(*pole);
    }
}

}  // namespace

bool ShowsOnTheScoreboard(double count) { return count >= 0 && count <= 999 && count == std::floor(count); }

void WalkSavedGame(Game& g, GameFile& f, const TeamFiles* teams) {
    const AtThePlate at = sectionA(g, f);
    sectionB(g, f, teams);
    sectionC(g, f, at);
}

}  // namespace qlb
