#pragma once

namespace qlb {

class Game;

// --- Launch values (each ends by launching the flight) --------------------
void Coordinates_Single(Game& g);
void Coordinates_Double(Game& g);
void Coordinates_Triple(Game& g);
void Coordinates_Groundout(Game& g);  // values only, no launch
void Coordinates_Homer(Game& g);
void Coordinates_Flyout(Game& g);

// --- Flight -----------------------------------------------------------------
void cmd_Launch_Click(Game& g);
void MotionStart(Game& g);
void Toggle_Flight_Timer(Game& g);
void Timer1_Timer(Game& g);
void VerMotion(Game& g);
void MotionEnd(Game& g);
// Stops every field animation (flight, pitch, ground ball, ground single)
// and zeroes the flight clock: the new-game reset, loading a game and
// "Next Up..." call it so a leftover timer cannot run into the next play.
void StopFieldAnimations(Game& g);

// --- Pitch ------------------------------------------------------------------
void Pitch_Aim(Game& g);
float Atan2(Game& g, float x, float y);
void Timer4_Timer(Game& g);
// Puts the pitched ball and its shadow on the mound (lbl_Pitch).
void Pitch_Anchor(Game& g);

// --- Ground ball and ground single ------------------------------------------
void Timer2_Timer(Game& g);
void Tally_Out(Game& g);
void single_GroundLocation(Game& g);
void Timer6_Timer(Game& g);

// --- Ballpark picture and layout files --------------------------------------
void NewPark(Game& g);
void ExistingLayout(Game& g);
void SavedGameLayout(Game& g);
void mnu_SaveLayout_Click(Game& g);

// Assigns the field's event slots (timers, marker drags, double-clicks).
void wireField(Game& g);

}  // namespace qlb
