#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BoxScoreProof.h"
#include "HeldTeamFiles.h"
#include "LayoutFile.h"
#include "PlayFaults.h"
#include "TestGame.h"
#include "WholeState.h"

namespace qlb {

// The first few lines of a list of differences, for a report line.
std::string firstLines(const std::string& differences);
// Writes the random user's own ballparks into a program's ballparks
// folder: a layout he made of the default one and a photograph.
void writeOwnParks(const std::filesystem::path& ballparks);

class Control;
class Form;
class Timer;
class ListBox;
class Main;

// A seeded user who, at every step, does at random what a user can do right
// now: clicks and double-clicks on whatever is visible and enabled in a
// window he can reach, presses on list entries and drags them onto the
// position labels, picks entries of the option selector with GO, the menus
// (Save Game and Load Game among them), Enter, Escape, Ctrl+F12, the window
// system's close, and the answers to the boxes shown; with random virtual
// time between his steps, so that they land during pitches, flights, rolls
// and error waits. Often he does what a sensible user does next, so that a
// game gets played to "GAME OVER".
//
// While a play is under way he also presses Ctrl+F12 while a chosen part
// of it runs (pitch, flight, roll, ground single, error wait, stretch
// correction) or as he answers a stretch prompt, or a run-time error breaks
// a tick of that part and its "Program Error" box ends it (PlayFaults).
// From the ninth inning on he also breaks plays once "GAME OVER" shows: the
// tick that ends the game and what lands after it. After every play its own
// error box undid, the whole game (WholeState) must be as it was when he
// clicked "SWING", but for what he changed meanwhile.
//
// After each of his steps outside a modal window (inside one, the handler
// that opened it has not finished) the game is checked: the invariants of
// GameInvariants, the box score's proof (BoxScoreProof), nothing changed
// after "GAME OVER", and now and then, and at the end of the game, that a
// sensible user can still get the game going (or, after "GAME OVER", open
// the statistics and discard the game).
class RandomUser {
public:
    RandomUser(std::uint64_t seed, bool traceAll);
    ~RandomUser();

    // Plays one game from start-up until it has been discarded after
    // "GAME OVER". False on a failure, described in `failure`.
    bool playGame();

    std::uint64_t seed;
    // What broke (one line, the name of the failure class first) and the
    // report: seed, situation and the last actions.
    std::string failureClass, failure;
    int steps = 0;
    int pitches = 0;  // "SWING" clicks that started one
    // Plays cut short, by how and what was under way ("Ctrl+F12 during the
    // flight", "error box in the roll").
    std::map<std::string, int> cuts;
    // A load gave back a game other than the one saved: the proof's ledger
    // could not follow it.
    bool proofLost = false;
    // Plays undone by their own error box and found as at "SWING".
    int undosChecked = 0;
    // Plays the ticker had not told, undone by Ctrl+F12 and found as at
    // "SWING" less the key's own changes; of them, by a tap the poller read
    // once.
    int keyUndosChecked = 0, tappedKeyUndos = 0;
    // Undone by a key held on over later polls, found as at "SWING" again
    // as it came up.
    int heldOnAfterUndo = 0;
    // Polls that read the key with no play under way, found to have done
    // only the key's own steps.
    int idleKeyPolls = 0;
    // Games discarded, by the moment each discard met ("during the flight",
    // "after GAME OVER").
    std::map<std::string, int> discards;
    // Games saved, loaded in a fresh program and found whole the game
    // saved, then played on to the same end as the saving program; of them,
    // those saved with the bunt dialog open.
    int loadsCompared = 0, loadsWithBuntOpen = 0;
    // Of those, saved with the sticking ball on and the ball showing, with
    // the field tools shown, and with the straightedge whitened by a deep fly.
    int loadsWithBallSticking = 0, loadsWithBallShown = 0, loadsWithFieldTools = 0, loadsWithStraightedgeWhite = 0;
    // Of those, saved with a straightedge a refused "Next Up..." turned
    // magenta after a deep fly, which loads white, and with a batter Ctrl+F12
    // passed over, his play's button yellow, which loads at rest.
    int loadsWithStraightedgeTakenBack = 0, loadsWithPassedOverPlay = 0;
    // Games saved, loaded in a fresh program and saved there at once, each
    // the file it was loaded from.
    int savesSavedAgain = 0;
    // A team file with odd counts (HeldTeamFiles.h) was in play at a
    // "SWING"; "Will pitchers be batting?" was answered YES.
    bool playedOddCounts = false, pitchersBatted = false;
    // A pitcher carded from his "P" line reached base.
    int pitchersOnBaseFromPLines = 0;
    // Strategy dialogs opened on a rate read from a line of such a file
    // that is a "P" line, a line without a position or a line 33 to 49,
    // by dialog.
    std::map<std::string, int> ratedFromOddLines;
    // Team files refused at their load for a value no number can hold, each
    // by one box naming the file, the line and the field, the game as it was.
    int refusals = 0;
    // A team file with values too small for a number (HeldTeamFiles.h) was
    // in play at a "SWING"; "SWING"s whose batter's card or pitcher's card
    // came from a line holding such a value, and runners on base at a
    // "SWING" with such a value on a line of their name.
    bool playedTooSmall = false;
    int battedTooSmall = 0, pitchedTooSmall = 0, ranTooSmall = 0;
    // Parks he chose in the layout and photo dialogs, and layouts he saved
    // of the park on his screen, by which and the moment of the game ("his
    // layout before a game is set up"); games
    // saved, loaded and compared park and all, saved in a layout of his
    // own, in a layout he keeps in another folder and in a photograph.
    std::map<std::string, int> parksChosen;
    int loadsWithOwnLayout = 0, loadsWithLayoutElsewhere = 0, loadsWithPhoto = 0;
    // Games whose park's way passes two folders that read alike: loaded in
    // the park on the screen with a box naming both.
    int loadsPastTwinFolders = 0;
    // Games saved with a team named in accented letters, loaded and compared.
    int loadsWithAccentedTeam = 0;
    // Games saved in a layout with the markers of a game loaded over it
    // whose own park could not be laid out: loaded with the layout's.
    int loadsWithMarkersLaidOutAnew = 0;
    // Layouts saved with the photograph on the screen changed on disk, by
    // how it was changed.
    std::map<std::string, int> photoChanges;

private:
    struct Choice {
        std::string what;
        std::function<void()> act;
        double weight = 1;
    };
    struct Failure {
        std::string kind, detail;
    };

