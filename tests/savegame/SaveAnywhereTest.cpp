// Whole seeded games saved at every moment a save is allowed: each save,
// loaded into a fresh run of the program, is the saving program whole
// (WholeState, but for what the file does not hold and nobody meets
// later); saved there at once, writes the file it was loaded from; and goes
// on with the same draws to end the game exactly as the game that was
// never saved.
//
// QLB_SAVE_ANYWHERE_GAMES sets the number of games (a few by default) and
// QLB_SAVE_ANYWHERE_FIRST_SEED the first seed, so that a long run can be
// split over several processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

#include "LoadedGame.h"
#include "SavedAgain.h"
#include "SavegameFixture.h"
#include "WholeState.h"
#include "SampleGame.h"
#include "core/CustMsgBoxStretch.h"
#include "core/DiscardGameForm.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "flow/PlayPhase.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"
#include "lineup/Lineup.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

// Whether the game may be saved now: Save Game refuses while a play is
// under way (a ball, pitch or correction moving, or three outs showing).
bool playAllowsSaving(Game& g) {
    const PlayPhase p = CurrentPlayPhase(g);
    return p == PlayPhase::BetweenBatters || p == PlayPhase::BatterUp;
}

bool playIsOver(const Main& M) {
    // A run scored on the way (a ground-ball out with a man breaking from
    // third) may end the game while the ball still rolls to the fielder;
    // the play's ticker line and postings follow when it gets there.
    const bool settled = !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled() && !M.Timer1.enabled() &&
                         !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled();
    if (M.lbl_GameOver.visible()) return settled;
    return settled && M.pbx_Controls.enabled() && M.lbl_Command3.enabled();
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : otherwise;
}

std::string withoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// A ticker text with the trailing blanks of its lines removed, as a load
// reads its lines back.
std::string tickerAsLoaded(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = std::min(text.find("\r\n", at), text.size());
        out += withoutTrailingBlanks(text.substr(at, end - at));
        if (end == text.size()) break;
        out += "\r\n";
        at = end + 2;
    }
    return out;
}

// One run of the program with its draws, and the user's answers to the
// stretch offers from a generator of their own: both are copied into the
// program that goes on from a save.
struct Run {
    explicit Run(std::uint64_t seed) : t(std::make_unique<SeededRng>(seed)), answers(seed ^ 0x5eed) {}
    TestGame t;
    std::mt19937 answers;
    std::vector<std::string> faults;

    Main& M() { return t.g().Main(); }
    SeededRng& draws() { return dynamic_cast<SeededRng&>(*t.rng); }

    void answerModals() {
        Game& g = t.g();
        while (t.platform.modalResponders.size() < 4)
            t.platform.modalResponders.push_back([this, &g](Form& f) {
                if (auto* prompt = dynamic_cast<StretchPrompt*>(&f))
                    (answers() % 2 ? prompt->lbl_Yes : prompt->lbl_No).Click();
                else if (&f == static_cast<Form*>(&g.CustMsgBox()))
                    g.CustMsgBox().Label2.Click();
                else {
                    faults.push_back("window " + f.name());
                    f.hide();
                }
            });
    }

    void setUp() {
        setUpSampleTeams(t, [this] { answerModals(); });
    }

