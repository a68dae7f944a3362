// "Load Game": reads a saved game file back into every window.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/Flow.h"
#include "flow/PlayPhase.h"
#include "field/Field.h"
#include "forms/ErrorBox.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"
#include "forms/TextFile.h"
#include "lineup/Entries.h"
#include "savegame/GameFile.h"
#include "savegame/SavedGameInternal.h"
#include "savegame/Savegame.h"
#include "stats/Stats.h"
#include "stats/StatsGrid.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

// A saved game is a few kilobytes of fixed values and the ticker: 16 MB
// hold a long extra-inning game's play-by-play many times over.
constexpr std::uintmax_t kSavedGameFileLimit = 16u << 20;

// A team's master data file: the team's name and ".csv" in the teams
// folder. The name comes from a saved game file, so it must be a file's
// name and nothing more: no folder, no "..". The name is what is checked,
// not where it leads: a team file linked into the folder is read through
// its link, as when the user loaded it, and its reader takes only a
// regular file.
//
// The name is text as the game reads it, UTF-8. A file named in other
// bytes (Windows-1252, as an old archive unpacks it) is the one whose name
// reads as that text, as its contents do: the team file the game was
// played with. Two such files are not guessed between: the load is refused
// naming both, as a file that is not there is.
fs::path teamFile(Game& g, const std::string& team) {
    if (!NamesATeamFile(team)) throw errors::fileNotFound();
    const fs::path folder = g.platform().programFolder() / "teams";
    const std::string name = team + ".csv";
    return fileNamedAs(folder, name).value_or(folder / name);
}

// A team file found bad: its re-reader's error box, not the load's.
struct BadTeamFile : RuntimeError {
    BadTeamFile(const char* code, const RuntimeError& e) : RuntimeError(e), code(code) {}
    const char* code;
};

// The team a saved game names on `holder`'s line, read and checked: a file
// of the teams folder that the game can play with. The message of a file
// found bad says where it is wrong, then where the saved game names it.
std::vector<PlayerLine> checkedTeam(Game& g, const GameFile& f, const Label& holder, const char* code) {
    const std::string& team = f.value(holder);
    try {
        return ReadMasterDataFile(teamFile(g, team));
    } catch (const BadMasterData& e) {
        throw BadTeamFile(code, f.errorAt(e, f.lineOf(holder), "the name of a team file the game can play with"));
    } catch (const RuntimeError& e) {
        throw BadTeamFile(code, f.errorAt(e, f.lineOf(holder), "the name of a team file in the teams folder"));
    }
}

