#pragma once
#include <array>

#include "forms/Colour.h"
#include "running/Bases.h"

namespace qlb::running {

// The six kinds of clean hit, each marked by one colour in one hit-type cell
// of the card that decided it, tested in this order.
struct HitKind {
    int cell;             // hit-type cell 0..3 of the card
    Colour colour;        // its mark
    int runnerAdvance;    // bases every runner moves on (4: all score)
    int batterBase;       // 1..3, 4 when the batter scores too
};
extern const std::array<HitKind, 6> kHitKinds;

// The bases after a hit of the given kind and the runs it scores: every
// runner moves on by the kind's advance, a runner who reaches home scores,
// the batter takes the kind's base.
struct HitOutcome {
    BaseState after;
    int runs = 0;
};
HitOutcome advanceOnHit(const BaseState& before, const HitKind& kind);

}  // namespace qlb::running
