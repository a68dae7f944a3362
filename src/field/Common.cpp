/*
 * Shared field helpers: finding a zone by its caption, writing a drawn band to tb_L_R, measuring
 * from the catcher to a zone's wall, telling whether the card in play drew an out in play, testing
 * a catch against a fielding percentage, and adding to a numeric text box.
 */
#include <cmath>

#include "engine/CardSide.h"
#include "field/FieldInternal.h"
#include "forms/NumberText.h"

namespace qlb::field {

// Returns -1 when the caption names no zone.
int zoneIndex(const std::string& caption) {
    for (int i = 0; i < 7; ++i)
        if (caption == kZones[i].name) return i;
    return -1;
}

void writeBand(Game& g, Band band) {
    g.Main().tb_L_R.setText(numberText(g.rng().draw(band.n) + band.offset));
}

double wallDistance(Game& g, int zone) {
    auto& M = g.Main();
    const Label& wall = M.lbl_BottomWall(kZones[zone].wall);
    double dTop = double(M.lbl_Catch.top()) - double(wall.top());
    double dLeft = double(M.lbl_Catch.left()) - double(wall.left());
    double topSquared = dTop * dTop;
    double leftSquared = dLeft * dLeft;
    const std::string name = kZones[zone].name;
    // For these two zones only, part of the sum is rounded to single precision.
    if (name == "CFR") leftSquared = float(leftSquared);
    double sum = topSquared + leftSquared;
    if (name == "xRF") sum = float(sum);
    return std::sqrt(sum);
}

// Requires the card to be marked blue and its last no-hit draw to fall in the out-in-play range.
bool batterCardOutInPlay(Game& g) {
    auto& M = g.Main();
    return M.lbl_BatterStats.backColor() == colours::CardMarkBlue && drewAnOutInPlay(batterSide(M));
}

bool pitcherCardOutInPlay(Game& g) {
    auto& M = g.Main();
    return M.lbl_PitcherStats.backColor() == colours::CardMarkBlue && drewAnOutInPlay(pitcherSide(M));
}

// Caught when the fielding percentage in thousandths reaches the draw; a .975 fielder catches on
// draws up to 975.
bool catchTest(Game& g, int fielder) {
    int r = g.rng().draw(1000);
    return Val(g.Main().tb_FieldPosition(fielder).text()) * 1000 >= r;
}

void addToField(TextBox& field, double amount) { field.setText(numberText(Val(field.text()) + amount)); }

}  // namespace qlb::field
