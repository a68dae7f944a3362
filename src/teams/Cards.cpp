#include "core/Game.h"
#include "core/Main.h"
#include "forms/ErrorBox.h"
#include "forms/NumberText.h"
#include "teams/Teams.h"

namespace qlb {
namespace {

// Writes a field back in its display pattern. The rewrite is itself a change
// of the card and runs the card's reaction again, which then finds every
// field in its pattern and changes nothing more.
void reformat(TextBox& field, const char* pattern) { field.setText(Format(Val(field.text()), pattern)); }

}  // namespace

// Whichever batter card field changed, the rates are put in their display
// form, and only while a game is in progress.
void Text1_Change(Game& g, int /*index*/) {
    guarded(g, "[ErrQLB001F-207]", [&] {
        auto& M = g.Main();
        if (Val(M.tb_GameInProgress.text()) == 0) return;
        for (int k : {16, 17, 18, 19}) reformat(M.Text1(k), "#.000");
    });
}

// The pitcher card's rates are put in their display form whether or not a
// game is in progress; a card without a pitcher (emptied by the new-game
// reset) stays empty rather than showing rates of nobody.
void Text2_Change(Game& g, int /*index*/) {
    guarded(g, "[ErrQLB001F-208]", [&] {
        auto& M = g.Main();
        if (M.Text2(0).text().empty()) return;
        reformat(M.Text2(3), "#.000");
        reformat(M.Text2(4), "#.00");
        reformat(M.Text2(19), "#.000");
    });
}

}  // namespace qlb
