#pragma once
#include "forms/Colour.h"

namespace qlb {

class Game;

// The options window: transparency of the field labels, their colours and
// the field dimension tools.
void Check1_DoStuff(Game& g);
void Check2_DoStuff(Game& g);
void Check4_Click(Game& g);
void lbl_DefenseColor_Click(Game& g);
void lbl_OffenseColor_Click(Game& g);
// The colour chooser: the chosen colour, or -1 when cancelled. An initial
// colour of 0 means none.
Colour Pick_Color(Game& g, bool fullOpen, Colour initial);

void wireOptions(Game& g);

}  // namespace qlb
