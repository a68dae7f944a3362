/*
 * Helpers for setting and reading the bases the way Main keeps them: the runner list
 * lb_BaseRunner, with entry 0 first and then third, second and first, the three base colours, and
 * the runner labels.
 */
#include "BaseState.h"

#include "core/Main.h"

namespace qlb {

void setBases(Main& M, const std::string& third, const std::string& second, const std::string& first,
              const std::string& left) {
    M.lb_BaseRunner.clear();
    // Putting `left` first makes list entries 1 to 3 line up with third, second and first, the
    // order runnerList and labelsMirrorList read.
    for (const auto& n : {left, third, second, first}) M.lb_BaseRunner.addItem(n);
    // Only "." counts as empty; any other text, including an empty string, turns the base green.
    M.lbl_3B.setBackColor(third == "." ? colours::DarkGrey : colours::Green);
    M.lbl_2B.setBackColor(second == "." ? colours::DarkGrey : colours::Green);
    M.lbl_1B.setBackColor(first == "." ? colours::DarkGrey : colours::Green);
    M.lbl_3Brunner.setCaption(third);
    M.lbl_2Brunner.setCaption(second);
    M.lbl_1Brunner.setCaption(first);
}

std::array<std::string, 4> runnerList(const Main& M) {
    return {M.lb_BaseRunner.list(0), M.lb_BaseRunner.list(1), M.lb_BaseRunner.list(2), M.lb_BaseRunner.list(3)};
}

std::string markers(const Main& M) {
    // A colour other than these two shows as '?'.
    auto c = [](Colour x) { return x == colours::Green ? 'G' : x == colours::DarkGrey ? '-' : '?'; };
    return {c(M.lbl_3B.backColor()), c(M.lbl_2B.backColor()), c(M.lbl_1B.backColor())};
}

bool labelsMirrorList(const Main& M) {
    return M.lbl_3Brunner.caption() == M.lb_BaseRunner.list(1) && M.lbl_2Brunner.caption() == M.lb_BaseRunner.list(2) &&
           M.lbl_1Brunner.caption() == M.lb_BaseRunner.list(3);
}

}  // namespace qlb
