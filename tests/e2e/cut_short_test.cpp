// Every play cut short at many moments: seeded games are played through
// once, saved before each "SWING"; each play is then replayed from its save
// in a fresh program, with the same draws and the same answers, and cut
// short after a number of milliseconds, by Ctrl+F12 or by an error box
// forced into the play's ticks from then on (PlayFaults). The program plays on
// to "GAME OVER". A play cut short by the key must end whole: its outcome
// (scoreboard, outs, bases, runners, ticker, box score and line score) that
// of the play undone, as at "SWING", or that of the play played out uncut.
// Whenever no play is under way, and at the end, the box score must prove
// (BoxScoreProof), the runner list must match the base markers, nobody may
// be batter and runner at once, and nothing else of GameInvariants may
// break.
//
// CTest cuts every play of one game at one moment of each kind. For more:
//   QLB_CUT_SHORT_GAMES=20        games (seeds from QLB_CUT_SHORT_FIRST, 1 on)
//   QLB_CUT_SHORT_STRIDE_MS=50    a cut every that many ms of each play
//                                 (default: one moment of each play, drawn)
//   QLB_CUT_SHORT_ONLY=seed:play:ms:kind:change   one cut alone, as a
//                                 failure names it (kind "key" or "error",
//                                 the error at that change): the error box,
//                                 the state the play ends in, the ticker
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "BoxScoreProof.h"
#include "GameInvariants.h"
#include "PlayFaults.h"
#include "TestGame.h"
#include "SampleGame.h"
#include "ScratchFolder.h"
#include "core/CustMsgBoxStretch.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "forms/NumberText.h"
#include "lineup/Lineup.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

constexpr Scheduler::Ms kPlayLimitMs = 120'000;
constexpr int kPlayLimit = 1000;

enum class Cut { Key, Error };
const char* cutName(Cut c) { return c == Cut::Key ? "Ctrl+F12" : "error box"; }

std::uint64_t envNumber(const char* name, std::uint64_t otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : otherwise;
}

// A ticker text with the trailing blanks of its lines removed, as a load
// reads its lines back: a play replayed from a save starts from that ticker.
std::string withoutTrailingBlanks(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find("\r\n", at), text.size());
        std::string line = text.substr(at, end - at);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line;
        if (end == text.size()) break;
        out += "\r\n";
        at = end + 2;
    }
    return out;
}

// One run of the program: seeded draws, the stretch offers answered from a
// generator of its own, the proof and the error injection watching.
struct Program {
    explicit Program(std::uint64_t seed) : t(std::make_unique<SeededRng>(seed)), answers(seed ^ 0x5eed) {
        observers.to = {&proof, &faults};
        g.setObserver(&observers);
    }
    ~Program() { g.setObserver(nullptr); }

    TestGame t;
    Game& g = t.g();
    Main& M = g.Main();
    std::mt19937 answers;
    ObserverFanOut observers;
    BoxScoreProof proof{g};
    PlayFaults faults{g};
    std::vector<std::string> broken;

    SeededRng& draws() { return dynamic_cast<SeededRng&>(*t.rng); }

