#pragma once
#include <array>
#include <string_view>

namespace qlb {

class Game;

namespace running {

// One ground-out narration handler's commentary: a line per draw value in
// three sets, chosen by the fielder in `tb_G_out` (3 to 6 the general set,
// 1 the pitcher's, 2 the catcher's).
struct GroundoutLines {
    std::string_view handler;
    const char* errorCode;
    int draws;  // lines per set: 6 or 4
    std::array<std::string_view, 6> general, pitcher, catcher;
};

// The handlers in table order.
enum class GroundoutPlay {
    FirstOccupied_Safe1st,
    FirstOccupied_AdvanceTo2nd,
    FirstOccupied_DoublePlay,
    SecondOccupied_AdvanceTo3rd,
    SecondOccupied_Hold2nd,
    SecondOccupied_Rundown,
    FirstSecondOccupied_DoublePlay,
    FirstSecondOccupied_Advance2nd3rd,
    FirstSecondOccupied_Force3rd,
    ThirdOccupied_RunScores,
    ThirdOccupied_3rdHolds,
    FirstThirdOccupied_DP_RunScores,
    FirstThirdOccupied_2ndSafe_3rdHold,
    FirstThirdOccupied_Force2nd_DP_ALL,
    SecondThirdOccupied_RunScores,
    SecondThirdOccupied_Hold,
    SecondThirdOccupied_OutHome_Safe3rd,
    BasesLoaded_RunScores_Advance,
};
inline constexpr int kGroundoutHandlers = 18;

const std::array<GroundoutLines, kGroundoutHandlers>& groundoutLines();

// Draws a line of the play's table and appends it to `lbl_Result` after the
// narration separator; a fielder number outside the three sets appends
// nothing (the draw is made all the same).
void narrateGroundout(Game& g, GroundoutPlay play);

}  // namespace running

// The handlers the ground-ball base running calls, one per play narrated.
void FirstOccupied_Safe1st(Game& g);
void FirstOccupied_AdvanceTo2nd(Game& g);
void FirstOccupied_DoublePlay(Game& g);
void SecondOccupied_AdvanceTo3rd(Game& g);
void SecondOccupied_Hold2nd(Game& g);
void SecondOccupied_Rundown(Game& g);
void FirstSecondOccupied_DoublePlay(Game& g);
void FirstSecondOccupied_Advance2nd3rd(Game& g);
void FirstSecondOccupied_Force3rd(Game& g);
void ThirdOccupied_RunScores(Game& g);
void ThirdOccupied_3rdHolds(Game& g);
void FirstThirdOccupied_DP_RunScores(Game& g);
void FirstThirdOccupied_2ndSafe_3rdHold(Game& g);
void FirstThirdOccupied_Force2nd_DP_ALL(Game& g);
void SecondThirdOccupied_RunScores(Game& g);
void SecondThirdOccupied_Hold(Game& g);
void SecondThirdOccupied_OutHome_Safe3rd(Game& g);
void BasesLoaded_RunScores_Advance(Game& g);

}  // namespace qlb