bool isPositionExtension(const std::string& ext) {
    for (const char* valid : {"P", "Pi", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"})
        if (ext == valid) return true;
    return false;
}

bool isPlayerOf(const std::vector<PlayerLine>& team, const std::string& name) {
    return !name.empty() &&
           std::any_of(team.begin(), team.end(), [&](const PlayerLine& line) { return line[0] == name; });
}

// The players a saved game names are players of their teams' files: each
// entry of a lineup, a bench or a pitcher list is the name of one, "_" and
// a position extension, and the pitcher on each mound is one by name.
// "Next Up..." finds the batter and the pitcher in the team by these
// names: a batter it does not find is no batter, and a pitcher it does not
// find leaves the play without an end.
void checkPlayers(Game& g, const GameFile& f, const TeamFiles& teams) {
    auto& P = g.PlayerDataForm();
    const struct {
        const std::vector<PlayerLine>& team;
        std::vector<const ListBox*> lists;
        const Label& pitcher;
    } sides[] = {{teams.visitors, {&P.lb_Team1Players, &P.lb_Team1Roster, &P.lb_VisPitchers}, P.lbl_VisPitcher},
                 {teams.home, {&P.lb_Team2Players, &P.lb_Team2Roster, &P.lb_HomePitchers}, P.lbl_HomePitcher}};
    const RuntimeError invalid(380, "Invalid property value");
    for (const auto& side : sides) {
        const std::string of = side.team.front()[1] + "'s team file";
        for (const ListBox* list : side.lists)
            for (const GameFile::Read& entry : f.itemsOf(*list)) {
                const std::size_t cut = entry.value.rfind('_');
                if (cut == std::string::npos || !isPositionExtension(entry.value.substr(cut + 1)) ||
                    !isPlayerOf(side.team, entry.value.substr(0, cut)))
                    throw f.errorAt(invalid, entry.line,
                                    "a player of " + of + ", his name, \"_\" and a position extension,");
            }
        if (!isPlayerOf(side.team, f.value(side.pitcher)))
            throw f.errorAt(invalid, f.lineOf(side.pitcher), "the name of a pitcher of " + of);
    }
}

// Whether a line of that name in either team file leaves the field blank.
bool leftBlank(const TeamFiles& teams, const std::string& name, std::size_t field) {
    for (const std::vector<PlayerLine>* team : {&teams.visitors, &teams.home})
        for (const PlayerLine& line : *team)
            if (!name.empty() && line[0] == name && line[field].empty()) return true;
    return false;
}

// A card holds its player's line of his team file as "Next Up..." filled
// it: a cell is blank only where his line leaves it blank, and then the
// swing says "Missing data" and starts over, as it would have in the game
// saved. A blank cell that his line fills is no card the game wrote.
void checkCards(Game& g, const GameFile& f, const TeamFiles& teams) {
    auto& M = g.Main();
    const std::pair<const ControlArray<TextBox>*, const char*> cards[] = {
        {&M.Text1, "a value of the batter's card, blank only where his team file leaves it blank,"},
        {&M.Text2, "a value of the pitcher's card, blank only where his team file leaves it blank,"}};
    for (const auto& [card, what] : cards)
        for (int i = 0; i < 20; ++i)
            if (f.value((*card)(i)).empty() && !leftBlank(teams, f.value((*card)(0)), static_cast<std::size_t>(i)))
                throw f.errorAt(RuntimeError(380, "Invalid property value"), f.lineOf((*card)(i)), what);
}

// The grid is filled as the load dialog fills it, except for its title row:
// the file holds players only, so the titles shown stay as they are.
void reloadTeam(const std::vector<PlayerLine>& team, Grid& grid) {
    std::vector<std::string> titles;
    for (int c = 0; c < grid.cols(); ++c) titles.push_back(grid.rows() > 0 ? grid.textMatrix(0, c) : "");
    FillTeamGrid(grid, team);
    for (int c = 0; c < grid.cols() && c < static_cast<int>(titles.size()); ++c) grid.setTextMatrix(0, c, titles[c]);
}

// A load replaces the game before it whole: first every window goes back to
// where a new game starts (the new-game reset, the box score and the team
// data store with them), then what the file does not carry is set as a
// game in play has it: the cards' colours. The windows stay shown or hidden
// as they were.
void newGameState(Game& g) {
    auto& M = g.Main();
    const bool statsShown = g.StatsForm().isShown(), playersShown = g.PlayerDataForm().isShown();
    g.StatsForm().unload();
    Discard_New(g);
    // The cards and their result cells as a game in play shows them: white,
    // whatever colour a fresh program's empty cards have; the name cells
    // keep the colour of their design, as "Next Up..." leaves them.
    for (int i = 1; i < 20; ++i) {
        M.Text1(i).setBackColor(colours::White);
        M.Text2(i).setBackColor(colours::White);
    }
    for (int i = 0; i < M.tb_Text1.count(); ++i) M.tb_Text1(i).setBackColor(colours::White);
    for (int i = 0; i < M.tb_Text2.count(); ++i) M.tb_Text2(i).setBackColor(colours::White);
    for (TextBox* t : {&M.tb_P_2B2, &M.tb_P_3B2, &M.tb_P_HR2, &M.tb_P_S2}) t->setBackColor(colours::White);
    if (statsShown) g.StatsForm().show();
    if (playersShown) g.PlayerDataForm().show();
}

// The lists a saved game adds its items to, as they are after start-up: a
// load then gives back the saved game exactly, whatever a game set up but
// not begun, or a discarded one, left in them.
void startState(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    for (ListBox* l : {&M.lb_IP_Home, &M.lb_IP_Visitor}) {
        l->clear();
        l->addItem(".00");
    }
    for (ListBox* l : {&M.lb_IP_Home_ALL, &M.lb_IP_Visitor_ALL, &M.lb_NowBatting, &M.lb_PitcherOwnedRunner,
                       &P.lb_Team1Roster, &P.lb_Team2Roster, &P.lb_VisPitchers, &P.lb_HomePitchers})
        l->clear();
    while (M.lb_BaseRunner.listCount() < 4) M.lb_BaseRunner.addItem(".");
    M.lb_ResultsTicker.setText("");
}

// The ticker text of the file's ticker lines as the game in play holds it:
// each line without its trailing blanks, the lines joined by line breaks
// and no line break behind the last, since the ticker adds each play as a
// line break and its line. An empty line comes back only where it starts
// the text (the ticker of a game begun has a line break first); elsewhere
// the ticker would collapse it. Built whole, so that a long game loads in
// time in proportion to its lines.
std::string tickerText(GameFile& f, long long lines) {
    std::string text;
    for (long long n = 0; n < lines; ++n) {
        std::string line = f.next("a ticker line");
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty() && n > 0) continue;
        if (n > 0) text += "\r\n";
        text += line;
    }
    return text;
}

// A saved game read and checked whole, with the files it names. The
// ballpark is not the game: a layout that cannot be read (missing, a
// picture rather than a layout, outside the ballparks folder, or failing
// its check) leaves the park as it is, and the game loads without it.
struct CheckedGame {
    GameFile::Letters letters;
    TeamFiles teams;
    std::optional<BallparkLayout> layout;
    std::string ticker;
    std::string park;        // the ballpark the file names
    SavedGamePark parkFile;  // where that name leads
    std::string parkFault;   // why it is not laid out, where the name alone does not say
};

// The file walked to check it, in `letters`.
GameFile walked(Game& g, std::string_view bytes, const std::string& name, GameFile::Letters letters) {
    GameFile f(bytes, name, GameFile::Reading::Check, letters);
    WalkSavedGame(g, f);
    return f;
}

// Reads the file to its last ticker line and every file it names, and
// checks them all, in the letters `f` reads; changes nothing.
CheckedGame checkedIn(Game& g, GameFile f) {
    auto& P = g.PlayerDataForm();
    TeamFiles teams{checkedTeam(g, f, P.lbl_VisitingTeam, "[ErrQLB001F-171]"),
                    checkedTeam(g, f, P.lbl_HomeTeam, "[ErrQLB001F-170]")};
    checkPlayers(g, f, teams);
    checkCards(g, f, teams);
    CheckRunners(g, f, teams);
    const long long lines = f.count(g.Main().lbl_ResultsTicker_linecount, "a number of ticker lines");
    if (!f.has(lines)) throw f.pastEnd("a ticker line");
    const std::string& park = f.value(P.lbl_BallparkPathPart2);
    CheckedGame checked{f.letters(), std::move(teams), std::nullopt, tickerText(f, lines), park,
                        {fs::path(park).filename().string(), false}, {}};
    // Said once the game is loaded (parkNotShown).
    try {
        checked.parkFile = SavedGameParkFile(g, park);
        checked.layout.emplace(ReadSavedGameLayout(g, checked.parkFile));
    } catch (const LayoutsReadAlike& e) {
        checked.parkFault = e.what();
    } catch (const RuntimeError&) {
    }
    return checked;
}

// The saved game checked in the letters it was written in. A file that is
// not UTF-8 throughout is an earlier version's when only its park line is
// not (that version wrote the layout's name as the bytes the dialog gave,
// among lines of UTF-8), and reads line by line. Any other was written in
// Windows-1252 throughout (another installation's) and reads whole so, as
// it always did. A line of such a file can happen to be valid UTF-8 as
// well (an accented capital before a no-break space), and be its only
// line of accented letters but the park's: where the file read line by
// line fails the checks against its team files (it names a team or a
// player they do not hold) and read whole passes them, it was written
// whole in Windows-1252. Where both readings pass, it reads line by line;
// where neither does, the refusal is that of the reading by line. The
// walk finds the park line; the lines are the same in either letters.
CheckedGame checkedGame(Game& g, std::string_view bytes, const std::string& name) {
    GameFile byLine = walked(g, bytes, name, GameFile::Letters::ByLine);
    const std::size_t parkLine = byLine.lineOf(g.PlayerDataForm().lbl_BallparkPathPart2);
    const std::vector<std::size_t> other = byLine.linesNotUtf8();
    if (!std::all_of(other.begin(), other.end(), [&](std::size_t line) { return line == parkLine; }))
        return checkedIn(g, walked(g, bytes, name, GameFile::Letters::Windows1252));
    try {
        return checkedIn(g, std::move(byLine));
    } catch (const RuntimeError&) {
        if (other.empty()) throw;
        const std::exception_ptr refusal = std::current_exception();
        try {
            return checkedIn(g, walked(g, bytes, name, GameFile::Letters::Windows1252));
        } catch (const RuntimeError&) {
            std::rethrow_exception(refusal);
        }
    }
}

// The editor shows the teams over their lineups as the scoreboard names
// them, the side at bat marked; the file keeps the scoreboard's names.
void showTeamNames(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    P.lbl_VisitorTeam2.setCaption(M.lbl_VisitorTeam.caption());
    P.lbl_HomeTeam2.setCaption(M.lbl_HomeTeam.caption());
}

// Saving reads the runner list and the lists of the charged runners, the
// benches and the pitchers by selecting each item in turn, as clicks, and
// their click reactions run (the pitcher lists' look-ups skipped): the
// saving program is left with the last item of each selected and with what
// those clicks wrote (the rows they highlighted in the team grids, the
// editor's note of the list clicked). The loaded game is left so too, by
// being read once more as a save reads it; but the player looked up stays
// the one the file holds, as the save wrote him before its clicks looked up
// others: saved at once, the loaded game writes him again. Every look-up
// names its player before it reads him.
void asSavingLeftIt(Game& g) {
    g.PlayerDataForm().tb_SaveGameInitiated.setText("1");
    TextBox& lookedUp = g.Main().tb_FindSelection;
    const std::string saved = lookedUp.text();
    GameFile readAgain;
    WalkSavedGame(g, readAgain);
    lookedUp.setText(saved);
}

// A pitcher who has left the mound during the game is marked in red in
// his team grid, on the row the pitching change marked: the one his record
// number named, his pitching line (the last, where his team file lists it
// twice). He cannot pitch again. The box score names every pitcher who
// took the mound, and gives innings to those who left it during the game
// (a pitcher changed before the first batter has none).
void markReplacedPitchers(Grid& team, const Grid& stats, const std::string& onTheMound) {
    for (int s = 1; s < stats.rows(); ++s) {
        const std::string& pitcher = stats.textMatrix(s, statcol::Pitcher);
        if (pitcher.empty() || pitcher == onTheMound || stats.textMatrix(s, statcol::IP).empty()) continue;
        if (const int r = pitcherRow(team, pitcher); r >= 0)
            for (int c = 0; c < team.cols(); ++c) team.setCellBackColor(r, c, colours::Red);
    }
}

// What the game derives from the state it holds, as play would have left
// it: the file holds the state, not these.
void derivedState(Game& g) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    auto& S = g.StatsForm();
    const bool batterUp = CurrentPlayPhase(g) == PlayPhase::BatterUp;
    // "Next Up..." takes the editor from the user and hides the last
    // result; the end of the batter's play gives both back. A play told
    // takes the batter's name off the field; a play undone leaves it there
    // and the result hidden. A bunt or a squeeze posts no result unless the
    // batter struck out: it stays hidden, also where its out ends the half
    // and the name leaves the field. A runner caught stealing for the third
    // out takes the name off too, and shows no result of his own: there the
    // result word, which "Next Up..." clears, tells whether a play was told
    // since.
    const bool resultPosted = !BuntOrSqueezeChosen(M) || M.lbl_PureResult.caption() == "K";
    const bool playTold =
        CaughtStealingEndedTheHalf(M) ? !M.lbl_PureResult.caption().empty() : M.lbl_Batter.caption().empty();
    P.windowEnabled = !batterUp;
    M.lbl_Result.setVisible(!batterUp && playTold && resultPosted);
    // A game in progress began with both starting pitchers on the mounds.
    P.tb_Initialize.setText("1");
    // The pitching grids are titled with the teams' names, as loading the
    // teams titled them.
    S.lbl_VisTeamPitch.setCaption(S.lbl_VisTeam.caption());
    S.lbl_HomeTeamPitch.setCaption(S.lbl_HomeTeam.caption());
    markReplacedPitchers(P.MSFlexGrid1, S.grd_VisStats, P.lbl_VisPitcher.caption());
    markReplacedPitchers(P.MSFlexGrid2, S.grd_HomeStats, P.lbl_HomePitcher.caption());
    // The bunt and squeeze buttons as the game's poller sets them from the
    // bases, the batter in the box and the play chosen for him. The file
    // holds the other strategy buttons, which stay as saved: a save in the
    // millisecond before the poller's tick holds them as the play left
    // them, and the loaded game saves them so again.
    EnableBuntButtons(g);
    LastAtBatMarks(g);
    BallAfterLastPlay(g);
}

