#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/Colour.h"
#include "forms/RuntimeError.h"
#include "forms/TextFile.h"

namespace qlb {

class Game;
class Label;
class Main;

// --- Launch values (each ends by launching the flight) --------------------
void Coordinates_Single(Game& g);
void Coordinates_Double(Game& g);
void Coordinates_Triple(Game& g);
void Coordinates_Groundout(Game& g);  // values only, no launch
void Coordinates_Homer(Game& g);
void Coordinates_Flyout(Game& g);
// The launch elevations, as text, a hit to the zone in lbl_Hit_Loc may have
// flown at: a single's, a double's and a triple's from the wall there, and
// a home run's (which draws its own). A hit clears its elevation once
// launched.
std::vector<std::string> HitElevations(Game& g);

// --- Flight -----------------------------------------------------------------
void cmd_Launch_Click(Game& g);
void MotionStart(Game& g);
void Toggle_Flight_Timer(Game& g);
void Timer1_Timer(Game& g);
void VerMotion(Game& g);
void MotionEnd(Game& g);
// "SWING" sizes the ball and its shadow to this many pixels of the screen.
inline constexpr float kBallPixels = 7;
// The ball (Ob) and its shadow (Ob2) are sized together.
struct BallSize {
    float width, height;
};
// The ball and its shadow as the flight of the last play left them, which
// shrank them tick by tick from their size at "SWING", and whether it ended
// at the foot of the left pole's marker (which whitens the straightedge):
// found by flying the launch values again until the ball stands where the
// flight left it. A hit, which clears its elevation once launched, is flown
// at the elevations the field gives it now; with `anyWholeDegree`, at every
// whole degree, for a field laid out otherwise since it flew. Nothing when
// the ball stands where no tick of such a flight puts it (it did not fly).
struct FlightEnd {
    BallSize ball, shadow;
    bool straightedgeWhitened;
};
std::optional<FlightEnd> LastFlightEnd(Game& g, BallSize atSwing, bool anyWholeDegree);
// Stops every field animation (flight, pitch, ground ball, ground single)
// and zeroes the flight clock: the new-game reset, loading a game and
// "Next Up..." call it so a leftover timer cannot run into the next play.
void StopFieldAnimations(Game& g);

// --- Pitch ------------------------------------------------------------------
void Pitch_Aim(Game& g);
float Atan2(Game& g, float x, float y);
void Timer4_Timer(Game& g);
// Puts the pitched ball and its shadow on the mound (lbl_Pitch).
void Pitch_Anchor(Game& g);

// --- Ground ball and ground single ------------------------------------------
void Timer2_Timer(Game& g);
// The interval a roll to the fielder (1..6) sets on Timer2 as it ticks;
// 0 for any other code, which sets none.
int RollInterval(double fielder);
// The ball after `ticks` ticks of a roll (a ground ball or a ground
// single), each of which moves it 70 twips up the field and shrinks it.
inline constexpr float kRollStep = 70;
BallSize RolledBall(BallSize atStart, int ticks);
void Tally_Out(Game& g);
void single_GroundLocation(Game& g);
void Timer6_Timer(Game& g);

// --- Ballpark picture and layout files --------------------------------------
// The most bytes of picture a layout file holds: the largest file read
// (kMaxFileBytes) less the room its sixty marker lines behind the picture
// take (at most fifteen characters and CR LF each) and the four bytes of
// the picture's length. Every picture the program shows is one a layout
// holds, its picture in the BMP file the layout writer makes of it.
inline constexpr std::uintmax_t kLayoutPictureBytes = kMaxFileBytes - (60 * 17 + 4);
// Start-up: the park shows the default photograph, the ballparks folder's
// DEFAULT.jpg, as it is read now, from a file of the program's own, as a
// photograph chosen later is shown; a layout saved holds that picture
// whatever becomes of the photograph's file. A photograph that cannot be
// taken leaves the park without a picture; a temporary folder that cannot
// take the copy throws the run folder's RuntimeError 75, which names it.
void ShowStartUpPark(Game& g);
void NewPark(Game& g);
void ExistingLayout(Game& g);

// A ballpark layout file read whole and checked: its picture, taken out into
// a file of its own, and its sixty marker positions in file order. Reading
// one changes nothing on the field; the picture file goes again with the
// object unless the layout is shown.
class BallparkLayout {
public:
    BallparkLayout(std::filesystem::path picture, const std::array<float, 60>& markers);
    BallparkLayout(BallparkLayout&& other) noexcept;
    BallparkLayout& operator=(BallparkLayout&&) = delete;
    ~BallparkLayout();