    void answerModals() {
        while (t.platform.modalResponders.size() < 4)
            t.platform.modalResponders.push_back([this](Form& f) {
                if (auto* prompt = dynamic_cast<StretchPrompt*>(&f))
                    (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
                else if (&f == static_cast<Form*>(&g.CustMsgBox()))
                    g.CustMsgBox().Label2.Click();
                else {
                    if (&f == static_cast<Form*>(&g.CustMsgBoxERR()))
                        broken.push_back("error box: " + g.CustMsgBoxERR().Label1.caption());
                    else
                        broken.push_back("window " + f.name());
                    f.hide();
                }
            });
    }

    void setUp() {
        setUpSampleTeams(t, [this] { answerModals(); });
    }

    bool playRunning() { return ballMoving(M); }
    bool over() { return M.lbl_GameOver.visible(); }
    // Nothing moving, and "Next Up..." back or, after a play undone, the
    // batter in the box again.
    bool settled() {
        if (playRunning()) return false;
        return over() || (M.pbx_Controls.enabled() && (M.lbl_Command3.enabled() || M.lbl_Command1.enabled()));
    }

    // What breaks now: every invariant (error boxes forced in are
    // expected), then the proof. Empty when all holds.
    std::string check() {
        for (const NamedCheck& c : gameInvariants()) {
            if (c.check == programErrorShown) {
                if (g.programErrorsShown() != static_cast<unsigned>(faults.fired()))
                    return std::string(c.name) + ": " + std::to_string(g.programErrorsShown()) + " shown, " +
                           std::to_string(faults.fired()) + " forced";
                continue;
            }
            if (auto b = c.check(g)) return std::string(c.name) + ": " + *b;
        }
        if (auto b = proof.check()) return "box score does not prove: " + *b;
        if (!broken.empty()) return broken.front();
        return {};
    }

    void nextUp() {
        answerModals();
        if (!M.lbl_Command1.enabled() && M.lbl_Command3.enabled()) M.lbl_Command3.Click();
    }

    void swing() {
        answerModals();
        M.lbl_Command1.Click();
    }

    void save(const fs::path& file) {
        M.lbl_SaveGame.setCaption("0");
        t.platform.saveAnswers.push_back(file);
        M.mnu_SaveGame.Click();
    }

    // Plays on to "GAME OVER", checking whenever no play is under way.
    std::string playToEnd() {
        for (int plays = 0; plays < kPlayLimit; ++plays) {
            if (!t.clock().runUntil([this] { return settled(); }, kPlayLimitMs)) return "a play that never ends";
            t.clock().advance(1);  // the poller's tick after the play
            if (auto b = check(); !b.empty()) return b;
            if (over()) {
                t.clock().advance(10);  // the poller writes the final innings pitched
                if (auto b = check(); !b.empty()) return b;
                return {};
            }
            nextUp();
            if (auto b = check(); !b.empty()) return b;
            if (!M.lbl_Command1.enabled()) return "\"Next Up...\" puts no batter in the box";
            swing();
        }
        return "no \"GAME OVER\" after " + std::to_string(kPlayLimit) + " plays";
    }

    std::string situation() {
        std::string bases;
        for (const Label* b : {&M.lbl_3B, &M.lbl_2B, &M.lbl_1B}) bases += b->backColor() == colours::Green ? 'G' : '-';
        return M.tb_INN.text() + M.tb_INN_status.text() + " " + M.tb_OUTS.text() + " out " + bases + " " +
               M.lbl_VisitorScore.caption() + "-" + M.lbl_HomeScore.caption();
    }

    std::string runningTimers() {
        std::string s;
        for (auto& [timer, what] : faults.timers())
            if (timer->enabled()) s += std::string(s.empty() ? "" : "+") + what;
        return s.empty() ? "nothing" : s;
    }

    // What a play can change, as one text: scoreboard, outs, bases and
    // runners, the ticker, the box score and the line score.
    std::string outcome() {
        std::string s;
        auto line = [&s](const std::string& what, const std::string& value) { s += what + ": " + value + "\n"; };
        for (const Label* l : {&M.lbl_VisitorScore, &M.lbl_HomeScore, &M.lbl_VisHit, &M.lbl_HomeHit,
                               &M.lbl_VisitorErrors, &M.lbl_HomeErrors})
            line(l->name(), l->caption());
        line("outs", M.tb_OUTS.text());
        line("half", M.tb_INN.text() + M.tb_INN_status.text() + " at bat " + M.tb_AtBat.text());
        for (const Label* b : {&M.lbl_1B, &M.lbl_2B, &M.lbl_3B})
            line(b->name(), b->backColor() == colours::Green ? "occupied" : "empty");
        for (int i = 1; i < M.lb_BaseRunner.listCount(); ++i) line("runner " + std::to_string(i), M.lb_BaseRunner.list(i));
        line("ticker", withoutTrailingBlanks(M.lb_ResultsTicker.text()));
        auto& S = g.StatsForm();
        if (S.isLoaded())
            for (const Grid* grid : {&S.grd_VisStats, &S.grd_HomeStats, &S.grd_BoxScore})
                for (int r = 1; r < grid->rows(); ++r) {
                    std::string row;
                    for (int c = 1; c < grid->cols(); ++c) row += grid->textMatrix(r, c) + "|";
                    line(grid->name() + " row " + std::to_string(r), row);
                }
        return s;
    }

    std::string tickerTail(std::size_t lines) {
        const std::string& text = M.lb_ResultsTicker.text();
        std::size_t at = text.size();
        for (std::size_t n = 0; n < lines && at != std::string::npos && at > 0; ++n) at = text.rfind("\r\n", at - 1);
        return text.substr(at == std::string::npos ? 0 : at);
    }
};

// A play as the game played it: its save, and what the program held
// beside it (draws, answers, the proof's ledger).
struct PlayStart {
    fs::path file;
    SeededRng draws{0};
    std::mt19937 answers;
    BoxScoreProof::Ledger ledger;
    std::string situation;
    // The play's outcome undone (as at "SWING") and finished (played out).
    std::string undone, finished;
    Scheduler::Ms lastsMs = 0;
};

struct Tally {
    int games = 0, plays = 0, cuts = 0, endedFirst = 0;
    std::map<std::string, int> cutsDuring;  // by what was under way
    std::map<std::string, std::vector<std::string>> failures;  // by kind: the cuts that found it
};

// The saves of a run, in the scratch folder; removed with the object,
// however the run ends.
struct SaveFolder {
    SaveFolder() {
        path = scratchFolder() / ("qlb-cut-short-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~SaveFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The class of a failure: its first words, up to the first figure or name.
std::string failureClass(const std::string& what, Cut cut, const std::string& during) {
    std::string head = what.substr(0, what.find(':'));
    return std::string(cutName(cut)) + " during " + during + ": " + head;
}

class CutShort {
public:
    explicit CutShort(fs::path folder) : folder_(std::move(folder)) {}

    // Plays the game through once and keeps each play's start.
    std::vector<PlayStart> playThrough(std::uint64_t seed, Tally& tally) {
        Program ref(seed);
        ref.setUp();
        std::vector<PlayStart> plays;
        for (int n = 0; !ref.over() && n < kPlayLimit; ++n) {
            ref.nextUp();
            if (!ref.M.lbl_Command1.enabled()) break;
            PlayStart p;
            p.file = folder_ / ("seed" + std::to_string(seed) + "-play" + std::to_string(n) + ".qlb");
            ref.save(p.file);
            p.draws = ref.draws();
            p.answers = ref.answers;
            p.ledger = ref.proof.ledger();
            p.situation = ref.situation();
            p.undone = ref.outcome();
            const Scheduler::Ms start = ref.t.clock().now();
            ref.swing();
            ref.t.clock().runUntil([&] { return ref.settled(); }, kPlayLimitMs);
            p.lastsMs = ref.t.clock().now() - start;
            p.finished = ref.outcome();
            ref.t.clock().advance(1);
            plays.push_back(std::move(p));
            if (auto b = ref.check(); !b.empty()) {
                tally.failures["uncut game: " + b.substr(0, b.find(':'))].push_back(
                    "seed " + std::to_string(seed) + " play " + std::to_string(n) + ": " + b);
                break;
            }
        }
        ++tally.games;
        tally.plays += static_cast<int>(plays.size());
        return plays;
    }

    // Replays the play from its save, cuts it short `atMs` after "SWING",
    // and plays on to "GAME OVER". Empty when nothing broke.
    std::string cut(std::uint64_t seed, const PlayStart& p, Scheduler::Ms atMs, Cut how, int atChange,
                    std::string& during, bool trace = false) {
        Program c(seed);
        c.t.start();
        c.draws() = p.draws;
        c.answers = p.answers;
        c.proof.loading(true);
        c.t.platform.openAnswers.push_back(p.file);
        c.M.mnu_LoadGame.Click();
        c.proof.loading(false);
        c.proof.setLedger(p.ledger);
        if (auto b = c.check(); !b.empty()) return "after the load: " + b;
        c.swing();
        c.t.clock().advance(atMs);
        if (!c.playRunning()) {
            during = "";
            return {};
        }
        during = c.runningTimers();
        if (how == Cut::Key) {
            c.t.platform.ctrlF12 = true;
            c.t.clock().advance(1 + atMs % 20);
            c.t.platform.ctrlF12 = false;
        } else {
            c.faults.armNext(atChange);
            c.t.clock().runUntil([&] { return !c.faults.armed() || !c.playRunning(); }, kPlayLimitMs);
            // The play ended before so many changes: no cut.
            if (c.faults.armed()) {
                during = "";
                return {};
            }
            // The procedure whose error box ended it, by its error code.
            for (const auto& m : c.t.platform.messages)
                if (m.title == "Program Error") during += " " + m.text.substr(0, m.text.find(']') + 1);
        }
        // Ended whole: as if never pitched, or as the play ends uncut. (An
        // error box may also change what the play decides, as when the
        // chance of a stretch fails to be worked out: then only the proof
        // tells whether it ended whole.)
        c.t.clock().runUntil([&] { return c.settled(); }, kPlayLimitMs);
        if (const std::string o = c.outcome(); how == Cut::Key && o != p.undone && o != p.finished)
            return "ended neither undone nor finished: against the play undone " + firstDifference(p.undone, o) +
                   "; against it finished " + firstDifference(p.finished, o);
        if (trace) {
            std::cout << "cut during " << during << "; the play ends at " << c.situation() << "\n";
            for (const auto& m : c.t.platform.messages) std::cout << "  box \"" << m.title << "\": " << m.text.substr(0, 90) << "\n";
            std::cout << "ticker:" << c.tickerTail(4) << "\n";
        }
        std::string b = c.playToEnd();
        if (!b.empty()) b += " (then at " + c.situation() + ")";
        return b;
    }

private:
    fs::path folder_;
};

void report(const Tally& t) {
    std::cout << t.games << " games, " << t.plays << " plays, " << t.cuts << " cuts (" << t.endedFirst
              << " not counted: the play had ended first)\n  cuts during:";
    for (const auto& [what, n] : t.cutsDuring) std::cout << " " << what << " " << n << ";";
    std::cout << "\n";
    for (const auto& [kind, cases] : t.failures) {
        std::cout << "  " << cases.size() << " x " << kind << "\n";
        for (std::size_t i = 0; i < cases.size() && i < 3; ++i) std::cout << "      " << cases[i] << "\n";
    }
    for (const auto& [kind, cases] : t.failures) ADD_FAILURE() << cases.size() << " x " << kind << "\n  " << cases[0];
}

void run(std::uint64_t first, std::uint64_t games, Scheduler::Ms strideMs) {
    const SaveFolder folder;
    CutShort cs(folder.path);
    Tally tally;
    for (std::uint64_t seed = first; seed < first + games; ++seed) {
        const std::vector<PlayStart> plays = cs.playThrough(seed, tally);
        std::mt19937 moments(static_cast<std::uint32_t>(seed * 7919));
        for (std::size_t n = 0; n < plays.size(); ++n) {
            const PlayStart& p = plays[n];
            std::vector<Scheduler::Ms> at;
            if (strideMs > 0) {
                for (Scheduler::Ms ms = 1 + static_cast<Scheduler::Ms>(moments() % strideMs); ms < p.lastsMs; ms += strideMs)
                    at.push_back(ms);
            } else {
                at.push_back(1 + static_cast<Scheduler::Ms>(moments() % std::max<Scheduler::Ms>(1, p.lastsMs)));
            }
            for (Scheduler::Ms ms : at)
                for (Cut how : {Cut::Key, Cut::Error}) {
                    std::string during;
                    // The next tick or two, or deeper into the play: its
                    // last tick makes many changes, the others a few.
                    const int atChange = 1 + static_cast<int>(moments() % (moments() % 2 ? 20 : 400));
                    const std::string b = cs.cut(seed, p, ms, how, atChange, during);
                    if (during.empty()) {
                        ++tally.endedFirst;
                        continue;
                    }
                    ++tally.cuts;
                    ++tally.cutsDuring[std::string(cutName(how)) + " during " + during];
                    if (!b.empty())
                        tally.failures[failureClass(b, how, during)].push_back(
                            "QLB_CUT_SHORT_ONLY=" + std::to_string(seed) + ":" + std::to_string(n) + ":" +
                            std::to_string(ms) + ":" + (how == Cut::Key ? "key" : "error") + ":" +
                            std::to_string(atChange) + " (play " + std::to_string(n) + " at " + p.situation + "): " + b);
                }
        }
        std::error_code ec;
        for (const PlayStart& p : plays) fs::remove(p.file, ec);
    }
    report(tally);
}

}  // namespace

TEST(CutShort, EveryPlayCutShortEndsWhole) {
    if (std::getenv("QLB_CUT_SHORT_GAMES") || std::getenv("QLB_CUT_SHORT_ONLY")) GTEST_SKIP();
    run(1, 1, 0);
}

TEST(CutShort, LongRunOrOneCut) {
    const char* only = std::getenv("QLB_CUT_SHORT_ONLY");
    const std::uint64_t games = envNumber("QLB_CUT_SHORT_GAMES", 0);
    if (!only && games == 0) GTEST_SKIP() << "set QLB_CUT_SHORT_GAMES or QLB_CUT_SHORT_ONLY";
    if (!only) {
        run(envNumber("QLB_CUT_SHORT_FIRST", 1), games, static_cast<Scheduler::Ms>(envNumber("QLB_CUT_SHORT_STRIDE_MS", 0)));
        return;
    }
    // seed:play:ms:kind[:change]
    std::stringstream in(only);
    std::string part;
    std::vector<std::string> parts;
    while (std::getline(in, part, ':')) parts.push_back(part);
    ASSERT_GE(parts.size(), 4u) << "QLB_CUT_SHORT_ONLY=seed:play:ms:key|error[:change]";
    const std::uint64_t seed = std::stoull(parts[0]);
    const std::size_t play = std::stoul(parts[1]);
    const SaveFolder folder;
    CutShort cs(folder.path);
    Tally tally;
    const std::vector<PlayStart> plays = cs.playThrough(seed, tally);
    ASSERT_LT(play, plays.size());
    std::string during;
    const std::string b = cs.cut(seed, plays[play], std::stoll(parts[2]), parts[3] == "key" ? Cut::Key : Cut::Error,
                                 parts.size() > 4 ? std::stoi(parts[4]) : 1, during, true);
    std::cout << "play " << play << " at " << plays[play].situation << ", cut during " << during << "\n";
    EXPECT_EQ(b, "");
}
