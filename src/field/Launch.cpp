#include <string>
#include <vector>

#include "field/Field.h"
#include "field/FieldInternal.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {
using namespace field;

// Elevation factors of hits in the park, degrees per twip of wall distance,
// by zone (the order of kZones).
constexpr double kTripleFactor[7] = {0.005327, 0.007492, 0.008914, 0.009405, 0.008031, 0.005694, 0.004176};
constexpr double kDoubleFactor[7] = {0.005196, 0.007309, 0.008697, 0.009295, 0.007936, 0.005556, 0.004123};
constexpr double kSingleFactor[7] = {0.004482, 0.006304, 0.007501, 0.007967, 0.006802, 0.004744, 0.003694};
// Elevation factors of a normal fly-out.
constexpr double kFlyoutFactor[7] = {0.004612, 0.007034, 0.007935, 0.008962, 0.007652, 0.005556, 0.003801};

// Deep home runs and every fly-out start further from the line in "xLF".
constexpr Band kDeepBands[7] = {{5, -30}, {15, -29}, {15, -29}, {6, -6}, {12, 0}, {13, 12}, {14, 25}};
// The first deep fly-out to "xRF" goes further toward the line.
constexpr Band kDeepFlyoutXrf{14, 39};

// The elevation of a ball whose zone's wall stands at the given distance.
// "xRF" keeps the product in single precision, as its text shows.
std::string elevationText(Game& g, int zone, double factor) {
    double e = wallDistance(g, zone) * factor;
    return std::string(kZones[zone].name) == "xRF" ? numberTextSingle(float(e)) : numberText(e);
}

void writeElevation(Game& g, int zone, double factor) { g.Main().sta.setText(elevationText(g, zone, factor)); }

void launchHit(Game& g, const char* code, const double (&factors)[7]) {
    guarded(g, code, [&] {
        auto& M = g.Main();
        M.sta.setText("0");
        int zone = zoneIndex(M.lbl_Hit_Loc.caption());
        if (zone >= 0) {
            writeBand(g, kHitBands[zone]);
            writeElevation(g, zone, factors[zone]);
        }
        cmd_Launch_Click(g);
    });
}

// The flight values of a deep flight, in the order they are written.
void writeDeepFlight(Game& g, int interval, int speed, double extraTime) {
    auto& M = g.Main();
    M.sta.setText("52");
    M.Timer1.setInterval(interval);
    M.stv.setText(numberText(speed));
    M.tb_ToTi_Add.setText(numberText(extraTime));
}

}  // namespace

std::vector<std::string> HitElevations(Game& g) {
    std::vector<std::string> out;
    const int zone = zoneIndex(g.Main().lbl_Hit_Loc.caption());
    if (zone >= 0)
        for (const auto* factors : {&kSingleFactor, &kDoubleFactor, &kTripleFactor})
            out.push_back(elevationText(g, zone, (*factors)[zone]));
    for (int e = 45; e <= 49; ++e) out.push_back(numberText(e));
    out.push_back("52");  // a deep one's
    return out;
}

void Coordinates_Triple(Game& g) { launchHit(g, "[ErrQLB001F-075]", kTripleFactor); }
void Coordinates_Double(Game& g) { launchHit(g, "[ErrQLB001F-076]", kDoubleFactor); }
void Coordinates_Single(Game& g) { launchHit(g, "[ErrQLB001F-078]", kSingleFactor); }

void Coordinates_Groundout(Game& g) {
    guarded(g, "[ErrQLB001F-079]", [&] {
        int zone = zoneIndex(g.Main().lbl_Hit_Loc.caption());
        if (zone < 0) return;
        writeBand(g, kHitBands[zone]);
        g.Main().sta.setText("23");
    });
}

void Coordinates_Homer(Game& g) {
    guarded(g, "[ErrQLB001F-074]", [&] {
        auto& M = g.Main();
        if (g.rng().draw(2) == 1) {
            int elevation = 50 - g.rng().draw(5);
            int zone = zoneIndex(M.lbl_Hit_Loc.caption());
            if (zone >= 0) {
                writeBand(g, kHitBands[zone]);
                M.sta.setText(numberText(elevation));
            }
        } else {
            // Speed, extra flight time and climb variant of a deep home run.
            struct Deep { int speed; double extraTime; int variant; };
            static constexpr Deep kDeep[7] = {{11, 0.835, 1}, {11, 0.835, 1}, {11, 0.835, 1}, {13, 0.885, 2},
                                              {13, 0.885, 2}, {11, 0.885, 1}, {11, 0.855, 1}};
            M.lbl_HomerLoc.setCaption("1");
            int zone = zoneIndex(M.lbl_Hit_Loc.caption());
            if (zone >= 0) {
                writeBand(g, kDeepBands[zone]);
                writeDeepFlight(g, 48, kDeep[zone].speed, kDeep[zone].extraTime);
                M.tb_DeepHomer.setText(numberText(kDeep[zone].variant));
            }
        }
        cmd_Launch_Click(g);
    });
}

void Coordinates_Flyout(Game& g) {
    guarded(g, "[ErrQLB001F-077]", [&] {
        auto& M = g.Main();
        M.sta.setText("0");
        int k = g.rng().draw(10);
        bool deep = k >= 5;
        M.tb_FlyoutType.setText(deep ? "2" : "1");
        int zone = zoneIndex(M.lbl_Hit_Loc.caption());
        if (zone >= 0) {
            // Left field and right field play the deep fly alike; centre
            // field has its own speed and variants.
            bool centre = zone == 3 || zone == 4;
            if (!deep) {
                writeBand(g, kDeepBands[zone]);
                writeElevation(g, zone, kFlyoutFactor[zone]);
            } else if (k <= 8) {
                writeBand(g, zone == 6 ? kDeepFlyoutXrf : kDeepBands[zone]);
                writeDeepFlight(g, centre ? 46 : 48, centre ? 12 : 8, 0.999);
                M.tb_DeepFlyout.setText(centre ? "2" : "3");
            } else {
                writeBand(g, kDeepBands[zone]);
                writeDeepFlight(g, 48, centre ? 12 : 10, 0.999);
                M.tb_DeepFlyout.setText(centre ? "4" : "1");
            }
        }
        cmd_Launch_Click(g);
    });
}

}  // namespace qlb
