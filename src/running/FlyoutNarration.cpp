/*
 * Turns a routine's table entry into one line of commentary. narrateFlyout draws 1..4 and, when
 * the routine needs it, finds the fly zone named by the hit-location caption. It then builds the
 * first matching line from its text, outfielder and catcher pieces and appends it. The FO_
 * functions are one-line wrappers that pass their FlyoutPlay.
 */
#include "running/FlyoutNarration.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"
#include "running/Bases.h"

namespace qlb {

using namespace running;
namespace {

// Links a zone caption to its FlyZone bit and, through a pointer to member, to the Main label
// naming that zone's outfielder; xLF, LF and LC share lbl_LF, CFL and CFR share lbl_CF, and RF and
// xRF share lbl_RF.
struct ZoneFielder {
    std::string_view zone;
    unsigned bit;
    Label Main::*fielder;
};
// Tested in this order, exactly as written (case and blanks count).
const std::array<ZoneFielder, 7> kZones{{
    {"xLF", kxLF, &Main::lbl_LF},
    {"LF", kLF, &Main::lbl_LF},
    {"LC", kLC, &Main::lbl_LF},
    {"CFL", kCFL, &Main::lbl_CF},
    {"CFR", kCFR, &Main::lbl_CF},
    {"RF", kRF, &Main::lbl_RF},
    {"xRF", kxRF, &Main::lbl_RF},
}};

}  // namespace

void running::narrateFlyout(Game& g, FlyoutPlay play) {
    const FlyoutLines& table = flyoutLines()[static_cast<std::size_t>(play)];
    guarded(g, table.errorCode, [&] {
        g.rng().reseedFromClock();
        const int k = g.rng().draw(4);
        Main& m = g.Main();
        const ZoneFielder* zone = nullptr;
        if (table.needsZone) {
            const std::string& caption = m.lbl_Hit_Loc.caption();
            for (const ZoneFielder& z : kZones) {
                if (caption == z.zone) {
                    zone = &z;
                    break;
                }
            }
            if (!zone) return;  // not a fly zone: no outfielder to tell of
        }
        // Without a zone the bit is kAllZones, so any line with a non-empty mask matches on its
        // draw alone.
        const unsigned bit = zone ? zone->bit : kAllZones;
        for (const FlyLine& line : table.lines) {
            // The first line with the drawn value and a shared zone bit is the only one used.
            if (line.draw != k || !(line.zones & bit)) continue;
            std::string text;
            for (const FlyPiece& piece : line.pieces) {
                switch (piece.slot) {
                case FlyPiece::Slot::None: text += piece.text; break;
                // zone is set here only when needsZone is true, so Fielder pieces depend on that
                // flag.
                case FlyPiece::Slot::Fielder: text += (m.*(zone->fielder)).caption(); break;
                case FlyPiece::Slot::Catcher: text += m.lbl_Catch.caption(); break;
                }
            }
            appendNarration(g, text);
            return;
        }
    });
}

void FO_FirstOccupied_Advance(Game& g) { narrateFlyout(g, FlyoutPlay::FO_FirstOccupied_Advance); }
void FO_FirstOccupied_DP(Game& g) { narrateFlyout(g, FlyoutPlay::FO_FirstOccupied_DP); }
void FO_SecondOccupied_Advance(Game& g) { narrateFlyout(g, FlyoutPlay::FO_SecondOccupied_Advance); }
void FO_ThirdOccupied_RunScores(Game& g) { narrateFlyout(g, FlyoutPlay::FO_ThirdOccupied_RunScores); }
void FO_FirstThirdOccupied_DP_OutAt2nd(Game& g) { narrateFlyout(g, FlyoutPlay::FO_FirstThirdOccupied_DP_OutAt2nd); }
void FO_FirstThirdOccupied_DP_OutAtHome(Game& g) { narrateFlyout(g, FlyoutPlay::FO_FirstThirdOccupied_DP_OutAtHome); }
void FO_FirstSecondOccupied_DP_OutAt2nd(Game& g) { narrateFlyout(g, FlyoutPlay::FO_FirstSecondOccupied_DP_OutAt2nd); }
void FO_SecondThirdOccupied_RunScores(Game& g) { narrateFlyout(g, FlyoutPlay::FO_SecondThirdOccupied_RunScores); }
void FO_BasesLoaded_RunScores_Advance(Game& g) { narrateFlyout(g, FlyoutPlay::FO_BasesLoaded_RunScores_Advance); }
void FO_BasesLoaded_OutAtHome(Game& g) { narrateFlyout(g, FlyoutPlay::FO_BasesLoaded_OutAtHome); }

}  // namespace qlb
