// The random user (see RandomUser.h) plays seeded games.
//   QLB_RANDOM_USER_GAMES=5000  plays that many games (seeds 1 on, or from
//                               QLB_RANDOM_USER_FIRST) instead of the short run
//   QLB_RANDOM_USER_SEED=N      replays game N alone, every action printed
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "RandomUser.h"

using namespace qlb;

namespace {

// The short run: blocks that ctest runs side by side.
constexpr int kBlocks = 8;
// With kBlocks at 8, the short run plays 200 games. Block p takes seeds p*25+1 through p*25+25, so
// block 0 plays 1 to 25 and block 7 plays 176 to 200.
constexpr int kGamesPerBlock = 25;

// Gives the fallback when the variable is unset or empty; otherwise std::atoi's value. A value
// with no leading digits, such as "abc", reads as 0, which the callers below treat as not set.
int envNumber(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Running sums of the per-game counters a RandomUser keeps, added up over every game one test
// plays. Each test makes its own, so blocks running side by side share nothing.
struct Tally {
    int games = 0, steps = 0, pitches = 0, proofLost = 0, undosChecked = 0, keyUndosChecked = 0, tappedKeyUndos = 0,
        heldOnAfterUndo = 0, idleKeyPolls = 0, loadsCompared = 0, loadsWithBuntOpen = 0, savesSavedAgain = 0,
        loadsWithBallSticking = 0, loadsWithBallShown = 0, loadsWithFieldTools = 0, loadsWithStraightedgeWhite = 0,
        loadsWithStraightedgeTakenBack = 0, loadsWithPassedOverPlay = 0, oddCountGames = 0, pitchersBattedGames = 0,
        pitchersOnBaseFromPLines = 0, refusals = 0, tooSmallGames = 0, battedTooSmall = 0, pitchedTooSmall = 0,
        ranTooSmall = 0, loadsWithOwnLayout = 0, loadsWithLayoutElsewhere = 0, loadsWithPhoto = 0, loadsPastTwinFolders = 0,
        loadsWithMarkersLaidOutAnew = 0, loadsWithAccentedTeam = 0;
    // Keyed by the labels the user reports. Each game's map is merged key by key, so a label seen
    // in any game appears once with its total.
    std::map<std::string, int> cuts, discards, ratedFromOddLines, parksChosen, photoChanges;
    // Only failing games add a seed here. The seeds are grouped by the user's failure class, so a
    // class that repeats can be replayed from any of its seeds.
    std::map<std::string, std::vector<std::uint64_t>> failures;  // seeds by failure class
};

// Plays one seeded game, with trace passed through to the user for the replay's action log. It
// folds every counter into the tally, then records a failure if the game reported one.
void play(std::uint64_t seed, bool trace, Tally& tally) {
    RandomUser user(seed, trace);
    const bool ok = user.playGame();
    ++tally.games;
    tally.steps += user.steps;
    tally.pitches += user.pitches;
    tally.proofLost += user.proofLost;
    tally.undosChecked += user.undosChecked;
    tally.keyUndosChecked += user.keyUndosChecked;
    tally.tappedKeyUndos += user.tappedKeyUndos;
    tally.heldOnAfterUndo += user.heldOnAfterUndo;
    tally.idleKeyPolls += user.idleKeyPolls;
    tally.loadsCompared += user.loadsCompared;
    tally.loadsWithBuntOpen += user.loadsWithBuntOpen;
    tally.loadsWithBallSticking += user.loadsWithBallSticking;
    tally.loadsWithBallShown += user.loadsWithBallShown;
    tally.loadsWithFieldTools += user.loadsWithFieldTools;
    tally.loadsWithStraightedgeWhite += user.loadsWithStraightedgeWhite;
    tally.loadsWithStraightedgeTakenBack += user.loadsWithStraightedgeTakenBack;
    tally.loadsWithPassedOverPlay += user.loadsWithPassedOverPlay;
    tally.savesSavedAgain += user.savesSavedAgain;
    tally.loadsWithOwnLayout += user.loadsWithOwnLayout;
    tally.loadsWithLayoutElsewhere += user.loadsWithLayoutElsewhere;
    tally.loadsPastTwinFolders += user.loadsPastTwinFolders;
    tally.loadsWithPhoto += user.loadsWithPhoto;
    tally.loadsWithAccentedTeam += user.loadsWithAccentedTeam;
    tally.loadsWithMarkersLaidOutAnew += user.loadsWithMarkersLaidOutAnew;
    for (const auto& [which, n] : user.parksChosen) tally.parksChosen[which] += n;
    for (const auto& [how, n] : user.photoChanges) tally.photoChanges[how] += n;
    for (const auto& [how, n] : user.cuts) tally.cuts[how] += n;
    for (const auto& [when, n] : user.discards) tally.discards[when] += n;
    tally.oddCountGames += user.playedOddCounts;
    tally.pitchersBattedGames += user.pitchersBatted;
    tally.pitchersOnBaseFromPLines += user.pitchersOnBaseFromPLines;
    for (const auto& [dialog, n] : user.ratedFromOddLines) tally.ratedFromOddLines[dialog] += n;
    tally.refusals += user.refusals;
    tally.tooSmallGames += user.playedTooSmall;
    tally.battedTooSmall += user.battedTooSmall;
    tally.pitchedTooSmall += user.pitchedTooSmall;
    tally.ranTooSmall += user.ranTooSmall;
    // A passing game only adds to the counts.
    if (ok) return;
    tally.failures[user.failureClass].push_back(seed);
    // ADD_FAILURE is nonfatal, so the block's remaining seeds still play and their failures are
    // reported too.
    ADD_FAILURE() << user.failure;
}

// The parameter is the block number; each block is its own test instance, so ctest can run them in
// parallel.
struct RandomUserGames : ::testing::TestWithParam<int> {};

}  // namespace

// Either variable, present even if empty, skips the short run. Setting one for a long run or a
// replay then does not also play the 200 default games.
TEST_P(RandomUserGames, NeverCorruptTheGameNorTrapTheUser) {
    if (std::getenv("QLB_RANDOM_USER_SEED") || std::getenv("QLB_RANDOM_USER_GAMES")) GTEST_SKIP();
    Tally tally;
    // Seeds start at 1, not 0. That keeps every short-run seed reachable through
    // QLB_RANDOM_USER_SEED, where 0 means unset.
    for (int i = 0; i < kGamesPerBlock; ++i) play(GetParam() * kGamesPerBlock + i + 1, false, tally);
    // Recorded as properties in gtest's XML output; nothing is printed here.
    RecordProperty("games", tally.games);
    RecordProperty("steps", tally.steps);
    RecordProperty("pitches", tally.pitches);
}

// Range is half-open, giving blocks 0 through 7.
INSTANTIATE_TEST_SUITE_P(Blocks, RandomUserGames, ::testing::Range(0, kBlocks));

TEST(RandomUser, LongRunOrReplay) {
    const int seed = envNumber("QLB_RANDOM_USER_SEED", 0);
    const int games = envNumber("QLB_RANDOM_USER_GAMES", 0);
    // Both unset, or both read as 0, means there is nothing to do.
    if (seed == 0 && games == 0) GTEST_SKIP() << "set QLB_RANDOM_USER_GAMES or QLB_RANDOM_USER_SEED";
    // Wall time for the whole run, printed with the totals below.
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    // A seed takes precedence: with both variables set, only that one game is replayed and the
    // games count is ignored.
    if (seed != 0) {
        // Only the single replay prints every action; long runs stay quiet except for the summary.
        play(static_cast<std::uint64_t>(seed), true, tally);
    } else {
        // Consecutive seeds from the first. For example, GAMES=5000 alone plays seeds 1 to 5000,
        // and adding FIRST=100 plays 100 to 5099.
        const int first = envNumber("QLB_RANDOM_USER_FIRST", 1);
        for (int i = 0; i < games; ++i) play(static_cast<std::uint64_t>(first + i), false, tally);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << tally.games << " games, " << tally.steps << " steps, " << tally.pitches << " pitches, " << seconds
              << " s\n";
    // The total is summed first because it prints ahead of the per-kind breakdown on the same
    // line.
    int cuts = 0;
    for (const auto& [how, n] : tally.cuts) cuts += n;
    std::cout << "  " << cuts << " plays cut short:";
    for (const auto& [how, n] : tally.cuts) std::cout << " " << how << " " << n << ";";
    std::cout << "\n  " << tally.undosChecked << " plays undone by their own error box, found as at \"SWING\"";
    std::cout << "\n  " << tally.keyUndosChecked << " untold plays undone by Ctrl+F12, found as at \"SWING\" ("
              << tally.tappedKeyUndos << " by a tap, " << tally.keyUndosChecked - tally.tappedKeyUndos
              << " held; " << tally.heldOnAfterUndo << " held on over later polls, found so again as it came up)";
    std::cout << "\n  " << tally.idleKeyPolls
              << " polls that read Ctrl+F12 with no play under way, found to have done only the key's own steps";
    int discards = 0;
    for (const auto& [when, n] : tally.discards) discards += n;
    std::cout << "\n  " << discards << " games discarded, each compared whole with a fresh program:";
    for (const auto& [when, n] : tally.discards) std::cout << " " << when << " " << n << ";";
    // Each count after loadsCompared is a subset of the compared loads, picked out by what was
    // open or shown when the game was saved.
    std::cout << "\n  " << tally.loadsCompared
              << " games saved, loaded in a fresh program and compared whole, then played on to the same end ("
              << tally.loadsWithBuntOpen << " saved with the bunt dialog open; " << tally.loadsWithBallSticking
              << " with the sticking ball on, " << tally.loadsWithBallShown << " of them with the ball shown; "
              << tally.loadsWithFieldTools << " with the field tools shown; " << tally.loadsWithStraightedgeWhite
              << " with the straightedge white; " << tally.loadsWithStraightedgeTakenBack
              << " with the straightedge a refused \"Next Up...\" turned magenta after a deep fly, loaded white; "
              << tally.loadsWithPassedOverPlay
              << " with a batter Ctrl+F12 passed over, his play's button yellow, loaded at rest)";
    // These layout and photograph counts are further subsets of the loads compared above.
    std::cout << "\n  of them " << tally.loadsWithOwnLayout
              << " saved in his own layout, loaded in it; " << tally.loadsWithLayoutElsewhere
              << " saved in a layout he keeps in another folder under a name the ballparks folder holds, loaded "
                 "in the park on the screen under its name with a box naming the layout; "
              << tally.loadsWithPhoto
              << " saved in a photograph, loaded in the park on the screen under its name with a box naming the "
                 "photograph; "
              << tally.loadsPastTwinFolders
              << " saved in a layout whose way passes two folders that read alike, loaded in the park on the screen "
                 "with a box naming both; "
              << tally.loadsWithMarkersLaidOutAnew
              << " saved in a layout with the markers of a photograph's game loaded over it, loaded with the "
                 "layout's markers and not played on; "
              << tally.loadsWithAccentedTeam << " with a team named in accented letters";
    std::cout << "\n  parks chosen:";
    for (const auto& [which, n] : tally.parksChosen) std::cout << " " << which << " " << n << ";";
    std::cout << "\n  layouts saved with the photograph on the screen changed on disk, holding the picture shown:";
    for (const auto& [how, n] : tally.photoChanges) std::cout << " " << how << " " << n << ";";
    std::cout << "\n  " << tally.savesSavedAgain
              << " games saved, loaded in a fresh program and saved there at once: the file loaded";
    // Counted apart from failures, as games whose load returned a different game from the one
    // saved.
    std::cout << "\n  " << tally.proofLost << " games whose load gave back another game than the one saved";
    std::cout << "\n  " << tally.oddCountGames << " games pitched with a team file of odd counts; "
              << tally.pitchersBattedGames << " with pitchers batting; " << tally.pitchersOnBaseFromPLines
              << " times a pitcher carded from his \"P\" line reached base";
    std::cout << "\n  strategy dialogs rated from a \"P\" line, a line without a position or a line 33 to 49 of "
                 "such a file:";
    for (const auto& [dialog, n] : tally.ratedFromOddLines) std::cout << " " << dialog << " " << n << ";";
    std::cout << "\n  " << tally.refusals
              << " team files refused at their load for a value no number can hold, each by one box naming the file, "
                 "the line and the field, the game kept as it was";
    // The three per-line counts count swings and runners, not games, so they can exceed
    // tooSmallGames.
    std::cout << "\n  " << tally.tooSmallGames << " games pitched with a team file of values too small for a number: "
              << tally.battedTooSmall << " swings with the batter carded from a line holding one, "
              << tally.pitchedTooSmall << " with the pitcher so carded, " << tally.ranTooSmall
              << " runners on base with one on a line of theirs";
    std::cout << "\n";
    // std::map orders the classes by name. Each line gives how many games failed that way and the
    // seeds to replay them.
    for (const auto& [kind, seeds] : tally.failures) {
        std::cout << "  " << seeds.size() << " x " << kind << ", seeds";
        // Printing stops at 8 seeds per class so a widespread failure does not flood the output;
        // the count above still gives the full number.
        for (std::size_t i = 0; i < seeds.size() && i < 8; ++i) std::cout << " " << seeds[i];
        std::cout << "\n";
    }
}
