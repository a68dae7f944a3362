#include "LoadedGame.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "forms/Colour.h"

namespace qlb {
namespace {

bool startsWith(const std::string& key, const std::string& prefix) { return key.rfind(prefix, 0) == 0; }

// Entries the file does not hold and nobody meets later, whole.
bool leftOut(const std::string& key) {
    // The ballpark comes from its layout file, picture and markers, as the
    // load reads it last, and is compared on its own (LoadedPark.h):
    // markers moved since the layout was saved are not kept. The batter's
    // name is one of those markers: "Next Up..." stands it at the
    // catcher's left, where the file has it too, and the layout
    // read after the file's places puts it back at the layout's place (in
    // the default park 15 twips, one pixel, right and down) until the next
    // "Next Up..." stands it beside the catcher again.
    if (parkKey(key)) return true;
    static const char* const keys[] = {
        // The hidden play log, which nothing reads.
        "Main.tb_ResultsTracker",
        // The names the load found the team files by, read by the load alone.
        "PlayerDataForm.lbl_VisitingTeam", "PlayerDataForm.lbl_HomeTeam",
        // The pitcher a pitching change credits: the mound drop names him
        // before the change reads him.
        "PlayerDataForm.tb_VisPreviousPitcher", "PlayerDataForm.tb_HomePreviousPitcher",
        // The last play's notes: its flight's numbers and its timer, the
        // rolling ball's last width and the pitched balls' places (held to
        // a tenth of a twip): "Next Up..." or the next "SWING" writes each
        // before a play reads it.
        "Main.tb_ItsaHit", "Main.tb_TestGenNum", "Main.tb_tval", "Main.tb_VertCriteria", "Main.tb_ToTi_Add",
        "Main.tb_FlyoutType", "Main.tb_DeepFlyout", "Main.tb_PopoutType", "Main.tb_DeepHomer", "Main.lbl_HomerLoc",
        "Main.lbl_ObSize", "Main.I_shape@place", "Main.cmd_PrepLaunch", "Main.Timer1", "Main.Shape2@place",
        "Main.Shape4@place",
        // The time of the last box score report, which the next report
        // writes anew.
        "StatsForm.tb_TimeStamp",
        // The one second of the "PLAY BALL!" banner after the first batter
        // is called: the file does not hold how long ago that was.
        "Main.tmr_PlayBall", "Main.lbl_PlayBall",
        // The editor's notes of the player pressed and dropped and of the
        // lineup entry last read: every press, drop and putting of a side
        // on the field writes them before they are read.
        "PlayerDataForm.tb_SwapGuy", "PlayerDataForm.tb_SwapExt", "PlayerDataForm.tb_dropped",
        "PlayerDataForm.tb_ExtDropped", "PlayerDataForm.tb_ListSelected",
        // The editor's note of the list last pressed, which the file cannot
        // hold: every press writes it before a drop reads it, and the lists'
        // clicks read it too (those "Next Up...", the fielding side, a
        // half's change and a save make, and a selection the user moves by
        // the keyboard): what those clicks do while the two programs' notes
        // differ is left out below.
        "PlayerDataForm.tb_Player_LB_Selected",
        // The editor's note of the pitcher list last pressed: a press on a
        // pitcher list writes it before the mound's drop reads it. The
        // save's reading of the visitors' pitchers notes that list, and the
        // load reads them so too; once that list is emptied onto the mound,
        // neither reads it, and the saving program keeps the note of the
        // list last pressed, which the file does not hold.
        "PlayerDataForm.tb_Pitcher_LB_Selected",
        // The error light, which a load puts out whatever the last play
        // dropped, and "Next Up..." in the saving program.
        "Main.lbl_TestFire",
        // The guard against saving twice, which is the program's: the
        // save set it in the saving program, the load leaves it as it
        // finds it. Both programs lift it at "Next Up...".
        "Main.lbl_SaveGame",
        // The player last looked up, which the file holds as the save
        // wrote him: its reading of the pitcher lists looks up their last
        // entries after that, in the saving program alone. Every look-up
        // names its player before it reads him; the next save of each
        // program writes the one it holds.
        "Main.tb_FindSelection"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Where the user and the game last selected, which the file does not hold:
// the entries selected in the lineups and the batting order, the option
// chosen in the option selector, the team grids' selected cells, their
// highlighting and their titles (batting or pitching, as the last player
// looked up), the editor's focus and place (it is placed at the main
// window's corner as it shows). A press, a choice, a look-up or the putting
// of a side on the field selects afresh.
std::string withoutSelection(const std::string& key, std::string value) {
    static const std::regex list(" entry=-?[0-9]+"), option(" text=.* entry=-?[0-9]+"),
        grid(" cell=\\S+ sel=\\S+ topRow=\\S+ highLight=\\S+"), titles("(rows=[0-9]+)\n[^\n]*"),
        window(" at \\S+ (\\S+ state=.*) focus=.*"),
        blanks(" +(\\r?\\n|$)"), places(" sel=[0-9]+\\+[0-9]+ runs=.*$");
    if (key == "PlayerDataForm.lb_Team1Players" || key == "PlayerDataForm.lb_Team2Players" ||
        key == "Main.lb_NowBatting")
        return std::regex_replace(value, list, "");
    if (key == "Main.cmb_SelectOption") return std::regex_replace(value, option, "");
    if (key == "PlayerDataForm.MSFlexGrid1" || key == "PlayerDataForm.MSFlexGrid2")
        return std::regex_replace(std::regex_replace(value, grid, ""), titles, "$1");
    if (key == "PlayerDataForm") return std::regex_replace(value, window, " $1");
    // The ticker's lines without the blanks at their ends, which the load
    // takes off (they do not show), and so its selection and colour runs
    // without their places.
    if (key == "Main.lb_ResultsTicker")
        return std::regex_replace(std::regex_replace(value, places, ""), blanks, "$1");
    return value;
}

// Dialogs and boxes loaded and hidden in one program and not loaded in the
// other (the main, player data, statistics and options windows live as
// long as the program): the strategy dialogs hold the figures of a play
// over, and each opens afresh ("Next Up..." unloads the bunt, hit-and-run
// and squeeze dialogs, the steal button its own) or shows fixed texts (the
// intentional walk, the team loading, the discard question, the About
// box); a box shows the text it is given as it comes up.
bool hiddenDialog(const WholeState& whole, const std::string& key) {
    const std::string window = key.substr(0, key.find_first_of(".#"));
    for (const char* lasting : {"Main", "PlayerDataForm", "StatsForm", "OptionsForm"})
        if (window == lasting) return false;
    const auto it = whole.find(window);
    return it == whole.end() || !startsWith(it->second, "shown=1");
}

// What the file does not hold of two fields a play reads. The play mode's
// colour: a play reads only the colour a play wrote before it; its text the
// file holds. The ball shadow's place, which the file holds to seven
// figures, less than the program keeps: "Next Up..." places it anew before
// a play reads it; its size, which the next ball's place is taken from, the
// load gives back.
std::string withoutUnheldParts(const std::string& key, std::string value) {
    static const std::regex back(" back=-?[0-9]+ "), place("^\\S+ ");
    if (key == "Main.tb_HitNRun") return std::regex_replace(value, back, " ");
    if (key == "Main.Ob2@place") return std::regex_replace(value, place, "");
    return value;
}

bool resultCell(const std::string& key) {
    return (startsWith(key, "Main.tb_Text1(") || startsWith(key, "Main.tb_Text2(")) && key.find('@') == std::string::npos;
}

bool has(const WholeState& whole, const std::string& key, const std::string& part) {
    const auto it = whole.find(key);
    return it != whole.end() && it->second.find(part) != std::string::npos;
}

// The marks of the last at-bat that the file cannot tell, between batters
// (with a batter up they are cleared and compare whole).
std::string withoutUntoldMarks(const WholeState& whole, const std::string& key, std::string value) {
    if (!has(whole, "Main.lbl_Command3", " enabled=1 ")) return value;
    const auto backOf = [](Colour c) { return " back=" + std::to_string(c) + " "; };
    // How far a single or a double sent the runners, which its cell tells
    // (a single's green or blue, a double's green or yellow): a draw the
    // file does not hold, nor do the bases after the play tell it. The
    // load paints the first; the other compares as it.
    if (key == "Main.tb_Text1(0)" || key == "Main.tb_Text2(0)")
        value = std::regex_replace(value, std::regex(backOf(colours::Blue)), backOf(colours::Green));
    if (key == "Main.tb_Text1(1)" || key == "Main.tb_Text2(1)")
        value = std::regex_replace(value, std::regex(backOf(colours::Yellow)), backOf(colours::Green));
    return value;
}

// Whether the ticker's last line, past the end of a half, tells a steal
// tried (safe or caught).
bool stealToldLast(const WholeState& whole) {
    const auto it = whole.find("Main.lb_ResultsTicker");
    if (it == whole.end()) return false;
    const std::string& value = it->second;
    const std::size_t from = value.find(" text="), to = value.rfind(" sel=");
    if (from == std::string::npos || to == std::string::npos || to < from) return false;
    std::string ticker = value.substr(from + 6, to - from - 6);
    // The last line that tells something: past the line ending a half.
    std::string line;
    while (!ticker.empty()) {
        const std::size_t cut = ticker.rfind("\r\n");
        line = ticker.substr(cut == std::string::npos ? 0 : cut + 2);
        ticker.erase(cut == std::string::npos ? 0 : cut);
        if (!line.empty() && line.rfind(std::string(43, '*'), 0) != 0) break;
        line.clear();
    }
    if (line.rfind('*', 0) != 0) return false;
    for (const char* tail : {" is SAFE at 2nd with a stolen base!", " is SAFE at 3rd with a stolen base!",
                             " is caught stealing 2nd--he's OUT!", " is caught stealing 3rd--he's OUT!"}) {
        const std::string t = tail;
        if (line.size() >= t.size() && line.compare(line.size() - t.size(), t.size(), t) == 0) return true;
    }
    return false;
}

// The steal button, usable between batters with a lone runner on first or
// second, whitens the result cells as its dialog closes, whether the runner
// went or not. A steal tried tells its outcome last in the ticker, and the
// load whitens them too; one called off ("EXIT") leaves nothing saved to
// tell it was pressed. Where the saving program shows them all white
// between batters with one runner or none on the bases and no steal told
// last, they may have lost the play's marks that way.
bool resultCellsWhitened(const WholeState& whole) {
    if (!has(whole, "Main.lbl_Command3", " enabled=1 ") || stealToldLast(whole)) return false;
    const std::string green = " back=" + std::to_string(colours::Green) + " ";
    int runners = 0;
    for (const char* base : {"Main.lbl_1B", "Main.lbl_2B", "Main.lbl_3B"}) runners += has(whole, base, green);
    if (runners > 1) return false;
    const std::string white = " back=" + std::to_string(colours::White) + " ";
    for (const auto& [key, value] : whole)
        if (resultCell(key) && value.find(white) == std::string::npos) return false;
    return true;
}

// A game saved with the bunt dialog open beside it: the file holds no open
// dialog, and the game loads with it closed. With it go the bunt button's
// yellow and the other strategy buttons it held off, which the poller
// gives back in the loaded game (the file holds them off, as they were).
bool buntDialogKey(const std::string& key) {
    static const char* const keys[] = {"Main.Command5", "Main.Command1", "Main.cmd_IntBB", "Main.Command4",
                                       "Main.Command6"};
    if (startsWith(key, "Bunt")) return key == "Bunt" || key[4] == '.' || key[4] == '#';
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

bool buntDialogOpen(const WholeState& whole) { return has(whole, "Bunt", "shown=1"); }

// Ctrl+F12 with a batter up and no play under way hands the game to "Next
// Up..." and leaves the player data window closed to that batter, as
// "Next Up..." left it, and the button of the play chosen for him yellow;
// everywhere else a game between batters has the window usable and no
// button yellow. The file holds neither the window's use, nor the buttons'
// colours, nor the key: the batter's name on the field and the play chosen
// for him are as after the key undid his play swung and not yet told,
// which opens the window and puts every button at rest, and that undo
// saves the same file. The load opens the window and shows the buttons at
// rest, as between any two batters.
bool batterPassedOverByTheKey(const WholeState& whole) {
    return has(whole, "Main.lbl_Command3", " enabled=1 ") && has(whole, "Main.lbl_Command1", " enabled=0 ") &&
           has(whole, "Main.lbl_GameOver", "visible=0 ") && has(whole, "PlayerDataForm#windowEnabled", "0");
}

// The passed-over batter's play button, yellow in the saving program,
// compares as at rest.
void strategyButtonsAtRest(WholeState& state) {
    static const std::regex yellow(" back=" + std::to_string(colours::Yellow) + " ");
    const std::string atRest = " back=" + std::to_string(colours::ButtonFace) + " ";
    for (const char* key : {"Main.Command4", "Main.Command5", "Main.Command6"})
        if (const auto it = state.find(key); it != state.end())
            it->second = std::regex_replace(it->second, yellow, atRest);
}

bool textIs(const WholeState& whole, const std::string& key, const std::string& text) {
    const auto it = whole.find(key);
    const std::string tail = " text=" + text;
    return it != whole.end() && it->second.size() >= tail.size() &&
           it->second.compare(it->second.size() - tail.size(), tail.size(), tail) == 0;
}

// "Next Up..." refused because another window is open still takes its
// first steps: they turn the straightedge a deep fly whitened magenta again
// and clear the flight's notes, the flight armed at the wall among them,
// which the straightedge's white needs and which in play only those steps
// clear. Of the steps the file holds only the play code they set to 0,
// where a deep fly-out played with no play chosen has left it already: the
// same file comes of the game without the click, and the load shows the
// straightedge white, as the deep fly left it.
bool nextUpRefusedSinceTheDeepFly(const WholeState& saving, const WholeState& loaded) {
    return textIs(saving, "Main.tb_VertCriteria", "0") &&
           has(loaded, "Main.lbl_NormalField", " back=" + std::to_string(colours::White) + " ");
}

// Whether the last call is a bunt's or a squeeze's, by its opening words
// (in either card's words, every outcome's).
bool buntOrSqueezeCalled(const WholeState& whole) {
    const auto it = whole.find("Main.lbl_Result_2");
    if (it == whole.end()) return false;
    const std::string caption = " caption=";
    const std::size_t at = it->second.find(caption);
    if (at == std::string::npos) return false;
    const std::string call = it->second.substr(at + caption.size());
    for (const char* lead : {"The BUNT was on...SUCCESS", "[P1] The BUNT was on...SUCCESS", "[P2] The BUNT was on...SUCCESS",
                             "Bunt fails; ", "The SQUEEZE BUNT ", "Squeeze bunt fails; "})
        if (startsWith(call, lead)) return true;
    return false;
}

// A bunt or a squeeze puts no ball in play, and leaves it hidden. Ctrl+F12
// held while its outcome box is up finishes the play as told and hands it
// back as a play cut short: the ball shows by the sticking ball, where
// "Next Up..." left it. The file holds neither the key nor whether the
// ball shows; the bunt or squeeze left alone saves the same file, and the
// load hides the ball, as after it.
bool buntOrSqueezeHandedBackByTheKey(const WholeState& saving) {
    const auto ball = saving.find("Main.Ob");
    return ball != saving.end() && startsWith(ball->second, "visible=1 ") &&
           has(saving, "Main.lbl_Command3", " enabled=1 ") && buntOrSqueezeCalled(saving);
}

// The last ball's place, which the file holds to seven figures, less than
// the program keeps: the loaded ball stands within a hundredth of a twip,
// which the six figures compared may show as a tenth.
void sameBallPlace(const WholeState& expected, WholeState& actual) {
    const auto e = expected.find("Main.Ob@place");
    const auto a = actual.find("Main.Ob@place");
    if (e == expected.end() || a == actual.end()) return;
    float el = 0, et = 0, al = 0, at = 0;
    char es[32] = {}, as[32] = {};
    if (std::sscanf(e->second.c_str(), "%f,%f %31s", &el, &et, es) != 3 ||
        std::sscanf(a->second.c_str(), "%f,%f %31s", &al, &at, as) != 3)
        return;
    if (std::string(es) == as && std::fabs(el - al) <= 0.15f && std::fabs(et - at) <= 0.15f) a->second = e->second;
}

// A program's whole state as a game loaded from a saved game file gives it
// back: without what the file does not hold and nobody meets later.
WholeState asSavedGameGivesIt(const WholeState& whole) {
    WholeState out;
    for (const auto& [key, value] : whole)
        if (!leftOut(key) && !hiddenDialog(whole, key))
            out.emplace(key, withoutUntoldMarks(whole, key, withoutUnheldParts(key, withoutSelection(key, value))));
    return out;
}

}  // namespace

std::string loadedGameDifferences(const WholeState& saving, const WholeState& loaded, bool notesDifferedSinceLoad,
                                  bool stickingBallChangedSincePlay, bool fieldLaidOutSincePlay) {
    WholeState expected = asSavedGameGivesIt(saving), actual = asSavedGameGivesIt(loaded);
    if (buntDialogOpen(saving))
        for (WholeState* state : {&expected, &actual})
            std::erase_if(*state, [](const auto& entry) { return buntDialogKey(entry.first); });
    if (batterPassedOverByTheKey(saving)) {
        for (WholeState* state : {&expected, &actual}) state->erase("PlayerDataForm#windowEnabled");
        strategyButtonsAtRest(expected);
    }
    if (buntOrSqueezeHandedBackByTheKey(saving))
        if (const auto it = expected.find("Main.Ob"); it != expected.end()) it->second.replace(0, 9, "visible=0");
    if (nextUpRefusedSinceTheDeepFly(saving, loaded)) {
        static const std::regex back(" back=-?[0-9]+ ");
        for (WholeState* state : {&expected, &actual})
            if (const auto it = state->find("Main.lbl_NormalField"); it != state->end())
                it->second = std::regex_replace(it->second, back, " ");
    }
    // The note of the list last pressed decides which of the lists' clicks
    // act when "Next Up...", the fielding side, a half's change or a save
    // select entries: they look the player up and copy the lineup entry.
    // The loaded game's editor starts with a fresh window's note, and the
    // visitor lineup's first click notes that list. The file cannot tell the
    // saving program's note: a press on the home bench writes no player
    // looked up, a press on the entry already selected runs no click, and
    // the players on the field, a pitching change and the pitcher lists
    // look players up whatever the note (the two teams may share names
    // too). While the two notes differ, the player last looked up and the
    // lineup entries last checked follow other clicks in the two programs,
    // and keep what those wrote.
    if (notesDifferedSinceLoad)
        for (WholeState* state : {&expected, &actual})
            for (const char* key : {"Main.tb_FindSelection", "PlayerDataForm.tb_Team1PlayersValidate",
                                    "PlayerDataForm.tb_Team2PlayersValidate"})
                state->erase(key);
    sameBallPlace(expected, actual);
    // A play shows or hides its ball as it ends, by the sticking ball as it
    // is then; the file holds the option as it is at the save. Turned on
    // or off since the play, it does not tell whether the ball shows.
    if (stickingBallChangedSincePlay) {
        static const std::regex visible("^visible=[01] ");
        for (WholeState* state : {&expected, &actual})
            if (const auto it = state->find("Main.Ob"); it != state->end())
                it->second = std::regex_replace(it->second, visible, "");
    }
    // A deep fly whitens the straightedge against the left pole's foot as
    // the park it was flown in places it. The file holds the last flight and
    // the poles as the save finds them: a layout read since the play
    // (another park's poles) leaves the load to weigh that flight against
    // other poles, and the file does not tell which park it was flown in.
    if (fieldLaidOutSincePlay) {
        static const std::regex back(" back=-?[0-9]+ ");
        for (WholeState* state : {&expected, &actual})
            if (const auto it = state->find("Main.lbl_NormalField"); it != state->end())
                it->second = std::regex_replace(it->second, back, " ");
    }
    if (resultCellsWhitened(saving)) {
        static const std::regex back(" back=-?[0-9]+ ");
        for (WholeState* state : {&expected, &actual})
            for (auto& [key, value] : *state)
                if (resultCell(key)) value = std::regex_replace(value, back, " ");
    }
    return differences(expected, actual);
}

}  // namespace qlb