    const std::filesystem::path& picture() const { return picture_; }
    const std::array<float, 60>& markers() const { return markers_; }
    // Hands the picture file to the ballpark image, which deletes it later.
    std::filesystem::path release();

private:
    std::filesystem::path picture_;
    std::array<float, 60> markers_;
};

// The field's markers (the labels a drag moves: fielders, runners, batter,
// walls, poles) stand, when read from a layout or a saved game, within this
// many twips of the window's corner, either way. A drag onto a second
// screen writes some 31,600. A roll runs from the catcher to a fielder at
// a fixed pace, so the bound bounds a play: from one end to the other in
// well under a minute, where a million twips took six.
inline constexpr double kFarthestTwips = 50'000;
// A drag stops this far out: inside kFarthestTwips by more than a label's
// width, so that the batter, whom "Next Up..." places beside the catcher,
// stays within it too, and every layout and game the program writes reads
// back.
inline constexpr double kFarthestDragTwips = kFarthestTwips - 2'000;
// The ball shapes of a saved game are placed by the play, not by a drag: a
// pitch or a flight may carry them beyond the markers, and the pitch and
// "Next Up..." put them back beside the markers. They lie within this many
// twips, near enough that a ball moved by the smallest step of a flight or
// a roll still moves.
inline constexpr double kFarthestBallTwips = 1'000'000;
// How the readers name the balls' positions in their messages.
inline constexpr const char* kBallPositionExpected = "a position in twips, from -1000000 to 1000000,";
// A position read back from its text: a number (else RuntimeError 13)
// within `farthest` (else RuntimeError 380).
float PositionFromText(const std::string& text, double farthest = kFarthestTwips);

// Where a marker read from a layout or a saved game may stand, in twips.
struct PositionRange {
    double least, most;
    // How the readers name it in their messages: "a position in twips, from
    // -50000 to 50000,".
    std::string expected() const;
};
// A marker's Left or Top (`top`) is read within kFarthestTwips either way,
// but for the catcher's, which is read nearer on the low side: "Next
// Up..." puts the batter a batter label's width to his left and a catcher
// label's height above him, and the batter's place must read back too.
PositionRange MarkerRange(const Main& M, const Label& marker, bool top);
// A position read back from its text: a number (else RuntimeError 13)
// within the range (else RuntimeError 380).
float PositionFromText(const std::string& text, PositionRange range);

// Where the park a saved game names lies: the file's name, and whether it
// is looked for in this program's ballparks folder. A full path of this
// system to a file that is there names this program's layout when it is
// the very file of its name's letters in the ballparks folder (a link or
// another spelling of the path leading to it too, in whatever bytes either
// name is written) or names two files there that read alike, and
// otherwise a layout kept elsewhere, whatever its folder is called. Its
// folders and its file are found by their names' letters, as the game
// writes names (a folder or file named in Windows-1252 bytes too);
// a way that passes two folders whose names read alike is not guessed
// between (LayoutsReadAlike). A name that leads to no file
// here points into a ballparks folder when it is a bare name, or its last
// folder is called ballparks in any letter case (this program's folder
// moved since, another installation's, parted by '/' or, as another system
// writes it, by '\'), and elsewhere otherwise.
struct SavedGamePark {
    std::string file;
    bool inBallparksFolder;
    // The name can be a file's in a folder: not empty, "." or "..", no NUL.
    bool namesAFile() const;
};
SavedGamePark SavedGameParkFile(Game& g, const std::string& named);
// Two layouts of the ballparks folder whose names read as the one a saved
// game names, or two folders on the way to it whose names read alike
// (RuntimeError 53 naming both): the load does not guess. SavedGameParkFile
// throws it for folders, ReadSavedGameLayout for layouts.
struct LayoutsReadAlike : RuntimeError {
    explicit LayoutsReadAlike(const RuntimeError& e) : RuntimeError(e) {}
};
// The layout a saved game names (as SavedGameParkFile finds it), looked for
// by its file name alone in this program's ballparks folder, read and
// checked; throws a RuntimeError naming the file and the fault. A layout
// kept elsewhere is never read: it is not found.
BallparkLayout ReadSavedGameLayout(Game& g, const SavedGamePark& park);
// Shows a checked layout: its picture in the ballpark image, its positions
// on the walls, fielders, runners, batter and poles.
void SavedGameLayout(Game& g, BallparkLayout layout);
void mnu_SaveLayout_Click(Game& g);

// The field as the user lays it out, which no game changes: the ballpark's
// name, the places of the sixty markers and the field options' look of
// them (the picture is no control's state). The new-game reset lays it out
// again as it stands, so that the park outlives the game thrown away.
struct LaidOutField {
    struct Marker {
        float left, top;
        int backStyle;
        Colour foreColor;
        bool visible;
    };
    std::string park;
    std::vector<Marker> markers;
};
LaidOutField FieldAsLaidOut(Game& g);
void LayOutField(Game& g, const LaidOutField& field);

// Assigns the field's event slots (timers, marker drags, double-clicks).
void wireField(Game& g);

}  // namespace qlb