    // --- Steps -----------------------------------------------------------
    void step();
    Choice pick();
    Choice randomChoice();
    void pause();
    void runModal(Form& form);
    [[noreturn]] void fail(const std::string& kind, const std::string& detail);
    void note(const std::string& what);
    void noteWindows();
    std::string situation();
    std::string lineups();
    std::string teams();

    // --- What a user can do now (RandomUserChoices.cpp) ------------------
    std::vector<Form*> reachableWindows();
    std::vector<Choice> choices();
    void addControlChoices(Control& c, std::vector<Choice>& out);
    void addMenuChoices(std::vector<Choice>& out);
    void dropSomewhere(ListBox& source, const std::string& text);
    Choice clickOn(Control& c, double weight = 1);
    Choice ctrlF12();
    // Ctrl+F12 down for `ms`, whatever he does meanwhile in a box that
    // comes up: the poller reads it on every tick until then.
    void holdCtrlF12(Scheduler::Ms ms);
    bool ctrlF12Down();
    // Ctrl+F12 once the timer runs, at a random moment of its interval.
    Choice ctrlF12During(Timer& timer, const std::string& what);
    // The timer's next ticks break with a run-time error.
    Choice errorBoxIn(Timer& timer, const std::string& what);
    double cutWeight(const Timer& timer);
    Choice waitFor(std::int64_t ms);
    // From the ninth inning on: the play's ticks break once "GAME OVER"
    // shows.
    Choice errorBoxOnceOver();
    // "SWING" with a play's dialog open, its "GO for it" during the pitch,
    // and an error box forced into the pitch.
    void addGoTooLate(std::vector<Choice>& out);
    std::optional<std::filesystem::path> answerFileDialog(const FileDialogRequest& r, bool save);
    std::string describe(const Control& c);

    // --- The sensible user (RandomUserSensible.cpp) -----------------------
    Choice sensibleChoice();
    std::optional<Choice> sensibleInModal(Form& form);
    std::optional<Choice> sensibleInEditor();
    Choice goWith(const std::string& option);
    bool playRunning();
    // Runs the sensible user alone until the game moves on: a plate
    // appearance played to its end, "GAME OVER", or after "GAME OVER" the
    // statistics seen and the game discarded.
    void checkNoTrap(const char* when);
    [[noreturn]] void trapped(const std::string& how);

