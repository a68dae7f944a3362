#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "field/Field.h"
#include "field/FieldInternal.h"
#include "forms/NumberText.h"
#include "ui/TestBench.h"

namespace qlb {
namespace {
using namespace field;

// The model's clock step per tick, whatever the timer's interval.
constexpr double kTick = 2.0 / 100;
// A flight that no kind claims ends this long after its flight time.
constexpr double kUnclaimedMargin = 1.0;
// "SWING" launches at 18, the fastest speed any play writes; no flight
// lasts longer than one launched so straight up.
constexpr double kLongestFlightTime = 2 * 18.0 / 10;

// Rounds to 3 decimals, halves to the even neighbour.
double round3(double x) { return std::nearbyint(x * 1000) / 1000; }

void shrink(Shape& s, double by) {
    s.setWidth(float(double(s.width()) - by));
    s.setHeight(float(double(s.height()) - by));
}

// The sideways step of a deep flight; a divisor of 0 (a speed of 0, or of 1
// in the second deep home run) moves nothing instead of failing each tick.
void stepSideways(Game& g, bool plus) {
    auto& M = g.Main();
    double speed = strictNumber(M.stv.text());
    if (speed == 0) return;
    double divisor = plus ? 52 + 52 / speed : 52 - 52 / speed;
    if (divisor == 0) return;
    M.Ob2.setLeft(float(double(M.Ob2.left()) + Val(M.tb_L_R.text()) / divisor));
}

void climb(Shape& s, double by) { s.setTop(float(double(s.top()) - by)); }

// One tick of a kind's clock: true when the flight's time is up.
bool timeUp(Game& g, double endsAt) {
    auto& M = g.Main();
    if (M.FlightClock >= endsAt) return true;
    M.FlightClock += kTick;
    return false;
}

// A pop-up shrinks as it climbs; the ball keeps a floor of 65 twips.
void popupShrink(Main& M) {
    shrink(M.Ob, 0.55);
    shrink(M.Ob2, 0.55);
    if (M.Ob.width() < 66) M.Ob.setWidth(65);
    if (M.Ob.height() < 66) M.Ob.setHeight(65);
}

// Moves the ball one tick along its path, by the kind of ball in the air
// (a hit, a fly ball, a pop-up); true when the flight has ended.
bool moveByKind(Game& g) {
    auto& M = g.Main();
    M.Ob2.setVisible(true);
    if (M.Ob.left() < M.lbl_Lpole.left()) return true;
    if (M.Ob.left() > M.lbl_Rpole.left()) return true;

    const double goFo = Val(M.tb_GoFo.text());
    const double toTiAdd = Val(M.tb_ToTi_Add.text());
    bool claimed = false;

    // Hit (a home run that is not deep flies as a hit).
    bool hit = strictNumber(M.tb_ItsaHit.text()) == 1;
    bool notDeepHomer = strictNumber(M.lbl_HomerLoc.caption()) != 1;
    if (hit && notDeepHomer) {
        claimed = true;
        M.Ob2.setTop(float(double(M.Ob2.top()) - 25 - M.BallHeight));
        if (timeUp(g, M.FlightTime)) return true;
    }
    // Deep fly-out.
    bool flyoutDeep = strictNumber(M.tb_FlyoutType.text()) == 2;
    if (Val(M.tb_ItsaHit.text()) == 0 && goFo < 3 && flyoutDeep) {
        claimed = true;
        static constexpr double kClimb[5] = {0, 43, 31, 43, 42};
        double variant = Val(M.tb_DeepFlyout.text());
        if (variant == 1 || variant == 2 || variant == 3 || variant == 4) {
            climb(M.Ob2, kClimb[int(variant)]);
            stepSideways(g, true);
        }
        if (M.FlightClock >= M.FlightTime + toTiAdd) {
            M.Ob2.setVisible(false);
            return true;
        }
        M.FlightClock += kTick;
    }
    // Normal fly-out.
    if (goFo < 3 && strictNumber(M.tb_FlyoutType.text()) == 1) {
        claimed = true;
        M.Ob2.setTop(float(double(M.Ob2.top()) - 25 - M.BallHeight));
        if (timeUp(g, M.FlightTime)) return true;
    }
    // A ground-ball code in the air flies out its time.
    if (goFo != 6 && goFo >= 3) {
        claimed = true;
        if (timeUp(g, M.FlightTime)) return true;
    }
    // Pop-ups: high, then normal.
    bool popHigh = strictNumber(M.tb_PopoutType.text()) == 1;
    if (goFo == 6 && popHigh) {
        claimed = true;
        M.Ob2.setTop(float(double(M.Ob2.top()) - 40 - M.BallHeight));
        popupShrink(M);
        if (timeUp(g, M.FlightTime + 0.3)) return true;
    }
    bool popNormal = strictNumber(M.tb_PopoutType.text()) == 2;
    if (goFo == 6 && popNormal) {
        claimed = true;
        M.Ob2.setTop(float(double(M.Ob2.top()) - 25 - M.BallHeight));
        popupShrink(M);
        if (timeUp(g, M.FlightTime)) return true;
    }
    // Deep home run.
    bool deepHomer = strictNumber(M.lbl_HomerLoc.caption()) == 1;
    if (Val(M.tb_ItsaHit.text()) == 1 && deepHomer) {
        claimed = true;
        double variant = Val(M.tb_DeepHomer.text());
        if (variant == 1 || variant == 2) {
            climb(M.Ob2, variant == 1 ? 57 : 45);
            stepSideways(g, variant == 1);
            if (float(double(M.Ob.top()) + 150) > M.Ob2.top()) M.Ob2.setVisible(false);
        }
        if (timeUp(g, M.FlightTime + toTiAdd)) return true;
    }
    // Flight values that select no kind (a launch before any launch values
    // were written) still end, a little after their flight time.
    if (!claimed && timeUp(g, M.FlightTime + kUnclaimedMargin)) return true;
    return false;
}

// The flight the launch values give: its speeds, time, range and height,
// and the scale of the height gauge.
struct FlightShape {
    double launchSpeed = 0;
    short launchElevation = 0;
    float elevationRad = 0;
    double speedUp = 0, speedOut = 0, flightTime = 0, flightRange = 0, peakHeight = 0, heightScale = 0;
};

FlightShape shapeOf(const std::string& speed, const std::string& elevationText) {
    FlightShape f;
    f.launchSpeed = std::floor(Val(speed));
    double elevation = std::floor(Val(elevationText));
    if (elevation < -32768 || elevation > 32767) throw errors::overflow();
    f.launchElevation = short(elevation);
    f.elevationRad = float(f.launchElevation * double(3.1415927f) / double(180.0f));
    f.speedUp = round3(f.launchSpeed * std::sin(double(f.elevationRad)));
    f.speedOut = round3(f.launchSpeed * std::cos(double(f.elevationRad)));
    f.flightTime = f.speedUp * 2 / 10;
    f.flightRange = f.flightTime * f.speedOut;
    f.peakHeight = f.speedUp * f.speedUp / 20;
    if (f.peakHeight < 1) f.peakHeight = 1;
    f.heightScale = 6000 / f.peakHeight;
    if (f.flightRange * f.heightScale > 14000) f.heightScale = 14000 / f.flightRange;
    return f;
}

// The ball's height at a time of the flight, and the gauge's place for it
// below the batter's label.
double ballHeight(double speedUp, double clock) { return speedUp * clock - 10 * clock * clock / 3; }
float gaugeTop(const Main& M, double height, double heightScale) {
    return float(Val(M.tb_BatterLabelTop.text()) - height * heightScale);
}

// The ball rides on the gauge, its middle at the gauge's top.
float ballTopOnGauge(float gauge, float ballHeight) { return float(double(gauge) - double(ballHeight) / 2); }

// The floor both markers keep as they shrink in the air.
void keepFloor(float& size) {
    if (size < 50) size = 49;
}

}  // namespace

void cmd_Launch_Click(Game& g) {
    guarded(g, "[ErrQLB001F-164]", [&] {
        auto& M = g.Main();
        M.cmd_Launch.setEnabled(false);
        M.cmd_PrepLaunch.setEnabled(false);
        M.Ob.setVisible(true);
        cmd_Compute_Click(g);
        MotionStart(g);
    });
}

void MotionStart(Game& g) {
    guarded(g, "[ErrQLB001F-149]", [&] {
        auto& M = g.Main();
        const FlightShape f = shapeOf(M.stv.text(), M.sta.text());
        M.LaunchSpeed = f.launchSpeed;
        M.LaunchElevation = f.launchElevation;
        M.ElevationRad = f.elevationRad;
        M.SpeedUp = f.speedUp;
        M.SpeedOut = f.speedOut;
        M.FlightTime = f.flightTime;
        M.FlightRange = f.flightRange;
        M.PeakHeight = f.peakHeight;
        M.HeightScale = f.heightScale;
        M.Timer1.setEnabled(true);
    });
}

void Toggle_Flight_Timer(Game& g) {
    guarded(g, "[ErrQLB001F-163]", [&] { g.Main().Timer1.setEnabled(!g.Main().Timer1.enabled()); });
}

void Timer1_Timer(Game& g) {
    auto& M = g.Main();
    timerTick(g, M.Timer1, "[ErrQLB001F-176]", [&] {
        if (moveByKind(g)) {
            MotionEnd(g);
            return;
        }
        VerMotion(g);
        // The ball rides on the gauge VerMotion has just placed, and both
        // markers drift sideways and shrink as the ball goes away.
        M.Ob.setTop(ballTopOnGauge(M.I_shape.top(), M.Ob.height()));
        double sideways = 2 * Val(M.tb_L_R.text());
        M.Ob.setLeft(float(double(M.Ob.left()) + sideways));
        M.Ob2.setLeft(float(double(M.Ob2.left()) + sideways));
        if (strictNumber(M.tb_PopoutType.text()) <= 0) {
            shrink(M.Ob, 0.55);
            shrink(M.Ob2, 0.55);
        }
        for (Shape* s : {&M.Ob, &M.Ob2}) {
            if (s->width() < 50) s->setWidth(49);
            if (s->height() < 50) s->setHeight(49);
        }
    });
}

namespace {

// Whether the gauge has been above the reference line: it arms the end
// tests, as the gauge's text (three decimals) reads.
bool aboveTheReferenceLine(const Main& M, float gauge) {
    const std::string tval = FormatText(numberTextSingle(gauge), ".000");
    return float(Val(tval)) < M.lbl_BottomWall(7).top();
}

// Whether the gauge has fallen below the foot of the left pole's marker,
// where the deep fly-outs of variants 2 and 3 end.
bool belowThePoleFoot(const Main& M, float gauge) {
    return float(double(M.lbl_Lpole.top()) + double(M.lbl_Lpole.height())) < gauge;
}

bool inAZone(const Main& M) {
    for (const Zone& z : kZones)
        if (M.lbl_Hit_Loc.caption() == z.name) return true;
    return false;
}

}  // namespace

void VerMotion(Game& g) {
    auto& M = g.Main();
    timerTick(g, M.Timer1, "[ErrQLB001F-177]", [&] {
        M.BallHeight = ballHeight(M.SpeedUp, M.FlightClock);
        M.I_shape.setTop(gaugeTop(M, M.BallHeight, M.HeightScale));
        M.tb_tval.setText(numberTextSingle(M.I_shape.top()));
        M.tb_tval.setText(FormatText(M.tb_tval.text(), ".000"));
        if (aboveTheReferenceLine(M, M.I_shape.top())) M.tb_VertCriteria.setText("1");

        const bool armed = Val(M.tb_VertCriteria.text()) == 1;
        const float gauge = M.I_shape.top();
        auto end = [&] {
            M.Ob2.setVisible(false);
            MotionEnd(g);
        };
        double deepFlyout = strictNumber(M.tb_DeepFlyout.text());
        if (armed && deepFlyout != 2 && deepFlyout != 3) {
            for (const Zone& z : kZones) {
                if (Val(M.tb_DeepHomer.text()) > 0 && M.lbl_Hit_Loc.caption() == z.name &&
                    gauge > M.lbl_TopWall(z.wall).top()) {
                    end();
                    return;
                }
            }
            for (const Zone& z : kZones) {
                if (Val(M.tb_DeepFlyout.text()) > 0 && M.lbl_Hit_Loc.caption() == z.name &&
                    gauge > M.lbl_BottomWall(z.wall).top()) {
                    end();
                    return;
                }
            }
        }
        deepFlyout = strictNumber(M.tb_DeepFlyout.text());
        if (armed && deepFlyout != 1 && deepFlyout != 4 && Val(M.tb_DeepFlyout.text()) > 0 && inAZone(M) &&
            belowThePoleFoot(M, gauge)) {
            M.lbl_NormalField.setBackColor(colours::White);
            end();
        }
    });
}

namespace {

// Only the deep fly-outs launched so end at the foot of the left pole's
// marker (variants 2 and 3): no other flight has these launch values.
bool endsAtThePoleFoot(const Main& M) {
    const std::string& speed = M.stv.text();
    return M.sta.text() == "52" && (speed == "8" || speed == "12") && inAZone(M);
}

// The flight of the shape given, if one of its ticks left the ball at
// `ballTop`: a place as a saved game holds it, to seven figures.
std::optional<FlightEnd> flownTo(const Main& M, const FlightShape& f, BallSize atSwing, float ballTop) {
    const std::string place = numberTextSingle(ballTop);
    const bool popUp = Val(M.tb_GoFo.text()) == 6;
    const auto shrunk = [](BallSize b) { return BallSize{float(double(b.width) - 0.55), float(double(b.height) - 0.55)}; };
    const auto popUpFloor = [](BallSize& b) {
        for (float* size : {&b.width, &b.height})
            if (*size < 66) *size = 65;
    };
    BallSize ball = atSwing, shadow = atSwing;
    double clock = 0;
    bool armed = false, belowBefore = false;
    // Every kind of flight ends within two seconds of its flight time, and
    // none lasts longer than the fastest launch a play makes, straight up:
    // a speed no play writes (a file made by hand) is flown no longer.
    const double lastTick = (std::clamp(f.flightTime, 0.0, kLongestFlightTime) + 2) / kTick + 1;
    for (int tick = 1; tick <= lastTick; ++tick) {
        if (popUp) {
            ball = shrunk(ball);
            popUpFloor(ball);
            shadow = shrunk(shadow);
        }
        clock += kTick;
        const float gauge = gaugeTop(M, ballHeight(f.speedUp, clock), f.heightScale);
        const float top = ballTopOnGauge(gauge, ball.height);
        if (!popUp) {
            ball = shrunk(ball);
            shadow = shrunk(shadow);
        }
        for (float* size : {&ball.width, &ball.height, &shadow.width, &shadow.height}) keepFloor(*size);
        armed = armed || aboveTheReferenceLine(M, gauge);
        const bool below = armed && belowThePoleFoot(M, gauge);
        if (std::fabs(double(top) - double(ballTop)) < 1 && numberTextSingle(top) == place) {
            // A pop-up ends by its time, in a tick that shrinks it once more.
            if (popUp) {
                ball = shrunk(ball);
                popUpFloor(ball);
                shadow = shrunk(shadow);
            }
            // A deep fly-out of variant 2 or 3 ends in the tick its gauge
            // first falls below the pole's foot.
            return FlightEnd{ball, shadow, endsAtThePoleFoot(M) && below && !belowBefore};
        }
        belowBefore = below;
    }
    return std::nullopt;
}

// The elevations a flight of the last play may have had: its own, or, for
// a hit, which clears it, those the field gives it now, likeliest first; or
// every whole degree (a launch reads whole degrees only).
std::vector<std::string> elevationsFlown(Game& g, bool anyWholeDegree) {
    const auto& M = g.Main();
    if (!M.sta.text().empty()) return {M.sta.text()};
    if (!anyWholeDegree) return HitElevations(g);
    std::vector<std::string> out;
    for (int degrees = 0; degrees <= 180; ++degrees) out.push_back(numberText(degrees));
    return out;
}

}  // namespace

std::optional<FlightEnd> LastFlightEnd(Game& g, BallSize atSwing, bool anyWholeDegree) {
    const auto& M = g.Main();
    for (const std::string& elevation : elevationsFlown(g, anyWholeDegree)) {
        FlightShape f;
        try {
            f = shapeOf(M.stv.text(), elevation);
        } catch (const RuntimeError&) {
            continue;
        }
        if (auto end = flownTo(M, f, atSwing, M.Ob.top())) return end;
    }
    return std::nullopt;
}

void StopFieldAnimations(Game& g) {
    auto& M = g.Main();
    for (Timer* t : {&M.Timer1, &M.Timer2, &M.Timer4, &M.Timer6}) t->setEnabled(false);
    M.FlightClock = 0;
    M.BallHeight = 0;
}

}  // namespace qlb
