// "Load Game": reads a saved game file back into every window.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "field/Field.h"
#include "forms/ErrorBox.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"
#include "forms/TextFile.h"
#include "savegame/GameFile.h"
#include "savegame/SavedGameInternal.h"
#include "savegame/Savegame.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

// A saved game is a few kilobytes of fixed values and the ticker: 16 MB
// hold a long extra-inning game's play-by-play many times over.
constexpr std::uintmax_t kSavedGameFileLimit = 16u << 20;

// A team's master data file: the team's name and ".csv" in the teams
// folder. The name comes from a saved game file, so it may name nothing
// else: no folder, no "..", and a plain file right inside the folder.
fs::path teamFile(Game& g, const std::string& team) {
    if (team.empty() || team == "." || team == ".." || team.find_first_of("/\\:") != std::string::npos ||
        team.find('\0') != std::string::npos)
        throw errors::fileNotFound();
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(g.platform().programFolder() / "teams", ec);
    if (ec) throw errors::fileNotFound();
    const fs::path file = fs::weakly_canonical(folder / (team + ".csv"), ec);
    if (ec || file.parent_path() != folder || !fs::is_regular_file(file, ec)) throw errors::fileNotFound();
    return file;
}

// The grid is filled as the load dialog fills it, except for its title row:
// the file holds players only, so the titles shown stay as they are.
void reloadTeam(Game& g, const std::string& team, Grid& grid) {
    const auto lines = ReadMasterDataFile(teamFile(g, team));
    std::vector<std::string> titles;
    for (int c = 0; c < grid.cols(); ++c) titles.push_back(grid.rows() > 0 ? grid.textMatrix(0, c) : "");
    FillTeamGrid(grid, lines);
    for (int c = 0; c < grid.cols() && c < static_cast<int>(titles.size()); ++c) grid.setTextMatrix(0, c, titles[c]);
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

// From the ticker text on, a step that fails is passed over and the load
// goes on with the next one.
template <class Step>
void passOver(Step&& step) {
    try {
        step();
    } catch (const UnplannedDraw&) {
        throw;
    } catch (const std::exception&) {
    }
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
        auto& M = g.Main();
        GameFile in(readBytes(fileName, kSavedGameFileLimit));
        StopFieldAnimations(g);
        startState(g);
        WalkSavedGame(g, in);

        // The ticker lines, without their trailing blanks.
        auto& ticker = M.lb_ResultsTicker;
        bool passing = false;
        auto step = [&](auto&& body) {
            if (passing)
                passOver(body);
            else
                body();
        };
        for (long long n = countFromText(M.lbl_ResultsTicker_linecount.caption()); n > 0; --n) {
            passing = true;
            if (!in.has(1)) break;  // the file ends early: the remaining lines add nothing
            std::string line = in.next();
            while (!line.empty() && line.back() == ' ') line.pop_back();
            ticker.setText(ticker.text() + line);
            ticker.setText(ticker.text() + "\r\n");
        }
        step([&] { ticker.setSelStart(static_cast<int>(ticker.text().size())); });
        // The seed entries the innings lists held before the load.
        step([&] { M.lb_IP_Home.removeItem(0); });
        step([&] { M.lb_IP_Visitor.removeItem(0); });
        step([&] { SavedGameLayout(g); });
    });
}

void ReLoad_Visitor(Game& g) {
    guarded(g, "[ErrQLB001F-171]", [&] {
        auto& P = g.PlayerDataForm();
        reloadTeam(g, P.lbl_VisitingTeam.caption(), P.MSFlexGrid1);
    });
}

void ReLoad_Home(Game& g) {
    guarded(g, "[ErrQLB001F-170]", [&] {
        auto& P = g.PlayerDataForm();
        reloadTeam(g, P.lbl_HomeTeam.caption(), P.MSFlexGrid2);
    });
}

}  // namespace qlb