    // --- Discard Game at any moment (RandomUserDiscard.cpp) ---------------
    // Every YES of the discard dialog, whoever clicks it, is followed by
    // a comparison of the whole game with a fresh program's.
    void watchDiscards();
    std::string momentOfTheGame();
    void compareWithAFreshProgram(const std::string& when, Scheduler::Ms ms);
    void recheckAfterDiscard();
    void discardGame(Scheduler::Ms wait);
    void addDiscardChoices(std::vector<Choice>& out);
    void addDiscardFromInsideABox(std::vector<Choice>& out);
    bool discardOffered();
    // Discards left for this game mid-game, and before a game is set up,
    // where a discard costs the game little.
    int discardsLeft = 0, setUpDiscardsLeft = 0;
    bool promptAnsweredInDiscard = false;
    // The comparison again once time has passed after a discard, unless the
    // user acted first.
    struct Recheck {
        int step = -1;
        Scheduler::Ms at = 0;
        std::string when;
        bool fromInsideABox = false;
    };
    Recheck freshCheckAfter;

    // --- His ballparks (RandomUserParks.cpp) ------------------------------
    // The park on the screen, as he chose it: a file by its name, a layout
    // or a photograph of the ballparks folder, or a layout he keeps in
    // another folder. Every game he saves names it, whatever set-ups and
    // discards came since.
    struct Park {
        std::string file;
        bool layout;
        // The markers are not where the layout has them: kept from a game
        // loaded over it whose park the load could not lay out. A load of a
        // game saved so lays them out where the layout has them.
        bool markersOffLayout = false;
        // A layout kept outside the ballparks folder, which no load lays
        // out, even where the folder holds a layout of its name.
        bool elsewhere = false;
        // The ballpark line a game saved in it holds (the name on the
        // screen), and, as a load meets it, the two folders on its way whose
        // names read alike ("A" and "B" as the box names them): no load
        // guesses between them.
        std::string line = {};
        std::string twinsMet = {};
        // Whether a game saved in it loads in it.
        bool laidOut() const { return layout && !elsewhere && twinsMet.empty(); }
    };
    Park parkShown{"DEFAULT.bpk", true};
    // The games he saved, by file: the park each names.
    std::map<std::filesystem::path, Park> savedParks;
    std::map<std::string, LayoutFile> layouts;  // read once a game
    void addParkChoices(std::vector<Choice>& out);
    std::filesystem::path chooseParkFile(bool layout);
    std::filesystem::path saveLayoutFile();
    std::vector<std::filesystem::path> ownFolders();
    // Folders named as others beside them read (UTF-8 beside Windows-1252):
    // another installation's beside his program's folder, in some games from
    // the start, and ones an old archive unpacks among his own folders at a
    // moment of the game. Each pair by its bytes, the UTF-8 one first.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> twins;
    void unpackOldArchive();
    // The park a game saved in `saved` names, as a load now meets it.
    Park parkAtLoad(const std::filesystem::path& saved);
    void layoutSaved(const std::filesystem::path& file);
    // The photograph on his screen, changed on disk before a layout save
    // (replaced by another picture, removed, replaced by a named pipe): its
    // file as it was, put back once the save is over.
    struct PhotoChanged {
        std::filesystem::path file;
        std::string bytes;
    };
    std::optional<PhotoChanged> photoChanged;
    void changePhotoOnDisk();
    // The picture the park showed at his last layout save, as a layout
    // holds it.
    std::optional<std::string> pictureAtLayoutSave;
    // Whether the park his game names is the park on his screen; `after`
    // says when, for the failure.
    void checkParkNamed(const std::string& after);
    void checkLoadedPark(TestGame& loaded, const std::string& name, const Park& park, const WholeState& saving,
                         const WholeState& loadedState, const std::string& nameBefore,
                         const std::string& pictureBefore);

    // --- Checks after a step ----------------------------------------------
    void checkGame();

    // --- Team files with odd counts (RandomUserOddCounts.cpp) --------------
    bool pitchersBatFromPLines();
    void watchOddCounts();
    void rateDialogShown(const Form& form);
    std::set<std::string> pitchersOnBase;

    // --- Team files with values beyond a number (RandomUserExtremeValues.cpp)
    // A team file picked in a file dialog that its load must refuse: the
    // box it must show, and the game as it was before.
    struct Refusal {
        const HeldTeamFile* held;
        WholeState before;
        bool shown = false;
    };
    std::optional<Refusal> refusal;
    void expectRefusal(const HeldTeamFile& held);
    bool refusalShown(const FakePlatform::Shown& box);
    void checkRefused();
    bool tooSmallInPlay();
    void tooSmallAtSwing();

