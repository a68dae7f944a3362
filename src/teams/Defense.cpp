#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/ErrorBox.h"
#include "lineup/Entries.h"
#include "teams/Teams.h"
#include "ui/Dialogs.h"

namespace qlb {
namespace {

std::string lastChars(const std::string& s, size_t n) { return s.substr(s.size() - std::min(n, s.size())); }

// The player data window's team rows that can hold a player line.
int lastPlayerRow(const Grid& grid) { return std::min(49, grid.rows() - 1); }

struct Side {
    ListBox& lineup;
    Grid& grid;
    Label& pitcher;
};

void putOnField(Game& g, const Side& side) {
    auto& M = g.Main();
    auto& P = g.PlayerDataForm();
    if (side.lineup.listCount() != 9) {
        ShowCustMsgBoxERR(g, "Each lineup must have 9 players");
        Center_Forms(g, M, M);
        P.show();
        return;
    }
    for (int k = 0; k <= 8; ++k) M.tb_FieldPosition(k).setText("");

    // Fielders by the ending of their lineup entries; a later entry with the
    // same ending takes the label. "_DH" and "_Pi" put nobody on the field.
    const std::pair<const char*, Label*> threeChar[] = {{"_1B", &M.lbl_1st}, {"_2B", &M.lbl_2nd},
                                                        {"_3B", &M.lbl_3rd}, {"_SS", &M.lbl_SS},
                                                        {"_LF", &M.lbl_LF},  {"_CF", &M.lbl_CF},
                                                        {"_RF", &M.lbl_RF}};
    // Each entry is read by selecting it, which runs the lineup's click.
    for (int i = 0; i <= 8; ++i) {
        side.lineup.setListIndex(i);
        const std::string entry = side.lineup.list(side.lineup.listIndex());
        P.tb_ListSelected.setText(lastChars(entry, 3));
        for (auto [ending, label] : threeChar)
            if (P.tb_ListSelected.text() == ending) label->setCaption(entry.substr(0, entry.size() - 3));
    }
    for (int i = 0; i <= 8; ++i) {
        side.lineup.setListIndex(i);
        const std::string entry = side.lineup.list(side.lineup.listIndex());
        P.tb_ListSelected.setText(lastChars(entry, 2));
        if (P.tb_ListSelected.text() == "_C") M.lbl_Catch.setCaption(entry.substr(0, entry.size() - 2));
    }

    // Fielding percentages by name: the last matching row gives it. Every
    // player row is searched: pitchers' lines often stand far down the file.
    Label* const fielders[] = {&M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd,
                               &M.lbl_SS,    &M.lbl_LF,  &M.lbl_CF,  &M.lbl_RF};
    const Grid& grid = side.grid;
    for (int r = 1; r <= lastPlayerRow(grid); ++r)
        for (int k = 1; k <= 8; ++k)
            if (fielders[k - 1]->caption() == grid.textMatrix(r, 1))
                M.tb_FieldPosition(k).setText(grid.textMatrix(r, 20));

    // The pitcher's percentage comes from his pitching line ("P") when he has
    // one, as the mound drop reads it: his batting line ("Pi") standing below
    // it must not change the percentage at the next "Next Up...".
    M.lbl_Pitch.setCaption(side.pitcher.caption());
    if (int r = pitcherRow(grid, M.lbl_Pitch.caption()); r >= 0)
        M.tb_FieldPosition(0).setText(grid.textMatrix(r, 20));
}

}  // namespace

void Home_Defense(Game& g) {
    guarded(g, "[ErrQLB001F-132]", [&] {
        auto& P = g.PlayerDataForm();
        putOnField(g, {P.lb_Team2Players, P.MSFlexGrid2, P.lbl_HomePitcher});
    });
}

void Visitor_Defense(Game& g) {
    guarded(g, "[ErrQLB001F-133]", [&] {
        auto& P = g.PlayerDataForm();
        putOnField(g, {P.lb_Team1Players, P.MSFlexGrid1, P.lbl_VisPitcher});
    });
}

void Clear_Defense(Game& g) {
    guarded(g, "[ErrQLB001F-134]", [&] {
        auto& M = g.Main();
        for (Label* l : {&M.lbl_LF, &M.lbl_CF, &M.lbl_RF, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS,
                         &M.lbl_Catch, &M.lbl_Pitch})
            l->setCaption("");
    });
}

}  // namespace qlb
