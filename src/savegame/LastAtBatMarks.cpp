// The marks the last at-bat left on the cards, which show between batters
// until "Next Up..." clears them. A saved game holds the play they tell
// (the card that decided, the play chosen, the result, the error, the
// runners after the play), not the marks: the load paints them from it. A
// steal tried after the play whitens some of them, and tells its outcome in
// the ticker.
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/CardSide.h"
#include "engine/Fields.h"
#include "forms/NumberText.h"
#include "savegame/SavedGameInternal.h"
#include "strategy/Strategy.h"

namespace qlb {
namespace {

// The play codes of the hit-and-run, the bunt and the squeeze.
constexpr double kHitAndRun = 1, kBunt = 777, kSqueeze = 555;

// How the call of a bunt or a squeeze played begins, before the batter's
// name, in either card's words: every outcome's, success or failure. No
// other play's call begins so.
constexpr const char* kBuntAndSqueezeCalls[] = {
    "The BUNT was on...SUCCESS!  ", "The BUNT was on...SUCCESS! ", "[P1] The BUNT was on...SUCCESS; textbook bunt!  ",
    "[P2] The BUNT was on...SUCCESS! ", "Bunt fails; ", "The SQUEEZE BUNT was on...SUCCESS!  ",
    "The SQUEEZE BUNT FAILS! ", "Squeeze bunt fails; "};

// What only the call of a failed hit-and-run says, somewhere in its words:
// every outcome's, the strikeout's among them, but the fly ball or ground
// ball whose out ends the half, which is told without a call, and the ball
// a fielder drops, whose call tells the error alone (the kind of ball in
// play tells those).
constexpr const char* kFailedHitAndRunCalls[] = {
    "'s throw is late; runner is SAFE with a stolen base.", " can't execute the hit and run...",
    " nails the runner on the move...", "Hit and run fails. ", " tags...he's going", " is too far off base...",
    " has to retreat back to 2nd. ", " pops out on the Hit-And-Run. ", " can't get back in time...he's OUT! ",
    " isn't going to make it back...he's OUT! ", "The hit and run was on...", " can't come through on the hit and run; "};

// Whether the play chosen for the last batter is the hit-and-run: its play
// code says so until "Next Up...", which clears it also where it is
// refused; then its hit's ticker line or its failure's call says so still,
// and where the failure has no call of its own, its ball in play: the kind
// of ball is set only by the card's out draw and by the failed
// hit-and-run, and only a completed "Next Up..." clears it.
bool hitAndRunChosen(const Main& M, const CardSide& s) {
    if (Val(M.tb_HitNRun.text()) == kHitAndRun || HitAndRunHitToldLast(M)) return true;
    if (Val(M.tb_GoFo.text()) != 0 && !drewAnOutInPlay(s)) return true;
    const std::string& call = M.lbl_Result_2.caption();
    for (const char* words : kFailedHitAndRunCalls)
        if (call.find(words) != std::string::npos) return true;
    return false;
}

// The result cell of each hit on its card: single, double, triple, home
// run.
struct HitMark {
    const char* word;
    int cell;
};
constexpr HitMark kHits[] = {{"Single", 0}, {"Double", 1}, {"Triple", 2}, {"HOME RUN!", 3}};

// The hit a hit call tells: "Single-RF" and the like. A stretch changes the
// result word, not the call, and the cell is the hit's as it landed.
const HitMark* hitOf(const Main& M) {
    const std::string& call = M.lbl_Result.caption();
    for (const HitMark& hit : kHits) {
        const std::string word = hit.word;
        if (call.rfind(word + "-", 0) == 0 || M.lbl_PureResult.caption() == word) return &hit;
    }
    return nullptr;
}

// A single sends the runners one base (green) or two (blue), a double two
// (green) or three (yellow), by a draw the file does not hold. The runners
// after the play, [left, third, second, first], can rule out the further
// way (a runner on second after a single, on third after a double came
// from first) but never the first: the bases before the hit, which would,
// are not saved. The cell is painted as the first way paints it; only a
// hit-and-run tells the further way, as it always takes it.
Colour variantColour(bool hitAndRun, int cell) {
    if (!hitAndRun) return colours::Green;
    return cell == 0 ? colours::Blue : colours::Yellow;
}

// A successful bunt's call tells the sacrifice (in either card's words)
// from the single.
bool sacrificeCall(const Main& M) {
    const std::string& call = M.lbl_Result_2.caption();
    for (const char* tail : {" gets it done...perfect bunt! ", " laid down a beauty. "})
        if (call.find(tail) != std::string::npos) return true;
    return false;
}

// A ground ball a fielder did not handle: the call names the error.
bool groundBallError(const Main& M) {
    return M.lbl_PureResult.caption() == "Groundball" && M.lbl_Groundout_Loc.caption().rfind("E", 0) == 0;
}

void paintMarks(Main& M) {
    // The error light is not among them: a load puts it out, whatever the
    // last play dropped.
    if (groundBallError(M)) M.tb_Text1(4).setBackColor(colours::Blue);
    const bool pitcherCard = M.lbl_PitcherStats.backColor() == colours::CardMarkBlue;
    const bool batterCard = M.lbl_BatterStats.backColor() == colours::CardMarkBlue;
    const std::string& word = M.lbl_PureResult.caption();
    if (!pitcherCard && !batterCard) {
        // No card was drawn: the intentional walk.
        if (word == "BB") M.tb_Text1(4).setBackColor(colours::Yellow);
        return;
    }
    const CardSide s = pitcherCard ? pitcherSide(M) : batterSide(M);
    if (BuntOrSqueezeChosen(M)) {
        // A bunt or a squeeze takes no hit decision: the card shows a hit.
        // A strikeout on the bunt rests the batter card's light; a single
        // marks the batter card's cell, unless it was the sacrifice with
        // nobody to sacrifice for, which its call line tells.
        s.hitStatus.setBackColor(colours::Green);
        if (word == "K") M.lbl_HitStatus.setBackColor(kMarkResting);
        if (word == "Single" && !sacrificeCall(M)) M.tb_Text1(0).setBackColor(colours::Green);
        return;
    }
    const HitMark* hit = hitOf(M);
    const bool hitAndRun = hitAndRunChosen(M, s);
    if (hitAndRun && !hit) {
        // The hit-and-run failed at the hit decision and played the ball
        // its own way; a strikeout on it rests the batter card's light.
        s.hitStatus.setBackColor(colours::Yellow);
        if (word == "K") M.lbl_HitStatus.setBackColor(kMarkResting);
        return;
    }
    if (hit) {
        s.hitStatus.setBackColor(colours::Green);
        TextBox& cell = *s.hitCells[static_cast<std::size_t>(hit->cell)];
        cell.setBackColor(hit->cell <= 1 ? variantColour(hitAndRun, hit->cell) : colours::Green);
        if (s.pitcherCard && hit->cell == 1) s.P_2B.setBackColor(colours::Green);
        // The pitcher card marks a single that flew, not one that rolled.
        if (s.pitcherCard && hit->cell == 0 && !LastBallMayHaveRolled(M)) s.P_S.setBackColor(colours::Green);
        return;
    }
    if (word == "K") {
        s.strikeoutCell.setBackColor(colours::Red);
    } else if (word == "BB") {
        s.walkCell.setBackColor(colours::Yellow);
    } else if (!word.empty()) {
        s.hitStatus.setBackColor(colours::Yellow);
        s.outMark.setBackColor(colours::Red);
    }
}

}  // namespace

bool BuntOrSqueezeChosen(const Main& M) {
    const double mode = Val(M.tb_HitNRun.text());
    if (mode == kBunt || mode == kSqueeze) return true;
    const std::string& call = M.lbl_Result_2.caption();
    for (const char* lead : kBuntAndSqueezeCalls)
        if (call.rfind(lead + M.Text1(0).text(), 0) == 0) return true;
    return false;
}

void LastAtBatMarks(Game& g) {
    auto& M = g.Main();
    if (!M.lbl_Command3.enabled()) return;
    paintMarks(M);
    // A steal tried since (the ticker tells it last, safe or caught)
    // whitened what its dialog whitens as it closed.
    if (StealToldLast(M)) WhitenCardsAfterSteal(M);
}

}  // namespace qlb