    // Plays to "GAME OVER" from wherever the game stands; `moment` is
    // called between plate appearances, with the batter up, and at the
    // moments inside a play that `step` cuts the play's time into.
    void playToEnd(const std::function<void()>& moment = {}, const std::function<int()>& step = {}) {
        auto& M = this->M();
        for (int plays = 0; !M.lbl_GameOver.visible(); ++plays) {
            if (plays > 1000) {
                faults.push_back("no end after 1000 plays");
                return;
            }
            if (moment) moment();
            answerModals();
            if (!M.lbl_Command1.enabled()) M.lbl_Command3.Click();
            if (moment) moment();
            answerModals();
            M.lbl_Command1.Click();
            bool over = false;
            if (step) {
                for (int waited = 0; !(over = playIsOver(M)) && waited < 120'000; waited += 0) {
                    const int ms = step();
                    t.clock().advance(ms);
                    waited += ms;
                    if (!playIsOver(M) && moment) moment();
                }
            } else {
                over = t.clock().runUntil([&] { return playIsOver(M); }, 120'000);
            }
            if (!over) {
                faults.push_back("a play that never ended");
                return;
            }
        }
        t.clock().advance(10);  // the poller writes the final innings pitched
        for (const auto& m : t.platform.messages)
            if (m.text != "Game has been saved") faults.push_back("message: " + m.text);
    }

    // Plays on until a hit has lit its cells on a card, or the game is over.
    void playToHit() {
        auto lit = [&] {
            for (auto* cells : {&M().tb_Text1, &M().tb_Text2})
                for (int i = 0; i < cells->count(); ++i)
                    if ((*cells)(i).backColor() != colours::White) return true;
            return false;
        };
        for (int plays = 0; !lit() && !M().lbl_GameOver.visible() && plays < 1000; ++plays) {
            answerModals();
            if (!M().lbl_Command1.enabled()) M().lbl_Command3.Click();
            answerModals();
            M().lbl_Command1.Click();
            t.clock().runUntil([&] { return playIsOver(M()); }, 120'000);
        }
    }

    // "Discard Game", YES.
    void discard() {
        t.platform.modalResponders.clear();
        t.platform.modalResponders.push_back([this](Form&) { t.g().DiscardGameForm().lbl_Yes.Click(); });
        M().cmb_SelectOption.setText("Discard Game");
        M().cmd_GO.Click();
        t.platform.messages.clear();
    }

    // What the game leaves: box score, line score and ticker (its lines
    // as a load gives them back).
    std::string result() {
        auto& S = t.g().StatsForm();
        std::string out = tickerAsLoaded(M().lb_ResultsTicker.text());
        for (const Grid* grid : {&S.grd_VisStats, &S.grd_HomeStats, &S.grd_BoxScore}) {
            out += "\n" + grid->name() + " rows " + std::to_string(grid->rows());
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c) out += "|" + grid->textMatrix(r, c);
        }
        return out;
    }
};

// Where two results part: the text from a little before the first
// difference, of each.
std::string whereTheyPart(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at > 60 ? at - 60 : 0;
    auto oneLine = [](std::string t) {
        for (char& c : t)
            if (c == '\r' || c == '\n') c = '|';
        return "'" + t + "'";
    };
    return oneLine(a.substr(from, 160)) + " / " + oneLine(b.substr(from, 160));
}

struct SavedGamesGoOn {
    int games = 0, saves = 0, savesInPlay = 0, afterDiscard = 0;
    std::vector<std::string> faults;

