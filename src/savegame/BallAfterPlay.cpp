// The ball's shadow and the ground-ball timer after the last play, which a
// saved game holds only as the play itself: "Next Up..." places the next
// ball by the shadow's height, and the next ground ball's first tick comes
// at the pace the last roll set.
#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "field/Field.h"
#include "savegame/SavedGameInternal.h"

namespace qlb {
namespace {

// "Next Up..." sizes the ball and its shadow so; "SWING" then to the ball's
// size on the screen.
constexpr float kBallAtNextUp = 125;

// Whether "SWING" has sized the ball since "Next Up...": a card decided the
// at-bat. "Next Up..." puts both marks out; an intentional walk, a batter
// still up and a play undone to its "SWING" have none lit.
bool swungSinceNextUp(const Main& M) {
    return M.lbl_BatterStats.backColor() == colours::CardMarkBlue ||
           M.lbl_PitcherStats.backColor() == colours::CardMarkBlue;
}

}  // namespace

void BallAfterLastPlay(Game& g) {
    auto& M = g.Main();
    BallSize shadow{kBallAtNextUp, kBallAtNextUp};
    if (swungSinceNextUp(M)) {
        const ScreenInfo screen = g.platform().screen();
        shadow = {kBallPixels * screen.twipsPerPixelX, kBallPixels * screen.twipsPerPixelY};
        // A ball in the air shrank it as it flew; one on the ground did not.
        if (const auto flown = ShadowAfterFlight(g, shadow)) shadow = *flown;
    }
    M.Ob2.setWidth(shadow.width);
    M.Ob2.setHeight(shadow.height);
    // The last ground ball of the game is the one the ground-ball text
    // tells: nothing else writes it.
    if (const int pace = RollInterval(GroundBallFielder(M.lbl_Groundout_Loc.caption()))) M.Timer2.setInterval(pace);
}

}  // namespace qlb
