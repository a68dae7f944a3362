#include "LoadedGame.h"

#include <regex>

namespace qlb {
namespace {

bool startsWith(const std::string& key, const std::string& prefix) { return key.rfind(prefix, 0) == 0; }

// Entries the file does not hold and nobody meets later, whole.
bool leftOut(const std::string& key) {
    // The ballpark comes from its layout file, picture and markers, as the
    // load reads it: markers moved since the layout was saved are not kept.
    if (parkKey(key)) return true;
    // Dialogs loaded and hidden in one program and not loaded in the other:
    // the strategy dialogs hold the figures of a play over, and each opens
    // afresh ("Next Up..." unloads the bunt, hit-and-run and squeeze
    // dialogs, the steal button its own) or shows fixed texts (the
    // intentional walk, the team loading).
    for (const char* dialog : {"Bunt", "HitNRun", "SqueezeBunt", "StealForm", "BBForm", "LoadTeamsForm"})
        if (key == dialog || startsWith(key, std::string(dialog) + ".")) return true;
    static const char* const keys[] = {
        // The hidden play log, which nothing reads.
        "Main.tb_ResultsTracker",
        // The guard against saving one moment twice: the loaded game saved
        // at once writes the file it came from again.
        "Main.lbl_SaveGame",
        // The names the load found the team files by, read by the load alone.
        "PlayerDataForm.lbl_VisitingTeam", "PlayerDataForm.lbl_HomeTeam",
        // The pitcher a pitching change credits: the mound drop names him
        // before the change reads him.
        "PlayerDataForm.tb_VisPreviousPitcher", "PlayerDataForm.tb_HomePreviousPitcher",
        // The last play's notes: its flight's numbers and timers, the ball's
        // size, the straightedge's mark and the play's colour in the play
        // mode field. "Next Up..." or the next "SWING" writes each before a
        // play reads it (the play reads only the colours a play writes).
        "Main.tb_ItsaHit", "Main.tb_TestGenNum", "Main.tb_tval", "Main.tb_VertCriteria", "Main.tb_ToTi_Add",
        "Main.tb_FlyoutType", "Main.tb_DeepFlyout", "Main.tb_PopoutType", "Main.tb_DeepHomer", "Main.lbl_HomerLoc",
        "Main.lbl_ObSize", "Main.I_shape@place", "Main.cmd_PrepLaunch", "Main.Timer1", "Main.Timer2",
        "Main.Ob@place", "Main.Ob2@place", "Main.lbl_NormalField", "Main.tb_HitNRun",
        // The one second of the "PLAY BALL!" banner after the first batter.
        "Main.tmr_PlayBall", "Main.lbl_PlayBall",
        // The editor's notes of the list last pressed and the lineup entry
        // last read: every press and every putting on the field writes them
        // before they are read.
        "PlayerDataForm.tb_Player_LB_Selected", "PlayerDataForm.tb_ListSelected",
        // Not yet given back: the marks the last at-bat left on the cards
        // (hit, out, the result cells, an error's light), which show until
        // "Next Up..." clears them. The file holds the result and the card
        // that decided it, not the marks.
        "Main.lbl_HitStatus", "Main.lbl_HitStatus2", "Main.lbl_Out", "Main.lbl_Out2", "Main.tb_P_2B2",
        "Main.tb_P_3B2", "Main.tb_P_HR2", "Main.tb_P_S2", "Main.lbl_TestFire"};
    for (const char* cells : {"Main.tb_Text1(", "Main.tb_Text2("})
        if (startsWith(key, cells) && key.find('@') == std::string::npos) return true;
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Where the user and the game last selected in the editor, which the file
// does not hold: the lineups' selected entries, the team grids' selected
// cells and highlighting, the window's focus and place (it is placed at the
// main window's corner as it shows). A press, a look-up or the putting of a
// side on the field selects afresh.
std::string withoutEditorSelection(const std::string& key, std::string value) {
    static const std::regex list(" entry=-?[0-9]+"), grid(" cell=\\S+ sel=\\S+ topRow=\\S+ highLight=\\S+"),
        window(" at \\S+ (\\S+ state=.*) focus=.*");
    if (key == "PlayerDataForm.lb_Team1Players" || key == "PlayerDataForm.lb_Team2Players")
        return std::regex_replace(value, list, "");
    if (key == "PlayerDataForm.MSFlexGrid1" || key == "PlayerDataForm.MSFlexGrid2")
        return std::regex_replace(value, grid, "");
    if (key == "PlayerDataForm") return std::regex_replace(value, window, " $1");
    return value;
}

}  // namespace

WholeState asSavedGameGivesIt(const WholeState& whole) {
    WholeState out;
    for (const auto& [key, value] : whole)
        if (!leftOut(key)) out.emplace(key, withoutEditorSelection(key, value));
    return out;
}

}  // namespace qlb