// A game saved in a park whose layout cannot be read here (a photograph
// loaded during the game, a layout kept outside the ballparks folder, one
// since moved or changed) goes on in the park on the screen, under that
// park's name: every game saved from here on names the park it was played
// in, and loads in it. The user is told which park is missing, whether or
// not a play was told before the save: by its file's name, or by the whole
// line where that names no file (a file edited by hand), its control
// characters shown.
void parkNotShown(Game& g, const CheckedGame& checked, const std::string& onTheScreen) {
    g.PlayerDataForm().lbl_BallparkPathPart2.setCaption(onTheScreen);
    const std::string goesOn = " The game goes on in the ballpark on the screen.";
    if (checked.park.empty()) {
        ShowCustMsgBoxERR(g, "The ballpark of this game is not named: its line in the file is empty." + goesOn);
        return;
    }
    const SavedGamePark& park = checked.parkFile;
    const std::string named =
        "The ballpark of this game, " + controlsShown(park.namesAFile() ? park.file : checked.park);
    if (!checked.parkFault.empty())
        ShowCustMsgBoxERR(g, named + ", is not laid out: " + checked.parkFault + "." + goesOn);
    else
        ShowCustMsgBoxERR(g, named + ", is not a ballpark layout in the ballparks folder." + goesOn);
}

}  // namespace

