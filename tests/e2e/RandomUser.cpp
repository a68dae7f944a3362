#include "RandomUser.h"

#include <algorithm>
#include <iostream>
#include <system_error>
#include <unistd.h>

#include "GameInvariants.h"
#include "HeldTeamFiles.h"
#include "ScratchFolder.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "forms/TextFile.h"

namespace qlb {
namespace {

// No game of this user takes more steps; the sensible user's checks make
// one plate appearance at least every few dozen.
constexpr int kStepLimit = 20'000;
// Modal windows opened from modal windows: the editor reopens itself from
// each refusal box of its close, one level deeper each time, but never
// this deep.
constexpr std::size_t kModalDepthLimit = 64;
// A modal window the user still has not closed after this many steps in it
// (he does the sensible thing in about a third of them).
constexpr int kModalStepLimit = 400;
constexpr std::size_t kRecentActions = 30;

// The folder named as `folder` reads, in the other bytes: an accented name
// in UTF-8 for one in Windows-1252, and the reverse; itself for a name in
// plain letters.
std::filesystem::path twinOf(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    std::string twin;
    if (!isValidUtf8(name)) return folder.parent_path() / utf8OrWindows1252(name);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Latin-1 letters, two bytes in UTF-8, one in Windows-1252.
        if ((c == 0xC3 || c == 0xC2) && i + 1 < name.size()) {
            twin += static_cast<char>((c == 0xC3 ? 0xC0 : 0x80) | (static_cast<unsigned char>(name[++i]) & 0x3F));
            continue;
        }
        twin += name[i];
    }
    return folder.parent_path() / twin;
}

// A copy of the program's folder for one game: saved ballpark layouts and
// games write into it, and neither another game nor the tests of other
// processes may see them. In the scratch folder, in memory unless the user
// keeps scratch files elsewhere: saving waits for the disk otherwise. Its
// teams folder holds, beside the samples, the team files users hold, where
// Load Game finds them again; its ballparks folder his own parks beside the
// default one.
std::filesystem::path copyProgramFolder(std::uint64_t seed) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Named in plain letters, in accented letters of UTF-8, or in
    // Windows-1252 bytes as an old archive unpacks it.
    const char* const named[] = {"", " \xC3\x89t\xC3\xA9", " Jeux d'\xE9t\xE9"};
    const fs::path path = scratchFolder() / ("qlb-random-user-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(seed) + named[seed % 3]);
    fs::remove_all(path, ec);
    fs::remove_all(twinOf(path), ec);
    fs::copy(QLB_ASSETS_DIR, path, fs::copy_options::recursive);
    fs::create_directories(path / "gamedata");
    writeHeldTeamFiles(path / "teams");
    writeOwnParks(path / "ballparks");
    return path;
}

}  // namespace

RandomUser::RandomUser(std::uint64_t s, bool all)
    : seed(s), t(std::make_unique<SeededRng>(s)), g(t.g()), M(g.Main()), rng(s * 0x9E3779B97F4A7C15ULL + 1),
      traceAll(all) {
    t.platform.folder = copyProgramFolder(seed);
    // Half the games in an accented program folder have another
    // installation beside it, its folder named as this one reads.
    if (const std::filesystem::path twin = twinOf(t.platform.folder); twin != t.platform.folder && seed / 3 % 2 == 1) {
        std::filesystem::create_directories(twin / "ballparks");
        twins.emplace_back(t.platform.folder, twin);
        if (!isValidUtf8(t.platform.folder.filename().string())) std::swap(twins.back().first, twins.back().second);
    }
    saves = t.platform.folder / "gamedata";
    t.platform.modalUser = [this](Form& f) { runModal(f); };
    t.platform.fileUser = [this](const FileDialogRequest& r, bool save) { return answerFileDialog(r, save); };
    t.platform.whileShown = [this](const FakePlatform::Shown& box) {
        note("  box \"" + box.title + "\": " + box.text.substr(0, 120));
        if (box.title != "Program Error" || refusalShown(box)) return;
        if (static_cast<int>(errorsInjected) < faults.fired()) {
            ++errorsInjected;
            // He reads it a moment: the game's timers tick under it.
            t.clock().advance(below(40));
            return;
        }
        fail("program error", box.text);
    };
    observers.to = {&proof, &his, &faults};
    g.setObserver(&observers);
    watchUndos();
    g.PlayerDataForm().StartDrag = [this](ListBox& source, const std::string& text) { dropSomewhere(source, text); };
    watchDiscards();
}

