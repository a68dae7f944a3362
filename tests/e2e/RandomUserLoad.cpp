// Every game the user saves, loaded into a fresh program of the same
// folder: the same game, whole, as the saving program holds it, in the park
// the saving program showed (RandomUserParks.cpp); and both,
// played on by a sensible user with the same draws and the same answers to
// "GAME OVER", end the same, whole. His own game then goes on from the save
// as if the play-on had never been. Loaded into another fresh program and
// saved there at once, the game writes the file it was loaded from.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "LoadedGame.h"
#include "RandomUser.h"
#include "SavedAgain.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "forms/Timer.h"
#include "forms/Checkpoint.h"

namespace qlb {
namespace {

// A play is over once nothing of it moves or waits and the game hands the
// user "Next Up..." again, or "GAME OVER" shows and nothing lands after it.
bool playIsOver(const Main& M) {
    const bool settled = !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled() && !M.Timer1.enabled() &&
                         !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled();
    if (M.lbl_GameOver.visible()) return settled;
    return settled && M.pbx_Controls.enabled() && M.lbl_Command3.enabled();
}

// Where a play stands that does not end: what still runs, and what is shown.
std::string stuck(Game& g) {
    const Main& M = g.Main();
    std::string out = " (inning " + M.tb_INN.text() + M.tb_INN_status.text() + ", " + M.tb_OUTS.text() + " out";
    const std::pair<const Timer*, const char*> timers[] = {{&M.Timer4, "pitch"},       {&M.Timer1, "flight"},
                                                           {&M.Timer2, "roll"},        {&M.Timer6, "single"},
                                                           {&M.Timer7, "stretch"},     {&M.tmr_ERR_groundout, "error wait"}};
    for (const auto& [timer, what] : timers)
        if (timer->enabled()) out += std::string(", the ") + what + " running";
    if (!M.pbx_Controls.enabled()) out += ", the play panel off";
    if (!M.lbl_Command3.enabled()) out += ", \"Next Up...\" off";
    for (Form* f : g.forms())
        if (f->isShown() && f != static_cast<Form*>(&g.Main())) out += ", " + f->name() + " shown";
    const std::string& ticker = M.lb_ResultsTicker.text();
    const std::size_t last = ticker.rfind("\r\n", ticker.size() > 2 ? ticker.size() - 3 : 0);
    return out + "; the ticker ends: " + ticker.substr(last == std::string::npos ? 0 : last + 2) + ")";
}

// How a play-on ended: "GAME OVER", or where the game stopped it (a box
// it showed, a batter "Next Up..." could not call); and what went wrong
// that a sensible user never meets, or "".
struct End {
    std::string where, fault;
};

// Plays the game on as a sensible user: "Next Up..." when no batter is in
// the box, "SWING", and the play waited out, until "GAME OVER" or a box
// that stops the game (a blank cell on a card). A stretch offer is taken
// or declined by `answers`, a play's message box closed.
End playToTheEnd(TestGame& t, std::mt19937& answers) {
    Game& g = t.g();
    Main& M = g.Main();
    End end;
    t.platform.modalUser = [&](Form& f) {
        if (auto* prompt = dynamic_cast<StretchPrompt*>(&f))
            (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
        else if (&f == static_cast<Form*>(&g.CustMsgBox()))
            g.CustMsgBox().Label2.Click();
        else {
            end.fault = "the window " + f.name() + " came up";
            f.hide();
        }
    };
    t.platform.whileShown = [&](const FakePlatform::Shown& box) {
        const std::string said = "the box \"" + box.title + "\": " + box.text.substr(0, 160);
        if (box.title == "Program Error")
            end.fault = said;
        else if (end.where.empty())
            end.where = said;
    };
    const auto stopped = [&] { return !end.where.empty() || !end.fault.empty(); };
    for (int plays = 0; !M.lbl_GameOver.visible() && !stopped(); ++plays) {
        if (plays > 1000) {
            end.fault = "no GAME OVER after 1000 plays";
            break;
        }
        // A key still held as he saved undoes every play it meets within a
        // millisecond: he lets it go before he plays on.
        t.clock().runUntil([&] { return !t.platform.ctrlF12 && t.clock().now() >= t.platform.ctrlF12Until; }, 5'000);
        if (!M.lbl_Command1.enabled()) M.lbl_Command3.Click();
        if (stopped()) break;
        if (!M.lbl_Command1.enabled()) {
            end.where = "\"Next Up...\" put no batter in the box";
            break;
        }
        M.lbl_Command1.Click();
        if (!t.clock().runUntil([&] { return playIsOver(M) || stopped(); }, 120'000)) {
            end.fault = "play " + std::to_string(plays + 1) + " never ended" + stuck(g);
            break;
        }
    }
    t.clock().advance(10);  // the poller writes the final innings pitched
    if (end.where.empty() && M.lbl_GameOver.visible()) end.where = "GAME OVER";
    t.platform.modalUser = nullptr;
    t.platform.whileShown = nullptr;
    return end;
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Nothing happens between the load and the save: the file written is the
// file loaded, but for the batter label's place, which the ballpark layout
// read at the end of the load sets (all of the markers, where the game held
// them off its layout), and for a game saved in a photograph or a layout kept
// elsewhere, which no load lays out, the park on the fresh program's screen.
void RandomUser::saveAgainAtOnce(const std::filesystem::path& saved) {
    const std::string name = saved.filename().string();
    TestGame again(std::make_unique<SeededRng>(0));
    again.platform.folder = t.platform.folder;
    again.platform.screenInfo = t.platform.screenInfo;
    again.start();
    again.g().Main().show();
    const std::string parkOnTheScreen = again.g().PlayerDataForm().lbl_BallparkPathPart2.caption();
    again.platform.openAnswers.push_back(saved);
    again.g().Main().mnu_LoadGame.Click();
    const std::filesystem::path file = t.platform.folder / "saved-again" / name;
    std::filesystem::create_directories(file.parent_path());
    again.platform.saveAnswers.push_back(file);
    again.g().Main().mnu_SaveGame.Click();
    const std::vector<std::string> said = again.platform.messageTexts();
    if (said.empty() || said.back() != "Game has been saved")
        fail("loaded game not saved at once",
             name + ": " + (said.empty() ? "nothing said" : said.back().substr(0, 160)));
    const Park park = parkAtLoad(saved);
    const std::vector<std::string> differ = savedAgainDifferences(
        bytesOf(saved), bytesOf(file), park.laidOut() ? "" : parkOnTheScreen, park.markersOffLayout);
    if (!differ.empty())
        fail("loaded game saved at once, not the file loaded",
             name + ": " + differ.front() +
                 (differ.size() > 1 ? " and " + std::to_string(differ.size() - 1) + " more" : ""));
    ++savesSavedAgain;
}

void RandomUser::compareLoadedGame(const std::filesystem::path& saved) {
    const std::string name = saved.filename().string();
    const Park park = parkAtLoad(saved);
    TestGame loaded(std::make_unique<SeededRng>(0));
    loaded.platform.folder = t.platform.folder;
    loaded.platform.screenInfo = t.platform.screenInfo;
    loaded.start();
    loaded.g().Main().show();  // as the program does after loading it
    const std::string pictureBefore = loaded.g().Main().Image1.picture();
    const std::string nameBefore = loaded.g().PlayerDataForm().lbl_BallparkPathPart2.caption();
    loaded.platform.openAnswers.push_back(saved);
    loaded.g().Main().mnu_LoadGame.Click();
    const auto& boxes = loaded.platform.messages;
    if (!boxes.empty()) fail("saved game refused", name + ": " + boxes[0].text);
    // The strategy buttons follow the game at the poller's next tick: a
    // save in the very millisecond a play was handed back finds them as the
    // play left them, where the load derives them. Both are compared once
    // their pollers have run.
    t.clock().advance(1);
    loaded.clock().advance(1);
    const WholeState saving = wholeState(g), loadedState = wholeState(loaded.g());
    const std::string differ = loadedGameDifferences(saving, loadedState, false,
                                                     g.OptionsForm().Check3.value() != stickingInTheLastPlay,
                                                     layoutsChosen != layoutsChosenInTheLastPlay);
    if (!differ.empty()) fail("loaded game not the game saved", name + ":" + firstLines(differ));
    checkLoadedPark(loaded, name, park, saving, loadedState, nameBefore, pictureBefore);
    saveAgainAtOnce(saved);
    ++loadsCompared;
    if (g.Bunt().isShown()) ++loadsWithBuntOpen;
    loadsWithBallSticking += g.OptionsForm().Check3.value() == 1;
    loadsWithBallShown += g.Main().Ob.visible();
    loadsWithFieldTools += g.OptionsForm().Check4.value() == 1;
    loadsWithStraightedgeWhite += g.Main().lbl_NormalField.backColor() == colours::White;
    loadsWithStraightedgeTakenBack += g.Main().lbl_NormalField.backColor() == colours::Magenta &&
                                      loaded.g().Main().lbl_NormalField.backColor() == colours::White;
    // A bunt dialog open at the save lights its button itself.
    const auto yellow = [](const CommandButton& b) { return b.backColor() == colours::Yellow; };
    loadsWithPassedOverPlay += g.Main().lbl_Command3.enabled() && !g.PlayerDataForm().windowEnabled &&
                               !g.Bunt().isShown() &&
                               (yellow(g.Main().Command4) || yellow(g.Main().Command5) || yellow(g.Main().Command6));
    // A game held off its layout's markers (those of a game loaded over
    // it whose own park could not be laid out) loads with the layout's, as
    // every load lays out the park it names: its fences and fielders stand
    // elsewhere, and play from there goes otherwise. It is not played on.
    if (park.markersOffLayout) {
        ++loadsWithMarkersLaidOutAnew;
        note("  " + name + " loaded in a fresh program: the same game, whole, its markers the layout's");
        return;
    }
    note("  " + name + " loaded in a fresh program: the same game, whole; both played on");
    playBothOn(loaded, name,
               g.PlayerDataForm().tb_Player_LB_Selected.text() !=
                   loaded.g().PlayerDataForm().tb_Player_LB_Selected.text());
}

// Both programs played on from the save with the same draws and the same
// answers; his game is then put back as it stood, draws and all, with
// nobody watching the play-on.
void RandomUser::playBothOn(TestGame& loaded, const std::string& name, bool notesDiffer) {
    const WholeState before = wholeState(g);
    const Checkpoint atTheSave(g.forms());
    SeededRng& draws = dynamic_cast<SeededRng&>(*t.rng);
    const SeededRng drawsAtTheSave = draws;
    dynamic_cast<SeededRng&>(*loaded.rng) = draws;
    // The same hands on the keys: a Ctrl+F12 still held (or tapped and not
    // yet read) as he saved reaches both programs' first play alike.
    loaded.platform.ctrlF12 = t.platform.ctrlF12;
    loaded.platform.ctrlF12Tapped = t.platform.ctrlF12Tapped;
    if (t.platform.ctrlF12Until > t.clock().now())
        loaded.platform.ctrlF12Until = loaded.clock().now() + (t.platform.ctrlF12Until - t.clock().now());
    auto modalUser = std::move(t.platform.modalUser);
    auto whileShown = std::move(t.platform.whileShown);
    const std::size_t messages = t.platform.messages.size(), modalsShown = t.platform.modalsShown.size();
    g.setObserver(nullptr);
    // The box score's proof hooks the outs and the side at bat too: it
    // counts nothing of the play-on, and its ledger comes back with the game.
    const BoxScoreProof::Ledger ledger = proof.ledger();
    proof.loading(true);

    std::mt19937 mine(static_cast<std::uint32_t>(seed + steps)), theirs = mine;
    const End saver = playToTheEnd(t, mine), fresh = playToTheEnd(loaded, theirs);
    const std::string differ = loadedGameDifferences(wholeState(g), wholeState(loaded.g()), notesDiffer);

    atTheSave.putBack();
    draws = drawsAtTheSave;
    t.platform.modalUser = std::move(modalUser);
    t.platform.whileShown = std::move(whileShown);
    t.platform.messages.resize(messages);
    t.platform.modalsShown.resize(modalsShown);
    g.setObserver(&observers);
    proof.setLedger(ledger);
    proof.loading(false);
    if (!saver.fault.empty()) fail("saving program not played on", name + ": " + saver.fault);
    if (!fresh.fault.empty()) fail("loaded game not played on", name + ": " + fresh.fault);
    if (saver.where != fresh.where)
        fail("loaded game played on ends otherwise", name + ": at " + fresh.where + ", the saving program at " + saver.where);
    if (!differ.empty()) fail("loaded game played on ends otherwise", name + " (" + saver.where + "):" + firstLines(differ));
    const std::string notBack = differences(before, wholeState(g));
    if (!notBack.empty()) fail("his game not put back after the play-on", name + ":" + firstLines(notBack));
}

}  // namespace qlb
