// A checkpoint puts every window back as it stood, events unrun, but for the
// changes marked to keep, which stay property by property.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "forms/Checkpoint.h"
#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/Runtime.h"
#include "forms/Timer.h"

using namespace qlb;

namespace {

class Window : public Form {
public:
    Window(Runtime& rt, const char* name)
        : Form(rt, name), label(*this, "lbl"), list(*this, "lst"), grid(*this, "grd", 3, 3), tick(*this, "tmr", 100, true) {}
    Label label;
    ListBox list;
    Grid grid;
    Timer tick;
};

struct CheckpointTest : ::testing::Test {
    FakePlatform platform;
    ScriptedRng rng;
    Runtime rt{platform, rng};
    Window main{rt, "Main"}, dialog{rt, "Dialog"};
    std::vector<Form*> forms{&main, &dialog};
    int events = 0;
    CheckpointTest() {
        platform.setScheduler(&rt.scheduler());
        for (Form* f : forms) f->finishDesign();
        main.load();
        main.show();
        main.label.Change = [this] { ++events; };
        main.list.Click = [this] { ++events; };
        main.Form_Load = dialog.Form_Load = [this] { ++events; };
        main.Form_Unload = dialog.Form_Unload = [this](int&) { ++events; };
    }
    // Every change made from now on is kept.
    void keepAll(Checkpoint& at) {
        rt.PropertyChanged = [&at](Form& f, Control* c, Properties p, int part) { at.keep(f, c, p, part); };
    }
};

TEST_F(CheckpointTest, PutsEveryWindowBackWithoutRunningAnEvent) {
    main.label.setCaption("at the checkpoint");
    main.grid.setTextMatrix(1, 1, "a");
    const Checkpoint at(forms);
    events = 0;
    main.label.setCaption("later");
    main.label.setVisible(false);
    main.grid.addItem("x\ty\tz");
    main.tick.setEnabled(false);
    main.hide();
    main.setActiveControl(&main.list);
    dialog.load();
    dialog.show();
    events = 0;
    at.putBack();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(main.label.caption(), "at the checkpoint");
    EXPECT_TRUE(main.label.visible());
    EXPECT_EQ(main.grid.rows(), 3);
    EXPECT_EQ(main.grid.textMatrix(1, 1), "a");
    EXPECT_TRUE(main.isShown());
    EXPECT_EQ(main.activeControl(), nullptr);
    EXPECT_FALSE(dialog.isLoaded());
    // The timer runs again, its countdown started afresh.
    EXPECT_TRUE(main.tick.running());
    int ticks = 0;
    main.tick.Tick = [&] { ++ticks; };
    rt.scheduler().advance(100);
    EXPECT_EQ(ticks, 1);
}

TEST_F(CheckpointTest, AWindowUnloadedSinceComesBackLoadedAsItWas) {
    dialog.load();
    dialog.label.setCaption("shown");
    const Checkpoint at(forms);
    dialog.unload();
    events = 0;
    at.putBack();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(dialog.label.caption(), "shown");
    EXPECT_TRUE(dialog.tick.running());
}

TEST_F(CheckpointTest, KeepsWhatWasMarkedPropertyByPropertyTheLastChangeWinning) {
    main.list.addItem("one");
    main.list.addItem("two");
    Checkpoint at(forms);
    // Not kept: the list's entries, the label's look, a cell.
    main.list.addItem("three");
    main.label.setVisible(false);
    main.grid.setTextMatrix(1, 1, "not kept");
    keepAll(at);
    // Kept: the selection, the caption (twice, the last counts), one cell
    // of the grid and the window's place.
    main.list.setListIndex(1);
    main.label.setCaption("first");
    main.label.setCaption("kept");
    main.grid.setTextMatrix(2, 2, "kept");
    main.move(10, 20);
    rt.PropertyChanged = nullptr;
    main.label.setCaption("after");
    at.putBack();
    EXPECT_EQ(main.list.items(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(main.list.listIndex(), 1);
    EXPECT_EQ(main.label.caption(), "kept");
    EXPECT_TRUE(main.label.visible());
    EXPECT_EQ(main.grid.textMatrix(1, 1), "");
    EXPECT_EQ(main.grid.textMatrix(2, 2), "kept");
    EXPECT_EQ(main.left(), 10);
    EXPECT_EQ(main.top(), 20);
}

TEST_F(CheckpointTest, AWindowLoadedAndUsedMeanwhileIsKept) {
    Checkpoint at(forms);
    keepAll(at);
    dialog.label.setCaption("used");  // loads it
    dialog.show();
    rt.PropertyChanged = nullptr;
    at.putBack();
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.label.caption(), "used");
    // Closed again meanwhile: unloaded, in its design state.
    Checkpoint again(forms);
    keepAll(again);
    dialog.unload();
    rt.PropertyChanged = nullptr;
    dialog.load();
    dialog.label.setCaption("not kept");
    again.putBack();
    EXPECT_FALSE(dialog.isLoaded());
    dialog.load();
    EXPECT_EQ(dialog.label.caption(), "");
}

// A box shown modally after the checkpoint and still waiting as it is put
// back: one whose showing was kept (someone else opened it, and is still
// answering it) keeps its wait, where it stands; one shown by what is taken
// back goes, and its wait with it. What was written into the waiting box
// and not kept (a play's box score in the statistics window) is taken back
// all the same, and what was kept stays. A box not loaded at the
// checkpoint, and loaded since by a change not kept, keeps its wait too: it
// is put back as it was when opened. So is one opened and closed before,
// then opened again, at once or after a load not kept: nothing it held
// before it was closed comes back.
TEST_F(CheckpointTest, ABoxWaitingKeepsItsWaitWhenItsShowingWasKept) {
    enum class Before { Nothing, OpenedAndClosed, OpenedClosedAndLoadedUnkept };
    const struct {
        const char* name;
        bool loadedAtCheckpoint, showingKept;
        Before before;
        const char* cell;  // as put back
    } cases[] = {
        {"its showing kept", true, true, Before::Nothing, "at the checkpoint"},
        {"its showing taken back", true, false, Before::Nothing, "at the checkpoint"},
        {"its showing kept, loaded since", false, true, Before::Nothing, "when opened"},
        {"opened and closed before", true, true, Before::OpenedAndClosed, ""},
        {"opened and closed before, loaded since", true, true, Before::OpenedClosedAndLoadedUnkept, "when opened"},
        {"not loaded at the checkpoint, opened and closed before", false, true, Before::OpenedAndClosed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.unload();
        if (c.loadedAtCheckpoint) dialog.grid.setTextMatrix(1, 1, "at the checkpoint");
        Checkpoint at(forms);
        if (!c.loadedAtCheckpoint) dialog.grid.setTextMatrix(1, 1, "when opened");  // loads it, not kept
        if (c.showingKept) keepAll(at);
        if (c.before != Before::Nothing) {
            dialog.grid.setTextMatrix(2, 2, "first opening");
            dialog.move(10, 20);
            dialog.show();
            dialog.unload();
        }
        if (c.before == Before::OpenedClosedAndLoadedUnkept) {
            rt.PropertyChanged = nullptr;
            dialog.grid.setTextMatrix(1, 1, "when opened");
            keepAll(at);
        }
        dialog.label.setCaption("opened");
        bool shown = false, waiting = false;
        float left = 0;
        std::string label, cell, firstCell;
        platform.modalResponders.push_back([&](Form&) {
            rt.PropertyChanged = nullptr;
            dialog.grid.setTextMatrix(1, 1, "written meanwhile");
            dialog.move(100, 200);  // placed by someone else while it waits
            at.putBack();
            shown = dialog.isShown();
            waiting = dialog.isModal();
            left = dialog.left();
            label = dialog.label.caption();
            cell = dialog.grid.textMatrix(1, 1);
            firstCell = dialog.grid.textMatrix(2, 2);
            if (shown) dialog.hide();
        });
        dialog.showModal();
        EXPECT_EQ(shown, c.showingKept);
        EXPECT_EQ(waiting, c.showingKept);
        if (c.showingKept) {
            EXPECT_EQ(left, 100);
        }
        EXPECT_EQ(label, c.showingKept ? "opened" : "");
        EXPECT_EQ(cell, c.cell);
        EXPECT_EQ(firstCell, "");
    }
}

}  // namespace
