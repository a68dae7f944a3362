#pragma once
#include <string_view>
#include <vector>

#include "running/Running.h"

namespace qlb {
namespace running {

// Fly zones as bits, from the left-field line to the right-field line.
enum FlyZone : unsigned {
    kxLF = 1u << 0, kLF = 1u << 1, kLC = 1u << 2, kCFL = 1u << 3, kCFR = 1u << 4, kRF = 1u << 5, kxRF = 1u << 6,
};
inline constexpr unsigned kAllZones = 0x7F;

// A piece of a commentary line: a fixed text, or the name of the zone's
// outfielder or of the catcher.
struct FlyPiece {
    enum class Slot { None, Fielder, Catcher };
    std::string_view text;
    Slot slot = Slot::None;
};
inline constexpr FlyPiece kFielder{{}, FlyPiece::Slot::Fielder};
inline constexpr FlyPiece kCatcher{{}, FlyPiece::Slot::Catcher};

struct FlyLine {
    int draw;        // 1..4
    unsigned zones;  // the zones this line serves
    std::vector<FlyPiece> pieces;
};

struct FlyoutLines {
    std::string_view routine;
    const char* errorCode;
    // Lines that name a fielder need a fly zone; a routine whose lines name
    // nobody speaks whatever the zone.
    bool needsZone;
    std::vector<FlyLine> lines;
};

// The routines in table order.
enum class FlyoutPlay {
    FO_FirstOccupied_Advance,
    FO_FirstOccupied_DP,
    FO_SecondOccupied_Advance,
    FO_ThirdOccupied_RunScores,
    FO_FirstThirdOccupied_DP_OutAt2nd,
    FO_FirstThirdOccupied_DP_OutAtHome,
    FO_FirstSecondOccupied_DP_OutAt2nd,
    FO_SecondThirdOccupied_RunScores,
    FO_BasesLoaded_RunScores_Advance,
    FO_BasesLoaded_OutAtHome,
};

const std::vector<FlyoutLines>& flyoutLines();

// Draws 1..4 and appends the routine's line for that draw and the ball's
// zone (`lbl_Hit_Loc`) to `lbl_Result` after the narration separator; a
// zone outside the seven fly zones appends nothing (the draw is made all
// the same).
void narrateFlyout(Game& g, FlyoutPlay play);

}  // namespace running

// Narration used only by the fly-ball base running.
void FO_FirstSecondOccupied_DP_OutAt2nd(Game& g);
void FO_SecondThirdOccupied_RunScores(Game& g);
void FO_BasesLoaded_RunScores_Advance(Game& g);
void FO_BasesLoaded_OutAtHome(Game& g);

}  // namespace qlb