RandomUser::~RandomUser() {
    g.setObserver(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(t.platform.folder, ec);
    std::filesystem::remove_all(twinOf(t.platform.folder), ec);
}

bool RandomUser::playGame() {
    try {
        t.start();
        M.show();  // as the program does after loading it
        wantsBallSticking = chance() < 0.5;
        wantsFieldTools = chance() < 0.5;
        int toProbe = 30;
        while (!discardedAfterGameOver) {
            if (steps > kStepLimit) fail("no end", "no game played to its end in " + std::to_string(kStepLimit) + " steps");
            step();
            checkGame();
            pause();
            noteWindows();
            checkGame();
            if (frozen && chance() < 0.08) checkNoTrap("after GAME OVER");
            if (--toProbe <= 0 && !discardedAfterGameOver) {
                checkNoTrap("now and then");
                toProbe = 20 + below(60);
            }
        }
        return true;
    } catch (const Failure& f) {
        // A failure soon after a play was cut short is named after the cut.
        constexpr int kStepsAfterACut = 20;
        failureClass = f.kind;
        if (lastCutStep >= 0 && steps - lastCutStep <= kStepsAfterACut) failureClass += " (after " + lastCut + ")";
        std::string report = "seed " + std::to_string(seed) + ": " + f.kind + ": " + f.detail + "\n  at step " +
                             std::to_string(steps) + ", " + situation() + "\n" + teams() + lineups() + "  last actions:\n";
        // A trap: the actions that led into it, and the last tries to get out.
        const bool trap = f.kind.rfind("trap", 0) == 0;
        const std::size_t end = trap ? std::min(history.size(), trapAt + 5) : history.size();
        for (std::size_t i = end > kRecentActions ? end - kRecentActions : 0; i < end; ++i)
            report += "    " + history[i] + "\n";
        if (trap && end < history.size()) {
            report += "    ...\n";
            for (std::size_t i = std::max(end, history.size() - 8); i < history.size(); ++i)
                report += "    " + history[i] + "\n";
        }
        failure = report;
        return false;
    }
}

void RandomUser::step() {
    Choice c = pick();
    ++steps;
    note(c.what);
    const bool pitching = M.Timer4.enabled();
    const std::size_t ticker = M.lb_ResultsTicker.text().size();
    ++depth;
    c.act();
    --depth;
    checkRefused();
    noteStickingBall();
    if (depth == 0) afterSaveOrLoad();
    noteWindows();
    if (!pitching && M.Timer4.enabled()) {
        ++pitches;
        tickerAtSwing = ticker;
        tooSmallAtSwing();
    }
    if (g.ended()) fail("program ended", "the program ended after: " + c.what);
}

RandomUser::Choice RandomUser::pick() {
    // He mostly does what a sensible user does next, so that games end;
    // the rest is anything he can reach.
    sensibleNow = sensibleOnly || chance() < 0.4;
    return sensibleNow ? sensibleChoice() : randomChoice();
}

RandomUser::Choice RandomUser::randomChoice() {
    std::vector<Choice> all = choices();
    double total = 0;
    for (const auto& c : all) total += c.weight;
    double at = std::uniform_real_distribution<double>(0, total)(rng);
    for (auto& c : all) {
        at -= c.weight;
        if (at < 0) return std::move(c);
    }
    return std::move(all.back());
}

void RandomUser::noteStickingBall() {
    if (!playRunning()) return;
    stickingInTheLastPlay = g.OptionsForm().Check3.value();
    layoutsChosenInTheLastPlay = layoutsChosen;
}

// Time between two actions: mostly quick, so that clicks land inside a
// pitch or a flight, sometimes long enough for a play to end.
void RandomUser::pause() {
    const double r = chance();
    std::int64_t ms = r < 0.45 ? below(50) : r < 0.75 ? 50 + below(650) : r < 0.95 ? 700 + below(2300) : 0;
    noteStickingBall();
    if (ms > 0) {
        t.clock().advance(ms);
    } else {
        t.clock().runUntil([this] { return !playRunning(); }, 20'000);
        // Nobody acts within the millisecond a play ends in: the game's
        // poller, which keeps the innings clock, has ticked by then.
        t.clock().advance(1);
    }
}

// The user in a modal window: only that window takes his clicks and keys,
// until it is closed; the handler that opened it goes on at once.
void RandomUser::runModal(Form& form) {
    if (modals.size() >= kModalDepthLimit)
        trapped(form.name() + " opened inside " + std::to_string(modals.size()) + " modal windows");
    modals.push_back(&form);
    modalShownAt.push_back(history.size());
    faults.userInside(true);
    std::string says;
    // The game's own message boxes: what they say.
    if (form.name().rfind("CustMsgBox", 0) == 0)
        if (auto* text = dynamic_cast<Label*>(form.find("Label1"))) says = ": " + text->caption().substr(0, 100);
    note("  " + form.name() + " shown, modal" + says);
    shownWindows.push_back(&form);
    rateDialogShown(form);
    if (&form == static_cast<Form*>(&g.StatsForm()) && M.lbl_GameOver.visible()) statsSeenAfterGameOver = true;
    int inside = 0;
    while (form.isShown()) {
        if (++inside > kModalStepLimit)
            trapped("the modal window " + form.name() + " still shown after " + std::to_string(kModalStepLimit) +
                    " steps in it");
        step();
        if (form.isShown()) pause();
    }
    faults.userInside(false);
    modals.pop_back();
    modalShownAt.pop_back();
}

void RandomUser::cutShort(const std::string& how) {
    lastCut = how;
    lastCutStep = steps;
    note("  play cut short: " + how);
}

// The proof's ledger goes with each save made and comes back with its load.
// Every game saved loads again in a fresh program: what the program writes,
// it reads.
void RandomUser::afterSaveOrLoad() {
    if (pendingSave) {
        std::error_code ec;
        const std::filesystem::path saved = *pendingSave;
        pendingSave.reset();
        if (std::filesystem::exists(saved, ec)) {
            checkParkNamed("saved as " + saved.filename().string());
            savedParks[saved] = parkShown;
            savedParks[saved].line = g.PlayerDataForm().lbl_BallparkPathPart2.caption();
            proof.saved(saved.string());
            compareLoadedGame(saved);
        }
    }
    if (pendingLayoutSave) {
        layoutSaved(*pendingLayoutSave);
        pendingLayoutSave.reset();
    }
    if (pendingLoad) {
        // The game comes back in the layout of the ballparks folder it was
        // saved in; one saved in a photograph or a layout kept elsewhere goes
        // on in the park on the screen, under its name, with the markers the
        // game holds.
        if (savedParks.count(*pendingLoad)) {
            if (const Park saved = parkAtLoad(*pendingLoad); saved.laidOut())
                parkShown = {saved.file, true};
            else
                parkShown.markersOffLayout = parkShown.laidOut();
        }
        checkParkNamed(pendingLoad->filename().string() + " loaded");
        proof.loading(false);
        if (!proof.loaded(pendingLoad->string())) {
            proofLost = true;
            note("  the loaded game is not the one saved: the box score proof stops for this game");
        }
        pendingLoad.reset();
    }
}

void RandomUser::checkGame() {
    recheckAfterDiscard();
    const bool editorShown = g.PlayerDataForm().isShown();
    if (editorShown && !editorWasShown) editorShownAt = history.size();
    editorWasShown = editorShown;
    for (const NamedCheck& c : gameInvariants()) {
        // The error boxes forced into plays are expected.
        if (c.check == programErrorShown) {
            // So are the boxes that refuse team files.
            const unsigned expected = errorsInjected + static_cast<unsigned>(refusals);
            if (g.programErrorsShown() != expected)
                fail(c.name, std::to_string(g.programErrorsShown() - expected) + " \"Program Error\" box(es) shown");
            continue;
        }
        if (auto broken = c.check(g)) fail(c.name, *broken);
    }
    if (auto broken = proof.check()) fail("box score does not prove", *broken);
    checkUndo();
    watchOddCounts();
    if (M.lbl_GameOver.visible()) {
        if (frozen) {
            const std::string now = finalState(g);
            if (now != *frozen) fail("changed after GAME OVER", firstDifference(*frozen, now));
        } else if (!M.Timer3.enabled() && !playRunning()) {
            frozen = finalState(g);
            statsSeenAfterGameOver = false;
            note("  GAME OVER settled");
        }
    } else if (frozen) {
        frozen.reset();
        discardedAfterGameOver = true;
    }
}

// Windows the user sees come and go: worth a line of the trace.
void RandomUser::noteWindows() {
    std::vector<Form*> shown;
    for (Form* f : g.forms())
        if (f->isShown()) shown.push_back(f);
    for (Form* f : shown)
        if (std::find(shownWindows.begin(), shownWindows.end(), f) == shownWindows.end()) {
            note("  " + f->name() + " shown" +
                 (f == static_cast<Form*>(&g.PlayerDataForm()) && !g.PlayerDataForm().windowEnabled ? ", disabled" : ""));
            rateDialogShown(*f);
        }
    for (Form* f : shownWindows)
        if (std::find(shown.begin(), shown.end(), f) == shown.end()) note("  " + f->name() + " closed");
    shownWindows = std::move(shown);
}

// Both lineups and the batting order shown, as the editor and the main
// window hold them.
std::string RandomUser::lineups() {
    auto& P = g.PlayerDataForm();
    if (!P.isLoaded() || !M.isLoaded()) return {};
    auto list = [](const ListBox& l) {
        std::string s;
        for (const std::string& e : l.items()) s += (s.empty() ? "" : ", ") + e;
        return s;
    };
    return "  visitors' lineup: " + list(P.lb_Team1Players) + "\n  home lineup: " + list(P.lb_Team2Players) +
           "\n  batting order shown: " + list(M.lb_NowBatting) + "\n";
}

void RandomUser::fail(const std::string& kind, const std::string& detail) { throw Failure{kind, detail}; }

void RandomUser::note(const std::string& what) {
    std::string line = "[" + std::to_string(t.clock().now()) + " ms] " + situation() + "  " + what;
    if (traceAll) {
        std::string runners;
        if (M.isLoaded())
            for (int i = 0; i < M.lb_BaseRunner.listCount(); ++i) runners += (i ? " | " : "") + M.lb_BaseRunner.list(i);
        std::cerr << line << "    {" << runners << "}\n";
    }
    history.push_back(std::move(line));
}

// Inning, outs, bases (third, second, first) and score, as the user sees them.
std::string RandomUser::situation() {
    if (!M.isLoaded()) return "(no main window)";
    std::string bases;
    for (const Label* b : {&M.lbl_3B, &M.lbl_2B, &M.lbl_1B}) bases += b->backColor() == colours::Green ? 'G' : '-';
    std::string moving;
    const std::pair<const Timer*, const char*> timers[] = {{&M.Timer4, " pitch"},   {&M.Timer1, " flight"},
                                                           {&M.Timer2, " roll"},    {&M.Timer6, " single"},
                                                           {&M.Timer7, " stretch"}, {&M.tmr_ERR_groundout, " error-wait"}};
    for (const auto& [timer, name] : timers)
        if (timer->enabled()) moving += name;
    return M.tb_INN.text() + M.tb_INN_status.text() + " " + M.tb_OUTS.text() + " out " + bases + " " +
           M.lbl_VisitorScore.caption() + "-" + M.lbl_HomeScore.caption() + (M.lbl_GameOver.visible() ? " OVER" : "") +
           moving;
}

}  // namespace qlb
