#pragma once
#include <array>
#include <string>
#include <string_view>

namespace qlb {

class Game;
class Label;

// The base state and runner list of the main window as base running uses
// them. A base is occupied exactly while its label is pure green; the runner
// list holds four names: 0 the runner who just left the bases, 1 third,
// 2 second, 3 first ("." for nobody).
struct BaseState {
    bool first = false, second = false, third = false;
    bool empty() const { return !first && !second && !third; }
};

bool occupied(const Label& base);
BaseState readBases(Game& g);
// Paints a base occupied (green) or empty (dark grey).
void paintBase(Label& base, bool occupied);

// The runner list as four names, entry 0 first.
std::array<std::string, 4> runners(Game& g);
// Writes the runner list as the four given names.
void setRunners(Game& g, const std::array<std::string, 4>& names);
// Every runner one base on: entry 0 leaves, first base becomes empty.
void shiftRunners(Game& g);
// Mirrors entries 3, 2 and 1 into the first-, second- and third-base runner labels.
void showRunners(Game& g);

// The batting side's score label (visitors when `tb_AtBat` reads 1, home
// when 2) goes up by one; false, and nothing written, for any other side.
// Each write is one run in the line score.
bool raiseScore(Game& g);
// One run scored by base running: the score label, then its run batted in.
void scoreRun(Game& g);
// One more out in `tb_OUTS`.
void addOut(Game& g);

// The narration separator and a text appended to the play text `lbl_Result`.
void appendNarration(Game& g, std::string_view text);
inline constexpr std::string_view kNarrationSeparator = "     ";

}  // namespace qlb
