#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleGame.h"
#include "TestGame.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "lineup/Lineup.h"

namespace qlb {

using Items = std::vector<std::string>;

// A started game with the player data window's lists filled by hand, so a
// test states exactly the lineups, benches and pitchers it needs.
struct EditorTest : ::testing::Test {
    TestGame t;
    Game& g = t.g();
    PlayerDataForm& P = g.PlayerDataForm();
    Main& M = g.Main();

    void SetUp() override { t.start(); }

    static void fill(ListBox& l, const Items& items) {
        l.clear();
        for (const auto& s : items) l.addItem(s);
    }

    // Answers "Will pitchers be batting?" ("YES" when true).
    void answer(bool pitchersBat) { (pitchersBat ? P.Option1 : P.Option2).setValue(true); }

    // A press on entry `index` whose drag ends on `target` (no drop when null).
    void drag(ListBox& list, int index, Control* target) {
        P.StartDrag = [target](ListBox&, const std::string& text) {
            if (target && target->DragDrop) target->DragDrop(text, 0, 0);
        };
        pressListEntry(list, index);
        P.StartDrag = nullptr;
    }

    // The modal windows the next steps show: each is recorded (a message
    // box with its text) and closed as the user would.
    std::vector<std::string> shown;
    void closeModals(int n) { recordAndCloseModals(t, n, shown); }

    // A pitcher list drags by itself: the press, then the drop on the mound.
    void dragPitcher(ListBox& pitchers, int index) { dragPitcherToMound(P, pitchers, index); }
};

}  // namespace qlb
