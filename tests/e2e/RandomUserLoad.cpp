// Every game the user saves, loaded into a fresh program of the same
// folder: the same game, whole, as the saving program holds it; and both,
// played on by a sensible user with the same draws and the same answers to
// "GAME OVER", end the same, whole. His own game then goes on from the save
// as if the play-on had never been.
#include <algorithm>

#include "LoadedGame.h"
#include "RandomUser.h"
#include "core/CustMsgBoxStretch.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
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

// Plays the game to "GAME OVER" as a sensible user: "Next Up..." when no
// batter is in the box, "SWING", and the play waited out. A stretch offer
// is taken or declined by `answers`, a play's message box closed. What went
// wrong, or "".
std::string playToGameOver(TestGame& t, std::mt19937& answers) {
    Game& g = t.g();
    Main& M = g.Main();
    std::string fault;
    t.platform.modalUser = [&](Form& f) {
        if (auto* prompt = dynamic_cast<StretchPrompt*>(&f))
            (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
        else if (&f == static_cast<Form*>(&g.CustMsgBox()))
            g.CustMsgBox().Label2.Click();
        else {
            fault = "the window " + f.name() + " came up";
            f.hide();
        }
    };
    t.platform.whileShown = [&](const FakePlatform::Shown& box) {
        fault = "the box \"" + box.title + "\": " + box.text.substr(0, 160);
    };
    for (int plays = 0; !M.lbl_GameOver.visible() && fault.empty(); ++plays) {
        if (plays > 1000) return "no GAME OVER after 1000 plays";
        if (!M.lbl_Command1.enabled()) M.lbl_Command3.Click();
        if (!M.lbl_Command1.enabled()) return "\"Next Up...\" put no batter in the box";
        M.lbl_Command1.Click();
        if (!t.clock().runUntil([&] { return playIsOver(M); }, 120'000)) return "a play that never ended";
    }
    t.clock().advance(10);  // the poller writes the final innings pitched
    t.platform.modalUser = nullptr;
    t.platform.whileShown = nullptr;
    return fault;
}

// The first few entries that differ, for a report line.
std::string firstLines(const std::string& differences) {
    std::string out;
    std::size_t at = 0;
    for (int lines = 0; lines < 12 && at < differences.size(); ++lines) {
        const std::size_t end = std::min(differences.find('\n', at), differences.size());
        std::string line = differences.substr(at, end - at);
        if (line.size() > 400) line = line.substr(0, 400) + "...";
        out += "\n    " + line;
        at = end + 1;
    }
    return out;
}

}  // namespace

void RandomUser::compareLoadedGame(const std::filesystem::path& saved) {
    const std::string name = saved.filename().string();
    TestGame loaded(std::make_unique<SeededRng>(0));
    loaded.platform.folder = t.platform.folder;
    loaded.platform.screenInfo = t.platform.screenInfo;
    loaded.start();
    loaded.g().Main().show();  // as the program does after loading it
    loaded.platform.openAnswers.push_back(saved);
    loaded.g().Main().mnu_LoadGame.Click();
    if (!loaded.platform.messages.empty()) fail("saved game refused", name + ": " + loaded.platform.messages[0].text);
    const std::string differ = differences(asSavedGameGivesIt(wholeState(g)), asSavedGameGivesIt(wholeState(loaded.g())));
    if (!differ.empty()) fail("loaded game not the game saved", name + ":" + firstLines(differ));
    ++loadsCompared;
    note("  " + name + " loaded in a fresh program: the same game, whole; both played on");
    playBothOn(loaded, name);
}

// Both programs played on from the save with the same draws and the same
// answers; his game is then put back as it stood, draws and all, with
// nobody watching the play-on.
void RandomUser::playBothOn(TestGame& loaded, const std::string& name) {
    const WholeState before = wholeState(g);
    const Checkpoint atTheSave(g.forms());
    SeededRng& draws = dynamic_cast<SeededRng&>(*t.rng);
    const SeededRng drawsAtTheSave = draws;
    dynamic_cast<SeededRng&>(*loaded.rng) = draws;
    auto modalUser = std::move(t.platform.modalUser);
    auto whileShown = std::move(t.platform.whileShown);
    const std::size_t messages = t.platform.messages.size(), modalsShown = t.platform.modalsShown.size();
    g.setObserver(nullptr);

    std::mt19937 mine(static_cast<std::uint32_t>(seed + steps)), theirs = mine;
    const std::string saverFault = playToGameOver(t, mine), loadedFault = playToGameOver(loaded, theirs);
    const std::string differ = differences(asSavedGameGivesIt(wholeState(g)), asSavedGameGivesIt(wholeState(loaded.g())));

    atTheSave.putBack();
    draws = drawsAtTheSave;
    t.platform.modalUser = std::move(modalUser);
    t.platform.whileShown = std::move(whileShown);
    t.platform.messages.resize(messages);
    t.platform.modalsShown.resize(modalsShown);
    g.setObserver(&observers);
    if (!saverFault.empty()) fail("saving program not played on", name + ": " + saverFault);
    if (!loadedFault.empty()) fail("loaded game not played on", name + ": " + loadedFault);
    if (!differ.empty()) fail("loaded game played on ends otherwise", name + ":" + firstLines(differ));
    const std::string notBack = differences(before, wholeState(g));
    if (!notBack.empty()) fail("his game not put back after the play-on", name + ":" + firstLines(notBack));
}

}  // namespace qlb
