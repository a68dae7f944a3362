#pragma once
#include <array>

#include "core/Main.h"

namespace qlb {

class Game;

// One card's half of the at-bat number set with its marks. The batter card
// and the pitcher card run the same stages on their own fields.
struct CardSide {
    bool pitcherCard;
    TextBox &P_hit, &P_2B, &P_3B, &P_HR, &P_S;
    TextBox &range2B, &range3B, &rangeHR, &rangeS;
    TextBox &sum0, &sum1, &sum2, &sum3;
    TextBox &SO, &BB, &SO_range, &BB_range, &Out, &Out_range;
    TextBox &hitRoll, &hitUpper, &hitTypeRoll;
    TextBox &BB_SO_SUM, &Out_SUM, &noHitDraw;
    Label &hitStatus, &outMark;
    // Result indicator cells: single, double, triple, home run.
    std::array<TextBox*, 4> hitCells;
    TextBox &walkCell, &strikeoutCell;
};

CardSide batterSide(Main& M);
CardSide pitcherSide(Main& M);

// Where a card's layout keeps the figures its zero guard treats apart.
struct GuardedFigures {
    int first;             // the guard covers this field to the last (19)
    int plateAppearances;  // AB or PA: the strikeout and walk rates' divisor
    int walks, strikeouts, average;
    // H, and the extra-base hits the hits split by (2B to HR; HR alone on
    // the pitching layout).
    int hits, firstExtraBaseHits, lastExtraBaseHits;
};
inline constexpr GuardedFigures kBatterFigures{6, 4, 12, 13, 18, 6, 7, 9};
inline constexpr GuardedFigures kPitcherFigures{3, 10, 17, 18, 3, 12, 15, 15};

// The stages both cards share, in the order the card procedures run them.
// A count that reads 0 reads 1 on the card, which shows it.
void zeroGuard(ControlArray<TextBox>& card, const GuardedFigures& f);
// Hit roll 1..999 with the tired pitcher's penalty, and the hit threshold.
void hitRollAndFatigue(Game& g, const CardSide& s);
// Decides hit or no hit by the play mode; false when the plate appearance
// was handed on (no-hit draw, failed hit-and-run) and the card is done.
bool hitDecision(Game& g, const CardSide& s);
// Hit-type roll, hit mark and cumulative bounds.
void hitPreparation(Game& g, const CardSide& s);
// A called squeeze or bunt: resolved here; false when the card is done.
bool squeezeOrBunt(Game& g, const CardSide& s);
// Single, double, triple or home run by the hit-type roll, and what each sets.
void hitType(Game& g, const CardSide& s);

// Whether the card put its own out in play: its no-hit draw lies above the
// strikeout-and-walk bound and at most at the out bound. A card that made
// no such draw since "Next Up..." (a hit, a failed hit-and-run) holds the
// draw of 0 that "Next Up..." left, which is no draw: it is never taken for
// one, also where a negative strikeout or walk count in its team file puts
// the walk bound below 0.
bool drewAnOutInPlay(const CardSide& s);

}  // namespace qlb
