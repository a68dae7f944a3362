// What the random user can do at a moment: found through the windows'
// controls, not listed by hand, so that a control added to the game is
// clicked too.
#include <algorithm>

#include "HeldTeamFiles.h"
#include "RandomUser.h"
#include "UserInput.h"
#include "core/Bunt.h"
#include "core/CustMsgBoxStretch.h"
#include "core/HitNRun.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"

namespace qlb {
namespace {

using Kind = Control::Kind;

std::string captionOf(const Control& c) {
    switch (c.kind()) {
    case Kind::Label: return static_cast<const Label&>(c).caption();
    case Kind::CommandButton: return static_cast<const CommandButton&>(c).caption();
    case Kind::CheckBox: return static_cast<const CheckBox&>(c).caption();
    case Kind::OptionButton: return static_cast<const OptionButton&>(c).caption();
    case Kind::Menu: return static_cast<const Menu&>(c).caption();
    default: return {};
    }
}

// Whether anything happens when the control is pressed: clicks on a plain
// caption are possible but seldom worth a step.
bool answers(const Control& c) {
    switch (c.kind()) {
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::OptionButton: return true;
    default: return c.Click || c.DblClick || c.MouseDown || c.MouseUp;
    }
}

}  // namespace

std::string RandomUser::describe(const Control& c) {
    std::string d = c.owner().name() + "." + c.name();
    if (c.index() >= 0) d += "(" + std::to_string(c.index()) + ")";
    const std::string caption = captionOf(c);
    if (!caption.empty()) d += " '" + caption.substr(0, 30) + "'";
    return d;
}

// The innermost modal window alone takes the user's input. Without one,
// every shown window, but not the main window while the player data window
// is shown: that one stays docked over it, above every other window.
std::vector<Form*> RandomUser::reachableWindows() {
    if (!modals.empty()) {
        if (modals.back()->isShown()) return {modals.back()};
        return {};
    }
    std::vector<Form*> out;
    const bool editorOnTop = g.PlayerDataForm().isShown();
    for (Form* f : g.forms())
        if (f->isShown() && !(f == &M && editorOnTop)) out.push_back(f);
    return out;
}

std::vector<RandomUser::Choice> RandomUser::choices() {
    std::vector<Choice> out;
    for (Form* f : reachableWindows()) {
        if (takesInput(g, *f)) {
            for (Control* c : f->controls()) addControlChoices(*c, out);
            out.push_back({"click on " + f->name() + "'s background", [f] { clickWindow(*f); }, 0.1});
            out.push_back({"Enter in " + f->name(), [f] { f->pressDefault(); }, 0.2});
            out.push_back({"Escape in " + f->name(), [f] { f->pressCancel(); }, 0.3});
            if (f == &M) addMenuChoices(out);
        }
        // Closing the main window ends the program.
        if (f != &M) out.push_back({"close " + f->name() + " (window system)", [f] { f->requestClose(); }, 0.4});
    }
    out.push_back(ctrlF12());
    out.push_back(waitFor(500 + below(3500)));
    addDiscardChoices(out);
    addParkChoices(out);
    // The stretch prompt answered with Ctrl+F12 held: the key reaches the
    // game while the correction of the bases waits.
    if (!modals.empty())
        if (auto* prompt = dynamic_cast<StretchPrompt*>(modals.back()))
            for (Label* answer : {&prompt->lbl_Yes, &prompt->lbl_No})
                if (clickable(g, *answer))
                    out.push_back({"click " + describe(*answer) + " with Ctrl+F12 held", [this, answer] {
                                       // Now and then held on into the outcome box and what he does there.
                                       t.platform.ctrlF12Until =
                                           t.clock().now() + 1 + below(chance() < 0.4 ? 1500 : 150);
                                       ++cuts["Ctrl+F12 with the stretch prompt answered"];
                                       cutShort("Ctrl+F12 with the stretch prompt answered");
                                       click(g, *answer);
                                   },
                                   1});
    if (playRunning())
        for (auto& [timer, what] : faults.timers()) {
            out.push_back(ctrlF12During(*timer, what));
            out.push_back(errorBoxIn(*timer, what));
        }
    if (playRunning() && late()) out.push_back(errorBoxOnceOver());
    addGoTooLate(out);
    return out;
}

// The bunt dialog, modeless, stays open across "SWING"; the hit-and-run
// and squeeze dialogs are modal, and "SWING" reaches the main window from
// them as if the window system let the click through. "GO for it" then
// comes with the pitch on its way, too late to choose the play, and the
// pitch breaks: the undone play must keep his choice whole.
void RandomUser::addGoTooLate(std::vector<Choice>& out) {
    Label* go = nullptr;
    if (modals.empty() && g.Bunt().isShown()) go = &g.Bunt().lbl_GoForIt;
    if (!modals.empty() && modals.back() == static_cast<Form*>(&g.HitNRun())) go = &g.HitNRun().lbl_GoForIt;
    if (!modals.empty() && modals.back() == static_cast<Form*>(&g.SqueezeBunt())) go = &g.SqueezeBunt().lbl_GoForIt;
    if (!go || !clickable(g, *go) || !M.lbl_Command1.enabled() || !M.isShown()) return;
    const std::string dialog = go->owner().name();
    out.push_back({"SWING with " + dialog + " open, GO for it in the pitch, error box in the pitch", [this, go, dialog] {
                       click(g, M.lbl_Command1);
                       t.clock().runUntil([&] { return M.Timer4.enabled() || !playRunning(); }, 2'000);
                       if (!M.Timer4.enabled()) return;
                       t.clock().advance(below(std::max(1, M.Timer4.interval())));
                       if (clickable(g, *go)) click(g, *go);
                       if (!M.Timer4.enabled()) return;
                       const int before = faults.fired();
                       errorBoxIn(M.Timer4, "pitch").act();
                       if (faults.fired() != before) ++cuts["error box in the pitch after GO for it in " + dialog];
                   },
                   1.5});
}

RandomUser::Choice RandomUser::clickOn(Control& c, double weight) {
    return {"click " + describe(c), [this, &c] { click(g, c); }, weight};
}

void RandomUser::addControlChoices(Control& c, std::vector<Choice>& out) {
    if (c.kind() == Kind::Timer || c.kind() == Kind::Line || c.kind() == Kind::Menu) return;
    // "ABORT GAME" ends the program at once.
    if (&c == &g.PlayerDataForm().Label16) return;
    if (!clickable(g, c)) return;
    const double weight = !answers(c) ? 0.03 : (&c == &M.lbl_Command3 || &c == &M.lbl_Command1) ? 4 : 1;

    if (c.kind() == Kind::ComboBox) {
        auto& combo = static_cast<ComboBox&>(c);
        if (combo.listCount() == 0) return;
        const int i = below(combo.listCount());
        const std::string entry = combo.list(i);
        out.push_back({"choose '" + entry + "' in " + describe(c), [this, &combo, i] { chooseEntry(g, combo, i); }, 0.3});
        if (&c == &M.cmb_SelectOption && clickable(g, M.cmd_GO))
            out.push_back({"choose '" + entry + "' and GO", [this, &combo, i] {
                               chooseEntry(g, combo, i);
                               if (clickable(g, M.cmd_GO)) click(g, M.cmd_GO);
                           },
                           1});
        return;
    }
    if (c.kind() == Kind::ListBox) {
        auto& list = static_cast<ListBox&>(c);
        if (list.listCount() == 0) return;
        const int i = below(list.listCount());
        const std::string what = describe(c) + " entry " + std::to_string(i) + " '" + list.list(i) + "'";
        out.push_back({"press " + what, [this, &list, i] { pressEntry(g, list, i); }, weight});
        out.push_back({"double-click " + what, [this, &list, i] {
                           pressEntry(g, list, i);
                           if (clickable(g, list) && list.DblClick) list.DblClick();
                       },
                       0.2});
        if (list.autoDrag)
            out.push_back({"drag " + what, [this, &list, i] {
                               pressEntry(g, list, i);
                               if (clickable(g, list) && list.listIndex() >= 0)
                                   dropSomewhere(list, list.list(list.listIndex()));
                           },
                           weight});
        return;
    }
    out.push_back(clickOn(c, weight));
    out.push_back({"double-click " + describe(c), [this, &c] { doubleClick(g, c); }, c.DblClick ? 0.5 : 0.05});
}

// A drop onto a position label of the editor (a pitcher mostly onto the
// mound), or nowhere.
void RandomUser::dropSomewhere(ListBox& source, const std::string& text) {
    auto& P = g.PlayerDataForm();
    if (sensibleNow && !source.autoDrag) return;  // a press to select, not to drag
    std::vector<Control*> targets;
    for (Control* c : P.controls())
        if (c->DragDrop && clickable(g, *c)) targets.push_back(c);
    if (source.autoDrag && clickable(g, P.lbl_P))
        targets.insert(targets.end(), 3 * std::max<std::size_t>(1, targets.size() / 4), &P.lbl_P);
    if (targets.empty() || chance() < 0.2) {
        note("  dropped " + text + " nowhere");
        return;
    }
    Control* target = targets[static_cast<std::size_t>(below(static_cast<int>(targets.size())))];
    note("  dropped " + text + " on " + describe(*target));
    target->DragDrop(text, target->width() / 2, target->height() / 2);
}

void RandomUser::addMenuChoices(std::vector<Choice>& out) {
    for (Control* c : M.controls()) {
        if (c->kind() != Kind::Menu || c == &M.mnu_Exit) continue;  // Exit ends the program
        auto& item = static_cast<Menu&>(*c);
        Menu* parent = item.parentMenu();
        if (!parent || !item.visible() || !item.enabled() || !parent->visible() || !parent->enabled()) continue;
        const bool games = c == &M.mnu_SaveGame || c == &M.mnu_LoadGame;
        out.push_back({"menu " + describe(item), [this, &item, parent] {
                           if (parent->Click) parent->Click();
                           if (M.isShown() && modals.empty() && item.Click) item.Click();
                       },
                       games ? 0.5 : 0.2});
    }
}

bool RandomUser::ctrlF12Down() { return t.platform.ctrlF12 || t.clock().now() < t.platform.ctrlF12Until; }

void RandomUser::holdCtrlF12(Scheduler::Ms ms) {
    t.platform.ctrlF12Until = std::max(t.platform.ctrlF12Until, t.clock().now() + ms);
    t.clock().advance(ms);
}

// The key is held for a moment, now and then for a second or more; the
// game's poller looks for it every millisecond.
RandomUser::Choice RandomUser::ctrlF12() {
    return {"Ctrl+F12", [this] {
                if (playRunning()) cutShort("Ctrl+F12");
                holdCtrlF12(chance() < 0.2 ? 200 + below(1500) : 30 + below(150));
            },
            0.5};
}

// A part of the play under way now is cut often; the short waits (the error
// wait, the stretch correction's tenth of a second) come seldom, and go
// quickly, so they are cut more often still.
double RandomUser::cutWeight(const Timer& timer) {
    if (!timer.enabled()) return 0.1;
    return timer.interval() >= 100 ? 6 : 2;
}

RandomUser::Choice RandomUser::ctrlF12During(Timer& timer, const std::string& what) {
    return {"Ctrl+F12 during the " + what, [this, &timer, what] {
                t.clock().runUntil([&] { return timer.enabled() || !playRunning(); }, 20'000);
                if (!timer.enabled()) {
                    note("  no " + what + " came");
                    return;
                }
                t.clock().advance(below(std::max(1, timer.interval())));
                if (!timer.enabled()) return;
                // Now and then a tap, released before the poller looks;
                // as often held on over many polls, into whatever box
                // comes up.
                const double how = chance();
                const bool tap = how < 0.3, long_ = how >= 0.65;
                const std::string name =
                    std::string(tap ? "Ctrl+F12 tapped" : long_ ? "Ctrl+F12 held on" : "Ctrl+F12") + " during the " +
                    what;
                ++cuts[name];
                cutShort(name);
                if (tap) {
                    t.platform.ctrlF12Tapped = true;
                    t.clock().advance(1 + below(30));
                    return;
                }
                holdCtrlF12(long_ ? 30 + below(chance() < 0.3 ? 1500 : 200) : 1 + below(30));
            },
            cutWeight(timer)};
}

RandomUser::Choice RandomUser::errorBoxIn(Timer& timer, const std::string& what) {
    return {"error box in the " + what, [this, &timer, what] {
                const int before = faults.fired();
                // A wait's one tick makes a few changes; an animation's
                // ticks a few each, and its last one (the play's end) many.
                faults.arm(timer, 1 + below(timer.interval() >= 100 ? 6 : chance() < 0.5 ? 12 : 600));
                t.clock().runUntil([&] { return !faults.armed() || !playRunning(); }, 20'000);
                faults.disarm();
                if (faults.fired() != before) {
                    ++cuts["error box in the " + what];
                    cutShort("error box in the " + what);
                }
                else note("  no error: no tick of the " + what + " made that many changes");
            },
            cutWeight(timer)};
}

RandomUser::Choice RandomUser::waitFor(std::int64_t ms) {
    return {"wait " + std::to_string(ms) + " ms", [this, ms] { t.clock().advance(ms); }, 0.5};
}

// File dialogs: a game save goes into this game's folder, a layout save
// into the ballparks folder; an open takes a team
// file (a sample or one a user holds), a game saved in this game, or a
// ballpark layout or photograph, the default or his own.
// The random user cancels now and then; the sensible user never does.
std::optional<std::filesystem::path> RandomUser::answerFileDialog(const FileDialogRequest& r, bool save) {
    namespace fs = std::filesystem;
    if (!sensibleNow && chance() < 0.15) {
        note("  file dialog cancelled");
        return std::nullopt;
    }
    std::optional<fs::path> file;
    const bool games = r.filter.find("qlb") != std::string::npos;
    if (save && r.defaultExt == "bpk") {
        file = saveLayoutFile();
    } else if (save) {
        file = saves / ("file" + std::to_string(steps) + "." + (r.defaultExt.empty() ? "txt" : r.defaultExt));
        if (games) pendingSave = file;
    } else if (games) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(saves))
            if (e.path().extension() == ".qlb") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        if (!files.empty()) file = files[static_cast<std::size_t>(below(static_cast<int>(files.size())))];
        if (file) {
            pendingLoad = file;
            proof.loading(true);
        }
    } else if (r.filter.find("csv") != std::string::npos) {
        // A sample 30% of the time; a team file a user holds with odd counts
        // 25%, with values too small for a number 15%, with a value no
        // number can hold 10% (its load refuses it), another one he holds
        // the rest.
        const fs::path teams = t.platform.folder / "teams";
        const double r = chance();
        if (r < 0.3) {
            file = teams / (chance() < 0.5 ? "Brindlemoor.csv" : "Quillembury.csv");
        } else {
            const int kind = r < 0.55 ? 0 : r < 0.7 ? 1 : r < 0.8 ? 2 : 3;
            const auto kindOf = [](const HeldTeamFile& h) {
                return h.oddCounts ? 0 : !h.tooSmall.empty() ? 1 : h.refused ? 2 : 3;
            };
            std::vector<const HeldTeamFile*> held;
            for (const HeldTeamFile& h : heldTeamFiles())
                if (kindOf(h) == kind) held.push_back(&h);
            const HeldTeamFile& picked = *held[static_cast<std::size_t>(below(static_cast<int>(held.size())))];
            file = heldTeamFilePath(teams, picked);
            if (picked.refused) expectRefusal(picked);
        }
    } else {
        file = chooseParkFile(r.filter.find("bpk") != std::string::npos);
    }
    note("  file dialog \"" + r.title + "\" answered " + (file ? file->filename().string() : "with a cancel"));
    return file;
}

}  // namespace qlb