void mnu_LoadGame_Click(Game& g) {
    guarded(g, "[ErrQLB001F-168]", [&] {
        auto& M = g.Main();
        if (Val(M.tb_GameInProgress.text()) == 1 || M.lbl_GameOver.visible()) {
            ShowCustMsgBoxERR(g, "You must first complete the 'Discard Game' process via the drop-down menu; then "
                                 "load a game.");
            return;
        }
        FileDialogRequest request;
        request.filter = "QLB (*.qlb)|*.qlb";
        request.initialDir = g.platform().programFolder() / "gamedata";
        request.fileName = M.c1_FileName;
        auto file = g.platform().openFile(request);
        if (!file) {
            M.c1_FileName.clear();
            return;
        }
        M.c1_FileName = file->string();
        LoadSettings(g, file->string());
    });
}

void LoadSettings(Game& g, const std::string& fileName) {
    guarded(g, "[ErrQLB001F-169]", [&] {
        if (fileName.empty()) return;
        const std::string bytes = readBytes(fileName, kSavedGameFileLimit);
        const std::string name = pathInLetters(fs::path(fileName).filename());
        std::optional<CheckedGame> checked;
        try {
            checked.emplace(checkedGame(g, bytes, name));
        } catch (const BadTeamFile& e) {
            showProgramError(g, e.code, e.number, e.description);
            return;
        }

        auto& M = g.Main();
        const std::string parkOnTheScreen = g.PlayerDataForm().lbl_BallparkPathPart2.caption();
        GameFile in(bytes, name, GameFile::Reading::Apply, checked->letters);
        StopFieldAnimations(g);
        newGameState(g);
        startState(g);
        WalkSavedGame(g, in, &checked->teams);
        auto& ticker = M.lb_ResultsTicker;
        ticker.setText(std::move(checked->ticker));
        ticker.setSelStart(static_cast<int>(ticker.text().size()));
        // The seed entries the innings lists held before the load.
        M.lb_IP_Home.removeItem(0);
        M.lb_IP_Visitor.removeItem(0);
        ShowPlayedInnings(g);
        showTeamNames(g);
        // A dialog centred while the game was being put back worked out its
        // figures from half of it: the play chosen in the file is weighed
        // afresh at the swing.
        CloseStrategyDialogs(g);
        ShowChosenPlay(g);
        derivedState(g);
        asSavingLeftIt(g);
        // The editor left open over the load (a new game's set-up) closes
        // when the loaded game has a batter in the box: it is never usable
        // while a play can start.
        if (g.PlayerDataForm().isShown() && !PlayerDataMayShow(g)) g.PlayerDataForm().hide();
        if (checked->layout)
            SavedGameLayout(g, std::move(*checked->layout));
        else
            parkNotShown(g, *checked, parkOnTheScreen);
    });
}

void ReLoad_Visitor(Game& g, const std::vector<PlayerLine>& team) {
    guarded(g, "[ErrQLB001F-171]", [&] { reloadTeam(team, g.PlayerDataForm().MSFlexGrid1); });
}

void ReLoad_Home(Game& g, const std::vector<PlayerLine>& team) {
    guarded(g, "[ErrQLB001F-170]", [&] { reloadTeam(team, g.PlayerDataForm().MSFlexGrid2); });
}

}  // namespace qlb
