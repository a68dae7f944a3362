#pragma once
#include "ErrorsFixture.h"
#include "core/CustMsgBoxStretch.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "running/Running.h"

namespace qlb {

// A started game whose team grids hold the lines a stretch test needs.
struct Stretch : ErrorsFixture {
    Grid& visitors;
    Grid& home;
    Stretch()
        : visitors(g.PlayerDataForm().MSFlexGrid1), home(g.PlayerDataForm().MSFlexGrid2) {
        for (Grid* grid : {&visitors, &home}) {
            grid->setRows(50);
            grid->setCols(21);
        }
        M.Text1(0).setText("Speedy");
        M.tb_ManRunning.setText("");
        M.lbl_SafePct.setCaption("0");
    }
    // A batting line with its stolen bases and times caught.
    void player(Grid& grid, int row, const std::string& name, const std::string& sb, const std::string& cs,
                const std::string& pos = "LF") {
        grid.setTextMatrix(row, 1, name);
        grid.setTextMatrix(row, 3, pos);
        grid.setTextMatrix(row, 15, sb);
        grid.setTextMatrix(row, 16, cs);
    }
    // The batter alone on the base his hit reached (entry 3 first ... 1 third).
    void batterOn(int entry) {
        M.lb_BaseRunner.clear();
        for (int i = 0; i < 4; ++i) M.lb_BaseRunner.addItem(i == entry ? "Speedy" : ".");
    }
    // Answers the next prompt; then closes the outcome box and keeps its text.
    std::string outcome;
    void answer(bool yes) {
        t.platform.modalResponders.push_back([yes](Form& f) {
            auto& box = dynamic_cast<StretchPrompt&>(f);
            (yes ? box.lbl_Yes : box.lbl_No).Click();
        });
        if (yes)
            t.platform.modalResponders.push_back([this](Form& f) {
                auto& box = dynamic_cast<CustMsgBox&>(f);
                outcome = box.Label1.caption();
                box.Label2.Click();
            });
    }
};

}  // namespace qlb