    // --- A play undone is the game at "SWING" (RandomUserUndo.cpp) --------
    // What he changes while a play is kept: windows and controls by their
    // keys in WholeState, changes made while no timer ticks and outside
    // the "SWING" click.
    struct HisChanges : FormObserver {
        explicit HisChanges(RandomUser& u) : user(u) {}
        RandomUser& user;
        std::set<std::string> windows, controls;
        // While a key that undid a play is held on: what the game's other
        // timers change meanwhile (the "PLAY BALL!" banner going out), not
        // the key's polls.
        std::set<std::string> timersWindows, timersControls;
        bool on() const;
        bool timersOn() const;
        void formChanged(Form& f) override;
        void controlChanged(Control& c) override;
    };
    void watchUndos();
    void checkUndo();
    void compareWithSwing();
    bool compareKeyUndoWithSwing(const char* failure);
    bool noPlayUnderWay();
    void checkKeysOwnStepsOnly(const WholeState& before);
    void differsFromSwing(const WholeState& then, const WholeState& now, const char* failure);
    bool late();
    std::optional<WholeState> atSwing;
    int onceOverCounted = 0;
    bool swinging = false, undoToCheck = false;
    // The step in which a held key undid a play, until it comes up.
    std::optional<int> heldOnSince;
    bool polling = false;
    int idleKeyRun = 0;  // polls in a row that read the key with no play under way
    int keyPollsSinceDiscard = 0;
    HisChanges his{*this};

    TestGame t;
    Game& g;
    Main& M;
    std::mt19937_64 rng;
    bool traceAll;
    // Every action of this game, and where the window holding the user in a
    // trap came up: the editor's last showing, the outermost open modal
    // window, the start of the sensible user's try.
    std::vector<std::string> history;
    std::size_t editorShownAt = 0, recoveryAt = 0;
    std::vector<std::size_t> modalShownAt;
    std::size_t trapAt = 0;
    bool editorWasShown = false;
    std::vector<Form*> shownWindows;
    std::vector<Form*> modals;
    bool sensibleOnly = false;
    bool sensibleNow = false;  // the step under way is the sensible user's
    // The sticking ball and the field tools as he likes them in this game:
    // between batters he now and then opens the options window to set them
    // so, so that many of his saves hold them on.
    bool wantsBallSticking = false, wantsFieldTools = false;
    bool fieldOptionsAsWanted();
    // The sticking ball as the last play found it while it ran: the play
    // shows or hides its ball by it as it ends, and a save holds only the
    // option as it is when saved.
    int stickingInTheLastPlay = 0;
    // Layouts chosen in the layout dialog, and how many there were as the
    // last play ran: one read since lays the poles out anew, which the
    // straightedge a deep fly whitened was weighed against.
    int layoutsChosen = 0, layoutsChosenInTheLastPlay = 0;
    void noteStickingBall();
    int waitsInARow = 0;
    std::size_t tickerAtSwing = 0;  // the ticker's length before the last pitch
    std::size_t messagesSeen = 0;
    std::optional<std::string> frozen;  // the final state at "GAME OVER"
    bool statsSeenAfterGameOver = false;
    bool discardedAfterGameOver = false;
    std::filesystem::path saves;
    // A game save or load, or a layout save, answered in a file dialog,
    // seen to when the outermost step has ended.
    std::optional<std::filesystem::path> pendingSave, pendingLoad, pendingLayoutSave;
    int depth = 0;
    void afterSaveOrLoad();
    // Every game saved, loaded in a fresh program (RandomUserLoad.cpp).
    void compareLoadedGame(const std::filesystem::path& saved);
    void saveAgainAtOnce(const std::filesystem::path& saved);
    // `notesDiffer`: the editors' notes of the list last pressed differed
    // as the game was loaded.
    void playBothOn(TestGame& loaded, const std::string& name, bool notesDiffer);
    // The last play cut short: how, and at which step.
    void cutShort(const std::string& how);
    std::string lastCut;
    int lastCutStep = -1;
    unsigned errorsInjected = 0;  // "Program Error" boxes of PlayFaults seen

    ObserverFanOut observers;
    BoxScoreProof proof{g};
    PlayFaults faults{g};

    double chance() { return std::uniform_real_distribution<double>(0, 1)(rng); }
    int below(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }
};

}  // namespace qlb
