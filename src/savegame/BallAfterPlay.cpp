// The ball, its shadow, the straightedge and the ground-ball timer after
// the last play, which a saved game holds only as the play itself: "Next
// Up..." places the next ball by the shadow's height, the sticking ball
// shows where and how large the last play left it, a deep fly that ended at
// the left pole's foot whitens the straightedge until "Next Up...", and the
// next ground ball's first tick comes at the pace the last roll set.
#include <cmath>

#include "core/Game.h"
#include "core/Main.h"
#include "core/OptionsForm.h"
#include "engine/Engine.h"
#include "field/Field.h"
#include "forms/NumberText.h"
#include "savegame/SavedGameInternal.h"

namespace qlb {
namespace {

// "Next Up..." sizes the ball and its shadow so, its shadow this far below
// it; "SWING" then to the ball's size on the screen.
constexpr float kBallAtNextUp = 125;
constexpr float kShadowBelowBall = 20;

// Whether "SWING" has sized the ball since "Next Up...": a card decided the
// at-bat. "Next Up..." puts both marks out; an intentional walk, a batter
// still up and a play undone to its "SWING" have none lit.
bool swungSinceNextUp(const Main& M) {
    return M.lbl_BatterStats.backColor() == colours::CardMarkBlue ||
           M.lbl_PitcherStats.backColor() == colours::CardMarkBlue;
}

// The ticks of a roll since "SWING": a roll moves the ball alone, up the
// field, from where "Next Up..." put it above its shadow. Nothing when the
// two do not stand so (the ball flew).
std::optional<int> rollTicks(const Main& M) {
    const double up = double(M.Ob2.top()) - kShadowBelowBall - double(M.Ob.top());
    const double ticks = std::round(up / kRollStep);
    if (ticks < 0 || std::fabs(up - ticks * kRollStep) >= 1) return std::nullopt;
    return int(ticks);
}

}  // namespace

// A ground ball rolls to its fielder, a single on the ground to left, centre
// or right field. The file tells every other ball put in play from a roll:
// a fly ball or a pop-up by its kind, a hit by the zone it flew to (centre
// field is a ground single's alone), and a hit to left or right field by
// its ball still straight above its shadow: a roll to either line moves the
// ball alone, a flight that is not deep moves the two sideways alike. A deep
// flight steps the shadow aside on its own, but none is asked here: a deep
// fly-out is told by its kind (1 or 2), and a deep home run, the only hit
// that flies deep, is found by the first replay of the flight, before a
// roll is sought, as its elevation of 52 is among those that replay tries
// whatever the park.
bool LastBallMayHaveRolled(const Main& M) {
    const double kind = Val(M.tb_GoFo.text());
    if (kind != 0) return kind >= 3 && kind <= 5;
    const std::string& zone = M.lbl_Hit_Loc.caption();
    if (zone == "LF" || zone == "RF") return M.Ob.left() != M.Ob2.left();
    return zone.empty() || zone == "CF";
}

void BallAfterLastPlay(Game& g) {
    auto& M = g.Main();
    BallSize ball{kBallAtNextUp, kBallAtNextUp}, shadow = ball;
    bool whitened = false, inPlay = false;
    if (swungSinceNextUp(M)) {
        const ScreenInfo screen = g.platform().screen();
        const BallSize atSwing{kBallPixels * screen.twipsPerPixelX, kBallPixels * screen.twipsPerPixelY};
        ball = shadow = atSwing;
        // A ball in the air shrank with its shadow as it flew; one on the
        // ground shrank alone as it rolled; one never hit kept its size. A
        // hit flown before the field was laid out as it is now is sought
        // last: any roll would match one of its many elevations too.
        std::optional<FlightEnd> flown = LastFlightEnd(g, atSwing, false);
        std::optional<int> rolled;
        if (!flown && LastBallMayHaveRolled(M)) rolled = rollTicks(M);
        if (!flown && !rolled) flown = LastFlightEnd(g, atSwing, true);
        if (flown) {
            ball = flown->ball;
            shadow = flown->shadow;
            whitened = flown->straightedgeWhitened;
        } else if (rolled) {
            ball = RolledBall(atSwing, *rolled);
        }
        // A ground ball cut short before its first tick finishes where it
        // was hit.
        const double kind = Val(M.tb_GoFo.text());
        inPlay = flown || (rolled && *rolled > 0) || (kind >= 3 && kind <= 5);
    }
    for (Shape* s : {&M.Ob, &M.Ob2}) {
        const BallSize& size = s == &M.Ob ? ball : shadow;
        s->setWidth(size.width);
        s->setHeight(size.height);
    }
    // A ball put in play stays shown where it stopped when the ball sticks;
    // "Next Up..." hides it.
    M.Ob.setVisible(inPlay && g.OptionsForm().Check3.value() == 1);
    M.lbl_NormalField.setBackColor(whitened ? colours::White : colours::Magenta);
    // The last ground ball of the game is the one the ground-ball text
    // tells: nothing else writes it.
    if (const int pace = RollInterval(GroundBallFielder(M.lbl_Groundout_Loc.caption()))) M.Timer2.setInterval(pace);
}

}  // namespace qlb
