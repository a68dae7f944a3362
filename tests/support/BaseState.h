#pragma once
#include <array>
#include <string>

namespace qlb {

class Main;

// Puts runners on third, second and first ("." for nobody) as the game
// keeps them: the runner list (entry 0 the runner who left the bases), the
// base colours and the runner labels.
void setBases(Main& M, const std::string& third, const std::string& second, const std::string& first,
              const std::string& left = "Gone");
// Entry 0, third, second, first.
std::array<std::string, 4> runnerList(const Main& M);
// The three base markers, third, second, first: 'G' green, '-' dark grey.
std::string markers(const Main& M);
// Whether the runner labels mirror the runner list.
bool labelsMirrorList(const Main& M);

}  // namespace qlb
