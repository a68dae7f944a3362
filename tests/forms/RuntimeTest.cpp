/*
 * Tests for the forms runtime on a fake platform with scripted random draws. The fixture builds
 * one Window holding a control of each kind, calls finishDesign after the constructor has set
 * design values, and hands the platform the runtime's scheduler. The tests cover loading a window
 * on first touch, when events run, unload restoring the design values, snapshots, and modal waits
 * that advance virtual time. They also cover a game starting over and the error box's text. Text
 * decoding and the random draws are checked at the end.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "forms/ControlArray.h"
#include "forms/ErrorBox.h"
#include "forms/Form.h"
#include "forms/Grid.h"
#include "forms/Runtime.h"
#include "forms/TextFile.h"
#include "forms/Timer.h"

using namespace qlb;

namespace {

// The constructor sets the design values that unload brings back: caption "design", field "0", and
// grid cell (0,0) "title". The tests treat tick as enabled with a 100 ms interval, and cells as
// holding indexes 0 to 2.
class Window : public Form {
public:
    explicit Window(Runtime& rt)
        : Form(rt, "Window"), caption(*this, "lbl"), field(*this, "tb"), list(*this, "lst"), grid(*this, "grd", 3, 3),
          tick(*this, "tmr", 100, true), cells(*this, "cell", 3), a(*this, "a"), b(*this, "b") {
        caption.setCaption("design");
        field.setText("0");
        grid.setTextMatrix(0, 0, "title");
    }
    Label caption;
    TextBox field;
    ListBox list;
    Grid grid;
    Timer tick;
    ControlArray<TextBox> cells;
    OptionButton a, b;
};

struct RuntimeFixture : ::testing::Test {
    FakePlatform platform;
    ScriptedRng rng;
    Runtime rt{platform, rng};
    Window w{rt};
    // Linking the platform to the scheduler lets a modal wait move virtual time, which is why
    // timers tick during showModal.
    RuntimeFixture() {
        platform.setScheduler(&rt.scheduler());
        w.finishDesign();
    }
};

}  // namespace

// Reading a control's property loads the window. Later touches do not load it again, so loads
// stays 1.
TEST_F(RuntimeFixture, TouchingAControlLoadsTheWindowOnce) {
    int loads = 0;
    w.Form_Load = [&] { ++loads; };
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(w.caption.caption(), "design");
    EXPECT_TRUE(w.isLoaded());
    w.field.setText("1");
    EXPECT_EQ(loads, 1);
}

// Change runs synchronously inside setText, so "change:5" is recorded before "after". Setting the
// same value raises nothing.
TEST_F(RuntimeFixture, ChangeRunsInsideTheAssignmentAndOnlyOnARealChange) {
    std::vector<std::string> seen;
    w.field.Change = [&] { seen.push_back("change:" + w.field.text()); };
    w.field.setText("0");  // same value: no change
    EXPECT_TRUE(seen.empty());
    w.field.setText("5");
    seen.push_back("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"change:5", "after"}));
}

// Selecting the index already selected raises no second Click. Index 2 of a two-item list and
// list(5) are out of range. Setting b clears a.
TEST_F(RuntimeFixture, CodeSelectionRaisesClickAndOptionButtonsExcludeEachOther) {
    int clicks = 0;
    w.list.Click = [&] { ++clicks; };
    w.list.addItem("x");
    w.list.addItem("y");
    w.list.setListIndex(1);
    w.list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(w.list.setListIndex(2), RuntimeError);
    EXPECT_THROW(w.list.list(5), RuntimeError);
    w.a.setValue(true);
    w.b.setValue(true);
    EXPECT_FALSE(w.a.value());
}

// After unload the window's state is back to its design: rows drop from 10 to 3, added items and
// cells empty, and the title cell returns. The first read after unload loads the window again.
TEST_F(RuntimeFixture, UnloadRestoresTheDesignState) {
    w.caption.setCaption("changed");
    w.list.addItem("x");
    w.grid.setTextMatrix(2, 2, "cell");
    w.grid.setRows(10);
    w.cells(2).setText("z");
    w.show();
    w.unload();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(w.caption.caption(), "design");  // loads it again
    EXPECT_EQ(w.list.listCount(), 0);
    EXPECT_EQ(w.grid.rows(), 3);
    EXPECT_EQ(w.grid.textMatrix(0, 0), "title");
    EXPECT_EQ(w.grid.textMatrix(2, 2), "");
    EXPECT_EQ(w.cells(2).text(), "");
    EXPECT_THROW(w.cells(3), RuntimeError);
}

// A list's first entry shown stays among its entries and goes back to the
// top when the list is emptied or unloaded.
TEST_F(RuntimeFixture, AListsTopEntryStaysAmongItsEntries) {
    // The top index is clamped to the last entry, so 9 gives 4 with five items and 3 after one
    // removal. Clearing or unloading resets it to 0, and a negative index raises an error.
    for (const char* e : {"a", "b", "c", "d", "e"}) w.list.addItem(e);
    w.list.setTopIndex(9);
    EXPECT_EQ(w.list.topIndex(), 4);
    w.list.removeItem(0);
    EXPECT_EQ(w.list.topIndex(), 3);
    w.list.clear();
    EXPECT_EQ(w.list.topIndex(), 0);
    w.list.addItem("a");
    w.list.addItem("b");
    w.list.setTopIndex(1);
    w.unload();
    EXPECT_EQ(w.list.topIndex(), 0);
    EXPECT_THROW(w.list.setTopIndex(-1), RuntimeError);
}

// A window restored from a snapshot of it is as it was then, its timers'
// settings included, and runs none of its events; a modal wait on it ends.
TEST_F(RuntimeFixture, AWindowPutBackIsAsRecordedAndRunsNoEvent) {
    // The snapshot is taken after load. The handlers are set only after the changes, so events
    // counts only what the restore itself would raise.
    w.load();
    const Form::State start = w.snapshot();
    w.caption.setCaption("changed");
    w.field.setText("5");
    w.list.addItem("x");
    w.list.setListIndex(0);
    w.grid.setTextMatrix(2, 2, "cell");
    w.tick.setInterval(40);
    w.tick.setEnabled(false);
    w.move(100, 200);
    int events = 0;
    w.Form_Load = [&] { ++events; };
    w.Form_Unload = [&](int&) { ++events; };
    w.field.Change = [&] { ++events; };
    w.list.Click = [&] { ++events; };
    // The responder runs while showModal waits. Restoring ends that wait, so the window is hidden
    // but still loaded.
    platform.modalResponders.push_back([&](Form&) { w.restore(start); });
    w.showModal();
    EXPECT_FALSE(w.isShown());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(w.caption.caption(), "design");
    EXPECT_EQ(w.field.text(), "0");
    EXPECT_EQ(w.list.listCount(), 0);
    EXPECT_EQ(w.list.listIndex(), -1);
    EXPECT_EQ(w.grid.textMatrix(2, 2), "");
    EXPECT_EQ(w.left(), start.window.left);
    EXPECT_TRUE(w.tick.enabled());
    EXPECT_EQ(w.tick.interval(), 100);
}

// With a 100 ms interval, the third tick hides the window at virtual time 300, and that ends the
// modal wait.
TEST_F(RuntimeFixture, ModalWaitKeepsTimersTicking) {
    int ticks = 0;
    w.tick.Tick = [&] {
        if (++ticks == 3) w.hide();
    };
    platform.modalResponders.push_back([](Form&) {});  // the user does nothing
    w.showModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(w.isShown());
    EXPECT_EQ(rt.scheduler().now(), 300);
}

// An event waiting in a modal window when the game starts over ends there,
// and so does the event holding it (a click raised by code, a play's step
// in a tick): the game it belonged to is gone. The user's own event given
// meanwhile, and whoever handed the game the outer one, go on.
TEST_F(RuntimeFixture, AGameStartingOverEndsTheEventsThatWaitedAcrossIt) {
    // Pass one: the user's event, inner, outer, then the view. Pass two: startOver inside the
    // user's event still lets that event finish, but the inner and outer events end without their
    // pushes, and only the view goes on.
    std::vector<std::string> seen;
    bool startOver = false;
    platform.modalUser = [&](Form&) {
        rt.runGameEvent([&] {
            if (startOver) rt.startOver();
            w.hide();
            seen.push_back("the user's event");
        });
    };
    for (const bool over : {false, true}) {
        startOver = over;
        rt.runGameEvent([&] {
            rt.runGameEvent([&] {
                w.showModal();
                seen.push_back("inner event goes on");
            });
            seen.push_back("outer event goes on");
        });
        seen.push_back("the view");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"the user's event", "inner event goes on", "outer event goes on",
                                              "the view", "the user's event", "the view"}));
}

// In 250 ms the timer ticks at 100 and 200. Re-enabling restarts the full 100 ms countdown, so 99
// ms gives no tick and the next 1 ms gives one. Unload stops the timer.
TEST_F(RuntimeFixture, TimersTickInVirtualTimeAndRestartOnEnable) {
    int ticks = 0;
    w.tick.Tick = [&] { ++ticks; };
    w.load();
    rt.scheduler().advance(250);
    EXPECT_EQ(ticks, 2);
    w.tick.setEnabled(false);
    rt.scheduler().advance(1000);
    EXPECT_EQ(ticks, 2);
    w.tick.setEnabled(true);
    rt.scheduler().advance(99);
    EXPECT_EQ(ticks, 2);
    rt.scheduler().advance(1);
    EXPECT_EQ(ticks, 3);
    w.unload();
    rt.scheduler().advance(1000);
    EXPECT_EQ(ticks, 3);
}

// guarded turns a RuntimeError into one Critical box titled "Program Error", built from the given
// prefix, the number and the description. ProgramEnd passes through it uncaught.
TEST_F(RuntimeFixture, ProgramErrorBoxHasTheExactText) {
    guarded(rt, "[ErrQLB001F-011]", [] { throw RuntimeError(13, "Type mismatch"); });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Program Error");
    EXPECT_EQ(platform.messages[0].style, mb::Critical);
    EXPECT_EQ(platform.messages[0].text,
              "[ErrQLB001F-011] The following error has occurred: 13, Type mismatch\n\n"
              "Please send any numeric error codes to support@quillembury-baseball.example");
    EXPECT_THROW(guarded(rt, "x", [] { throw ProgramEnd{}; }), ProgramEnd);
}

// On the 3x3 grid, row 3 is out of range. addItem splits its text at tabs into a new fourth row.
TEST_F(RuntimeFixture, GridCellsOutOfRangeAreRunTimeErrors) {
    EXPECT_THROW(w.grid.textMatrix(3, 0), RuntimeError);
    w.grid.addItem("a\tb\tc");
    EXPECT_EQ(w.grid.rows(), 4);
    EXPECT_EQ(w.grid.textMatrix(3, 1), "b");
}

// Valid UTF-8 stays as it is. Text that is not valid UTF-8 is read byte by byte as Windows-1252
// and re-encoded as UTF-8.
TEST(TextFile, InvalidUtf8IsReadAsWindows1252) {
    EXPECT_EQ(decodeText("caf\xc3\xa9"), "caf\xc3\xa9");
    EXPECT_EQ(decodeText("caf\xe9"), "caf\xc3\xa9");
    EXPECT_EQ(decodeText("\x93quoted\x94"), "\xe2\x80\x9cquoted\xe2\x80\x9d");
}

// SeededRng's draw(6) stays within 1 to 6. ScriptedRng returns its planned values in turn, then
// throws UnplannedDraw once they run out.
TEST(Rng, DrawIsWholePartOfNTimesUniformPlusOne) {
    SeededRng rng(7);
    for (int i = 0; i < 1000; ++i) {
        int d = rng.draw(6);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 6);
    }
    ScriptedRng scripted{3};
    EXPECT_EQ(scripted.draw(5), 3);
    EXPECT_THROW(scripted.draw(5), UnplannedDraw);
}