    void game(std::uint64_t seed, const fs::path& folder) {
        Run unsaved(seed);
        unsaved.setUp();
        unsaved.playToEnd();
        const std::string expected = unsaved.result();
        for (auto& f : unsaved.faults) faults.push_back("seed " + std::to_string(seed) + " unsaved: " + f);

        Run saving(seed);
        saving.setUp();
        std::mt19937 moments(static_cast<std::uint32_t>(seed * 7919));
        int n = 0;
        const auto saveHere = [&] {
            auto& M = saving.M();
            if (!playAllowsSaving(saving.t.g()) || Val(M.tb_GameInProgress.text()) != 1) return;
            // Half the moments with the batter up are skipped, so the
            // half-innings do not all run the same way.
            if (M.lbl_Command1.enabled() && moments() % 2) return;
            const std::string where = "seed " + std::to_string(seed) + " save " + std::to_string(++n) + " (inning " +
                                      M.tb_INN.text() + M.tb_INN_status.text() + ", " +
                                      (M.lbl_Command1.enabled() ? "batter up" : "between batters") + ")";
            // Nobody saves within the millisecond of a click: the game's
            // poller, which sets the strategy buttons, has ticked by then.
            saving.t.clock().advance(1);
            // The guard against two saves of an unchanged game is the
            // user's; every moment is saved here.
            M.lbl_SaveGame.setCaption("0");
            const fs::path file = folder / "game.qlb", again = folder / "again.qlb";
            saveGame(saving.t, file);
            ++saves;
            if (M.lbl_Command1.enabled()) ++savesInPlay;

            Run loaded(seed);
            loaded.t.start();
            loaded.draws() = saving.draws();
            loaded.answers = saving.answers;
            loadGame(loaded.t, file);
            const std::string differ = loadedGameDifferences(wholeState(saving.t.g()), wholeState(loaded.t.g()));
            if (!differ.empty()) faults.push_back(where + ": loaded, not the game saved:\n" + differ);
            // No play is cut short here: the last result shows exactly
            // where the saving program shows it.
            if (loaded.M().lbl_Result.visible() != M.lbl_Result.visible())
                faults.push_back(where + ": the last result shown otherwise");
            // Saved at once, the loaded game writes the file it was loaded
            // from.
            fs::remove(again);
            saveGame(loaded.t, again);
            for (auto& d : savedAgainDifferences(readFile(file), readFile(again))) faults.push_back(where + ": " + d);
            // Now and then the loaded game is played on to a hit, thrown
            // away, and the save loaded again into the same program: nothing
            // of the game discarded may reach the one loaded.
            const bool afterThisDiscard = moments() % 8 == 0;
            if (afterThisDiscard) {
                loaded.playToHit();
                loaded.discard();
                loaded.draws() = saving.draws();
                loaded.answers = saving.answers;
                loadGame(loaded.t, file);
                ++afterDiscard;
            }
            loaded.playToEnd();
            for (auto& f : loaded.faults) faults.push_back(where + ": " + f);
            if (loaded.result() != expected)
                faults.push_back(where + (afterThisDiscard ? ", loaded again after a discard" : "") +
                                 ": played on, the game ends otherwise: " + whereTheyPart(expected, loaded.result()));
        };
        saving.playToEnd(saveHere, [&] { return 1 + static_cast<int>(moments() % 300); });
        for (auto& f : saving.faults) faults.push_back("seed " + std::to_string(seed) + " saving: " + f);
        if (saving.result() != expected)
            faults.push_back("seed " + std::to_string(seed) + ": saving changed how the game ends: " +
                             whereTheyPart(expected, saving.result()));
        ++games;
    }
};

void report(const SavedGamesGoOn& run) {
    std::cout << run.games << " games, " << run.saves << " saves (" << run.savesInPlay << " with the batter up), "
              << run.afterDiscard << " loaded again after a discard, " << run.faults.size() << " faults\n";
    for (const auto& f : run.faults) ADD_FAILURE() << f;
}

}  // namespace

TEST(SavedGames, GoOnFromEverySaveAsTheUnsavedGame) {
    // Hundreds of saves, each written through to the disk: in the scratch
    // folder, in memory unless the user keeps scratch files elsewhere.
    TmpdirAs scratch;
    TempFolder tmp;
    const std::uint64_t first = fromEnvironment("QLB_SAVE_ANYWHERE_FIRST_SEED", 1);
    const std::uint64_t count = fromEnvironment("QLB_SAVE_ANYWHERE_GAMES", 1);
    SavedGamesGoOn run;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        run.game(seed, tmp.path);
        if (run.faults.size() > 20) break;
    }
    report(run);
}

// Games that once parted: 1213 ends in a walk-off walk right after a save
// between batters; 1304 ends on a run that scores while the ground ball
// still rolls to the fielder, its ticker line still to come.
TEST(SavedGames, GoOnAsTheUnsavedGameWhereTheyOnceParted) {
    // Hundreds of saves, each written through to the disk: in the scratch
    // folder, in memory unless the user keeps scratch files elsewhere.
    TmpdirAs scratch;
    TempFolder tmp;
    SavedGamesGoOn run;
    for (std::uint64_t seed : {1213, 1304}) run.game(seed, tmp.path);
    report(run);
}
