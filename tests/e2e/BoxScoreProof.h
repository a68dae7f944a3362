#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/Runtime.h"

namespace qlb {

class Game;

// Official scoring proves a box score: every batter who came to the plate
// either scored, was left on base or was put out. The game keeps no
// plate-appearance column, so a side's plate appearances are read from its
// batting grid as the code charges them:
//
//   plate appearances = at-bats (AB) + walks (BB) + sacrifices
//
// The end-of-play hub charges an at-bat for every plate appearance it ends,
// except a walk (walk flag raised: counted in BB instead); a sacrifice is
// charged an at-bat that is taken back (SacBunt_RemoveAtBat, the only place
// an at-bat count goes down), so sacrifices are in no column: they are
// counted here, one for every at-bat taken back in a play that the ticker
// tells (a play undone puts the at-bat back itself).
//
// The running form, whenever no play is under way (a batter up, "Next
// Up..." waiting, "GAME OVER" settled), for each side:
//
//   plate appearances = runs + runners left on base in its finished halves
//                       + runners listed on base now + outs of the half
//                       under way + 3 for each finished half
//
// Outs are every out the counter showed while the side batted, whoever was
// put out: a runner caught stealing or picked off is put out too, and he
// was charged his plate appearance when he came to the plate. The batter
// at the plate is charged nothing until his plate appearance ends, so an
// out made on the bases before that adds an out and no plate appearance,
// and the proof still holds; a caught-stealing third out ends the half
// with the batter uncharged (he leads off the next one).
//
// While a play is under way the batter is charged at the hub, the base
// markers follow the ball and the outs are counted when each stage of the
// play makes them, so the side at bat may be one off for a moment, never
// more: one ahead while a booted ground ball rolls and waits (one out taken
// back while it rolls, the batter charged when it reaches the fielder and
// put on first 1.5 s later); one behind while a stretch correction waits
// ("He's OUT!" counted at once, the marker corrected 0.1 s later), while
// a ground ball's or a hit-and-run's runner is out and his marker not yet
// taken away, or while a stretch prompt, inside the hub, waits for its
// answer before the batter is charged.
//
// The third out: the game keeps no runners left on base, and the play that
// makes a third out does not keep its runner list (some of those plays
// count a fourth out on a runner, or drop a runner, once the half is over
// anyway). The half is proved as a scorer proves it: the runners left on
// base are those on base when the last play began, plus the batter when
// the play was his plate appearance, less the runs it scored and the outs
// it needed to make three. That play must charge one plate appearance at
// most, and leave between none and three runners; then the half's own
// figures hold: its plate appearances = its runs + those left on base + 3.
//
// Innings pitched: each pitcher's innings x 3 = the outs made while he stood
// on the mound (three a half at most), for every pitcher who has left it
// and, once "GAME OVER" has settled, for all.
//
// The ledger keeps what the game does not (sacrifices, runners left on base,
// outs per pitcher). A saved game carries none of it, so the ledger is kept
// with each save made and taken back when that save is loaded.
class BoxScoreProof : public FormObserver {
public:
    // Hooks the outs counter and the batting side's field (their change
    // events run first). The caller makes this the game's observer, or
    // forwards its changes here.
    explicit BoxScoreProof(Game& g);

    struct Ledger {
        // Where a side stood at the last moment no play was under way.
        struct Settled {
            int team = -1, plateAppearances = 0, runs = 0, onBase = 0, outs = 0;
        };
        // A half its third out closed, proved once the play has settled.
        struct Half {
            int team;
            std::string name;
            int startPlateAppearances, startRuns;
            Settled before;
        };
        int sacrifices[2] = {0, 0};
        // At-bats taken back in the play under way, sacrifices once it is told.
        int takenBack[2] = {0, 0};
        std::size_t tickerAtSettled = 0;
        int leftOnBase[2] = {0, 0};
        int finishedHalves[2] = {0, 0};
        int halfStartPlateAppearances[2] = {0, 0}, halfStartRuns[2] = {0, 0};
        std::map<std::string, int> pitcherOuts[2];  // by fielding side (0 visitors, 1 home)
        int outsInHalf = 0;                         // up to 3
        bool newHalf = false;                       // sides changed, outs not yet back to 0
        int atBats[2] = {0, 0};                     // the grids' at-bat sums as last seen
        Settled settled;
        std::optional<Half> closing;
    };

    // What is wrong now, or nothing.
    std::optional<std::string> check();

    // The ledger of a saved game: kept with the file when the save was
    // made, taken back when it is loaded. While a load runs nothing counts.
    void saved(const std::string& file);
    void loading(bool on);
    // After a load: true when the game is the one saved in `file` (its
    // fingerprint matches; its ledger is taken back) or the load changed
    // nothing. Otherwise the proof stops until a new game starts.
    bool loaded(const std::string& file);

    const Ledger& ledger() const { return ledger_; }
    // A ledger kept beside a save, for the game loaded from it.
    void setLedger(const Ledger& l);

    // The team's plate appearances as the box score charges them (0 visitors).
    int plateAppearances(int team);
    int runs(int team);

    void formChanged(Form&) override {}
    void controlChanged(Control& c) override;
    // A play taken back whole takes the game back to the last moment no
    // play was under way, and the ledger with it.
    void formRestored(Form&) override;

private:
    std::optional<std::string> closeHalf();
    void outsChanged();
    void sideChanged();
    void resetIfNewGame();
    std::string fingerprint();
    int atBatSum(int team);

    Game& g;
    Ledger ledger_;
    Ledger ledgerAtSettled_;
    bool loading_ = false, lost_ = false;
    std::string beforeLoad_;
    std::map<std::string, std::pair<std::string, Ledger>> saves_;
};

}  // namespace qlb
