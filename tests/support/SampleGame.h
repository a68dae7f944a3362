#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TestGame.h"

namespace qlb {

class Main;
class ListBox;
class PlayerDataForm;

// A team file shipped with the game ("Brindlemoor.csv", "Quillembury.csv").
std::filesystem::path sampleTeamFile(const std::string& fileName);

// A pitcher list drags by itself: the press on entry `index`, then the drop
// on the mound.
void dragPitcherToMound(PlayerDataForm& P, ListBox& pitchers, int index);

// Starts the program and sets up a game of the two sample teams as a user
// does: both files through the load dialog, designated hitters, the first
// pitcher of each list on the mound, then the lineups handed over.
// `answerPrompts` is called just before the hand-over, to arm whatever
// answers the windows that follow.
void setUpSampleTeams(TestGame& t, const std::function<void()>& answerPrompts);

// The next `n` modal windows are recorded in `shown` (a message box by its
// text, any other window by its name) and closed as the user would.
void recordAndCloseModals(TestGame& t, int n, std::vector<std::string>& shown);

// A whole game with the two sample teams, headless and in virtual time,
// driven through the handlers a user triggers. Every modal window it shows
// is answered as a user would: a stretch prompt YES or NO at random (from
// its own generator, apart from the game's draws), a message box closed with
// its "X". Whatever a user would not expect to see (an error box, a window
// nobody answers) is reported through `surprise`.
class SampleGame {
public:
    explicit SampleGame(std::uint64_t seed);
    // With a random source of the test's own (planned draws); the stretch
    // answers come from `answersSeed`.
    SampleGame(std::unique_ptr<Rng> rng, std::uint64_t answersSeed);

    // "New Game" with Brindlemoor visiting Quillembury, pitchers not batting,
    // each side's first pitcher on the mound; closing the player data window
    // puts the home team on the field. True when "Next Up..." is ready.
    bool setUp();
    // One plate appearance: "Next Up..." (unless the batter of a play undone
    // is in the box again), "SWING", then virtual time until the play is
    // over (see playIsOver). False when "Next Up..." put no batter in the
    // box or the play did not end within `limitMs`.
    bool playPlateAppearance(Scheduler::Ms limitMs = 120'000);
    bool over() const;
    // Play over: the panel and "Next Up..." back (or, after a play undone,
    // "SWING" for the same batter), no pitch, ball or roll moving, no error
    // or stretch correction pending; after "GAME OVER" only the corrections
    // count.
    bool playIsOver() const;

    TestGame t;
    Game& g;
    Main& M;
    std::mt19937 answers;
    int plateAppearances = 0;
    int stretchOffers = 0;
    std::function<void(const std::string&)> surprise;

private:
    void keepAnsweringModals();
};

}  // namespace qlb
