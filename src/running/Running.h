#pragma once

namespace qlb {

class Game;

// Base running after a play whose result is known: runners move, score and
// are put out, and the play is narrated into the play text `lbl_Result`.

// After a clean hit, at the end of the ball's animation: each acts only when
// its own card's hit-type cells (batter card, pitcher card) carry a hit colour.
void Base_Move_Batter(Game& g);
void Base_Move_Pitcher(Game& g);

// A cleanly fielded ground-ball out, before the ball starts rolling. Adds the
// outs made on the bases, never the batter's own out.
void Base_Move_Groundout(Game& g);

// A caught fly ball, after the catch has been counted.
void Base_Move_Flyout(Game& g);

// Fly-ball narration that other plays reuse: each appends one line naming the
// outfielder of the zone in `lbl_Hit_Loc`, and nothing for any other zone.
void FO_FirstOccupied_Advance(Game& g);
void FO_FirstOccupied_DP(Game& g);
void FO_SecondOccupied_Advance(Game& g);
void FO_ThirdOccupied_RunScores(Game& g);
void FO_FirstThirdOccupied_DP_OutAt2nd(Game& g);
void FO_FirstThirdOccupied_DP_OutAtHome(Game& g);

// --- Fielding errors and extra-base stretches ------------------------------
// A ground-ball error drawn by Groundout_Location: takes the batter's out
// back and starts the 1500 ms error timer that puts him on first.
void ERR_GO_1Base(Game& g);
void tmr_ERR_groundout_Timer(Game& g);
// Runner moves of a one-base error (batter to first, forced runners up) and
// of a two-base error (batter to second, every runner two bases).
void ERR_Base_Move(Game& g);
void ERR_Base_Move2(Game& g);
// A dropped fly ball (zone in lbl_Hit_Loc) and a dropped pop-up (infielder
// in tb_Popout_Loc); ERR_Popout ends the play through ResultsTicker itself.
void ERR_Flyout(Game& g);
void ERR_Popout(Game& g);
// The catch test of a failed hit-and-run's fly ball, and the runner doubled
// off first after a failed hit-and-run's pop-up has been caught.
void ERR_Flyout_HitNRun(Game& g);
void HitNRun_Popout_AltResult(Game& g);

// The stretch offers of the end-of-play hub: each computes the batter's
// chance, shows its modal YES/NO prompt and returns once it is answered.
void Calc_Safe_Percentage(Game& g);
void Stretch_SingleToDouble(Game& g);
void Stretch_DoubleToTriple(Game& g);
void Stretch_TripleToHomer(Game& g);
// The stretch timer's tick: moves the batter on one base or, after a failed
// attempt, empties the bases; it always stops the timer. "Next Up..." calls
// it first when the timer is still pending, so no correction is lost.
void Timer7_Timer(Game& g);
void Base_Move_StretchSingle(Game& g);
void Base_Move_StretchDouble(Game& g);
void Base_Move_StretchTriple(Game& g);
void ResetBases(Game& g);
// Connects the stretch prompts and the two timers to their handlers.
void wireErrorsAndStretches(Game& g);

}  // namespace qlb
