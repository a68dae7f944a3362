#pragma once
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"

// Shared by the field's own files; other folders use Field.h.
namespace qlb::field {

// The seven field zones from the left-field line to the right-field line, in
// the order every zone test takes them, with their wall-marker element.
struct Zone {
    const char* name;
    int wall;
};
inline constexpr Zone kZones[7] = {{"xLF", 3}, {"LF", 2}, {"LC", 1}, {"CFL", 0}, {"CFR", 4}, {"RF", 5}, {"xRF", 6}};

// A sideways band: a draw 1..n plus the offset.
struct Band {
    int n, offset;
};
// The bands of hits in the park and of ordinary home runs, by zone.
inline constexpr Band kHitBands[7] = {{5, -34}, {15, -29}, {15, -29}, {6, -6}, {12, 0}, {13, 12}, {14, 25}};

// Index of the zone whose name the caption equals exactly, or -1.
int zoneIndex(const std::string& caption);
// Draws a band value and writes it to tb_L_R.
void writeBand(Game& g, Band band);
// Straight distance between the top-left corners of lbl_Catch and the
// zone's wall foot, squared terms in double, with the single-precision
// roundings "CFR" (squared Left difference) and "xRF" (the sum) keep.
double wallDistance(Game& g, int zone);

// True when the card carrying the mark drew an out in play (see
// drewAnOutInPlay).
bool batterCardOutInPlay(Game& g);
bool pitcherCardOutInPlay(Game& g);
// Caught when the fielder's percentage times 1000 is at least a draw 1..1000.
bool catchTest(Game& g, int fielder);

// Runs a timer's tick under its error handler. The timer is stopped before
// the box shows, so a fault gives one message, not one every tick.
template <class Body>
void timerTick(Game& g, Timer& timer, const char* code, Body&& body) {
    guarded(g, code, [&] {
        try {
            body();
        } catch (...) {
            timer.setEnabled(false);
            throw;
        }
    });
}

// Adds to a number field, writing the sum back as its text.
void addToField(TextBox& field, double amount);

}  // namespace qlb::field
