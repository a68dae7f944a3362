/*
 * Helpers that read lineup entries, the main window's game flag, a stats grid's pitcher rows and
 * the pitchers-bat answer.
 */
#include "lineup/Entries.h"

#include "core/Game.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"

namespace qlb {

std::string namePart(const std::string& entry) { return entry.substr(0, entry.find('_')); }

std::string extensionOf(const std::string& entry) {
    auto p = entry.rfind('_');
    // With no "_" the whole entry is returned. In "A_B_1B" the extension is "1B", while namePart
    // gives "A".
    return p == std::string::npos ? entry : entry.substr(p + 1);
}

std::string selectedText(const ListBox& list) {
    int i = list.listIndex();
    return i < 0 ? std::string() : list.list(i);
}

double gameFlag(Game& g) { return Val(g.Main().tb_GameInProgress.text()); }

int pitcherRow(const Grid& grid, const std::string& name) {
    int pitching = -1, any = -1;
    // Only rows 1 to 49 below the grid's row count are searched. A later match overwrites an
    // earlier one, so the last row wins in each kind.
    for (int r = 1; r <= 49 && r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 1) != name) continue;
        any = r;
        if (grid.textMatrix(r, 3) == "P") pitching = r;
    }
    return pitching >= 0 ? pitching : any;
}

bool pitchersBatAnswered(Game& g) {
    auto& P = g.PlayerDataForm();
    return P.Option1.value() || P.Option2.value();
}

}  // namespace qlb
