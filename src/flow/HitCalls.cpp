// The hit calls: one of fifteen lines per kind of hit, naming the batter.
#include "core/Game.h"
#include "core/Main.h"
#include "flow/Flow.h"
#include "forms/ErrorBox.h"

namespace qlb {
namespace {

// A call line is before, then the batter's name, then after. An empty before starts the line with
// the name.
struct Call {
    const char* before;
    const char* after;
};
using Calls = Call[15];

// Repeated lines are kept as separate entries: they come out more often.
constexpr Calls kSingle = {
    {"That's a base hit for ", "---"},
    {"", " got just enough wood on that one... it's a hit---"},
    {"", " had to go low to get that one...base hit---"},
    {"Base hit for ", "...textbook hitting---"},
    {"It's a solid base hit for ", "---"},
    {"Right on the money; that's a single for ", "---"},
    {"Nice piece of hitting by ", "...that's a single---"},
    {"", " stuck with it...base hit on a full count---"},
    {"Single for ", "---"},
    {"Single for ", "---"},
    {"Single for ", "---"},
    {"Single for ", "---"},
    {"Base hit for ", "---"},
    {"Base hit for ", "---"},
    {"Base hit for ", "---"},
};

// Entries such as "DOUBLE " join straight onto the name, e.g. "DOUBLE " plus the name plus "---".
// Four identical ones make that call four of the fifteen entries.
constexpr Calls kDouble = {
    {"He got ahold of that one--DOUBLE for ", "---"},
    {"", " put plenty of wood on that one... it's a DOUBLE---"},
    {"", " had to use a 5-iron to get that one...DOUBLE---"},
    {"TWO BASES on that one for ", "...nice hitting---"},
    {"It's a DOUBLE for ", "---"},
    {"There's one into no-man's-land; DOUBLE for ", "---"},
    {"Heavy smack by ", "...that'll get to the fence..it's a DOUBLE---"},
    {"", " had to slap at that pitch but he nailed it...DOUBLE on a full count---"},
    {"DOUBLE ", "---"},
    {"DOUBLE ", "---"},
    {"DOUBLE ", "---"},
    {"DOUBLE ", "---"},
    {"DEUCE!---two bases for ", "---"},
    {"TWO BAGS ", "---"},
    {"DOUBLE BAGGER for ", "---"},
};

constexpr Calls kTriple = {
    {"All the way to the wall; it's a TRIPLE for ", "---"},
    {"That's an easy triple for ", "---"},
    {"It's a triple onto the warning track for ", "---"},
    {"It's gonna roll forever.... a stand up triple for ", "---"},
    {"Straight towards the wall, that's a triple for ", "---"},
    {"Three bases on that one....stand up triple for ", "---"},
    {"Its a deep shot...that's gonna be a triple for ", "---"},
    {"That one might be out of here.... three bags for ", "---"},
    {"", " hits one deep and long...it's a triple all the way to the warning track---"},
    {"TRIPLE ", "---"},
    {"TRIPLE ", "---"},
    {"STAND-UP TRIPLE ", "---"},
    {"THREE BAGGER!---3 bases for ", "---"},
    {"3 BAGS for ", "---"},
    {"TRIPLE BAGGER for ", "---"},
};

// The eighth entry's after text starts with a space, so the line reads as the name, a space, then
// "That one's a goner...".
constexpr Calls kHomer = {
    {"WOW! He nailed that one--HOMER for ", "---"},
    {"", " good wood on that one... it's a HOMER!---"},
    {"", " gets all of it! Looked like he used 1-wood to get that one...HOMER---"},
    {"ROUND TRIPPER for ", "...DING-CITY!---"},
    {"Looks like a DINGER!  HOME RUN for ", "---"},
    {"Off to no-man's-land; HOMER for ", "---"},
    {"Thunder shot by ", "...that'll top the fence..it's a HOMER---"},
    {"", " That one's a goner...HOMER with a 3-2 count---"},
    {"HOMER for ", "---"},
    {"HOMER for ", "---"},
    {"HOMER ", "---"},
    {"DINGER for ", "---"},
    {"ROUND TRIP ", "---"},
    {"ROUND TRIPPER ", "---"},
    {"HOMER! 4 BAGS for ", "---"},
};

// Each call has its own error code, which it passes to guarded for that call's error box.
void callHit(Game& g, const char* code, const Calls& calls) {
    guarded(g, code, [&] {
        // The generator is reseeded from the clock before every call's draw.
        g.rng().reseedFromClock();
        // The draw is taken as 1 to 15 and shifted to an index of 0 to 14; on kSingle a draw of 9
        // picks "Single for " plus the name plus "---".
        const Call& c = calls[g.rng().draw(15) - 1];
        auto& M = g.Main();
        // The batter's name comes from Text1(0), the same field "Next Up..." copies into
        // lbl_Batter.
        M.lbl_Result_2.setCaption(c.before + M.Text1(0).text() + c.after);
    });
}

}  // namespace

void Comment_Single(Game& g) { callHit(g, "[ErrQLB001F-080]", kSingle); }
void Comment_Double(Game& g) { callHit(g, "[ErrQLB001F-081]", kDouble); }
void Comment_Triple(Game& g) { callHit(g, "[ErrQLB001F-082]", kTriple); }
void Comment_Homer(Game& g) { callHit(g, "[ErrQLB001F-083]", kHomer); }

}  // namespace qlb
