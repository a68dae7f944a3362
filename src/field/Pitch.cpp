#include <cmath>

#include "field/Field.h"
#include "field/FieldInternal.h"
#include "flow/Flow.h"

namespace qlb {
namespace {

// A pitch that has not reached the batted ball by then ends anyway (10 s).
constexpr int kPitchTickCap = 400;

// Whether the ball's centre has gone past the plate (the middle of the top
// edge of lbl_Catch) along the pitch's direction. With the catcher dragged
// above the mound the top-edge test below never holds; this one does.
bool pastThePlate(const Main& M) {
    double cx = double(M.Shape2.left()) + double(M.Shape2.width()) / 2;
    double cy = double(M.Shape2.top()) + double(M.Shape2.height()) / 2;
    double tx = double(M.lbl_Catch.left()) + double(M.lbl_Catch.width()) / 2;
    double ty = double(M.lbl_Catch.top());
    return (cx - tx) * M.PitchStepX + (cy - ty) * M.PitchStepY > 0;
}

}  // namespace

// Runs under SWING's error handler.
void Pitch_Aim(Game& g) {
    auto& M = g.Main();
    float dy = float(double(M.Shape2.height()) / 2 + double(M.Shape2.top()) - double(M.lbl_Catch.top()));
    float dx = float(double(M.Shape2.width()) / 2 + double(M.Shape2.left()) - double(M.lbl_Catch.left()) -
                     double(M.lbl_Catch.width()) / 2);
    float a = Atan2(g, dx, dy);
    M.PitchStepX = float(std::cos(double(a)) * -100);
    M.PitchStepY = float(std::sin(double(a)) * -100);
    M.PitchTicks = 0;
}

// For x < 0 the angle may lie a whole turn below the usual one; only its
// cosine and sine are used.
float Atan2(Game& g, float x, float y) {
    auto& M = g.Main();
    M.PI = 3.141592;
    if (x == 0) return float(y > 0 ? M.PI / 2 : -M.PI / 2);
    return float(-M.PI + std::atan(double(y) / double(x)) + (x > 0 ? M.PI : 0));
}

void Timer4_Timer(Game& g) {
    auto& M = g.Main();
    field::timerTick(g, M.Timer4, "[ErrQLB001F-182]", [&] {
        M.Shape2.setVisible(true);
        M.Shape4.setVisible(true);
        M.Shape2.setTop(M.Shape2.top() + M.PitchStepY);
        M.Shape2.setLeft(M.Shape2.left() + M.PitchStepX);
        M.Shape4.setTop(M.Shape4.top() + M.PitchStepY);
        M.Shape4.setLeft(M.Shape4.left() + M.PitchStepX);
        ++M.PitchTicks;
        if (!(M.Shape2.top() > M.Ob.top()) && !pastThePlate(M) && M.PitchTicks < kPitchTickCap) return;

        M.Timer4.setEnabled(false);
        M.Shape4.setVisible(false);
        M.Shape2.setVisible(false);
        M.Ob.setLeft(M.Shape2.left());
        M.Ob2.setLeft(M.Shape4.left());
        Pitch_Anchor(g);
        Start(g);
    });
}

}  // namespace qlb
