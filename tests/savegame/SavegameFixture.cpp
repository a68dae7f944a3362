/*
 * Drives the program the way a user would: helpers click its labels and menus, answer its modal
 * windows through the platform's responder queue or its single modal handler, and run the test
 * clock until a play settles. gameInProgress and setUpGame build a game; playOne, playOneWith,
 * stealWithDraw and playOnThroughChangesOfSides move it on. saveGame, loadGame and
 * savesAndLoadsAgain queue a file answer before clicking the menu. snapshot renders every control
 * of four windows as text for comparison, and SavedLines splits a save into CR LF lines and
 * follows its counts to section starts.
 */
#include "SavegameFixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "SampleGame.h"
#include "core/CustMsgBoxStretch.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/OptionsForm.h"
#include "core/PlayerDataForm.h"
#include "core/StatsForm.h"
#include "core/StealForm.h"
#include "forms/Grid.h"
#include "forms/RichTextBox.h"
#include "lineup/Lineup.h"

namespace qlb::savegametest {
namespace {

// Message boxes and stretch offers are closed as a user would close them.
void answerModals(TestGame& t) {
    Game& g = t.g();
    // Fills the queue only until it holds four, so this helper alone never grows it past four;
    // each responder holds a reference to the Game, so t must outlive them.
    while (t.platform.modalResponders.size() < 4)
        t.platform.modalResponders.push_back([&g](Form& f) {
            // Matched by address: the two message boxes are closed through their Label2 click, and
            // any other form is simply hidden.
            if (&f == static_cast<Form*>(&g.CustMsgBox()))
                g.CustMsgBox().Label2.Click();
            else if (&f == static_cast<Form*>(&g.CustMsgBoxERR()))
                g.CustMsgBoxERR().Label2.Click();
            else
                f.hide();
        });
}

// One comparable string per control: geometry, visibility, enabled state, colours and back style
// for every kind, then what that kind holds.
std::string controlState(const Control& c) {
    std::string s = std::to_string(c.left()) + "," + std::to_string(c.top()) + "," + std::to_string(c.width()) +
                    "," + std::to_string(c.height()) + " vis=" + std::to_string(c.visible()) +
                    " en=" + std::to_string(c.enabled()) + " back=" + std::to_string(c.backColor()) +
                    " fore=" + std::to_string(c.foreColor()) + " style=" + std::to_string(c.backStyle());
    switch (c.kind()) {
    case Control::Kind::Label:
        s += " caption=" + static_cast<const Label&>(c).caption();
        break;
    case Control::Kind::TextBox:
        s += " text=" + static_cast<const TextBox&>(c).text();
        break;
    case Control::Kind::ComboBox:
        s += " text=" + static_cast<const ComboBox&>(c).text();
        // A combo box records its text, then falls through so its items are appended exactly as a
        // list box's are.
        [[fallthrough]];
    case Control::Kind::ListBox:
        for (const auto& item : static_cast<const ListBox&>(c).items()) s += " [" + item + "]";
        break;
    case Control::Kind::Grid: {
        const auto& grid = static_cast<const Grid&>(c);
        s += " rows=" + std::to_string(grid.rows());
        // Cells go row by row, each behind a "|": a 2 x 2 grid holding a, b, c, d adds "
        // rows=2|a|b|c|d".
        for (int r = 0; r < grid.rows(); ++r)
            for (int col = 0; col < grid.cols(); ++col) s += "|" + grid.textMatrix(r, col);
        break;
    }
    case Control::Kind::CheckBox:
        s += " value=" + std::to_string(static_cast<const CheckBox&>(c).value());
        break;
    case Control::Kind::OptionButton:
        s += " value=" + std::to_string(static_cast<const OptionButton&>(c).value());
        break;
    case Control::Kind::Image: {
        // By what it shows: each program shows a picture from a file of its
        // own.
        const std::string& picture = static_cast<const Image&>(c).picture();
        std::ifstream in(picture, std::ios::binary);
        // An empty path or a file that cannot be opened records the path itself; otherwise the
        // file's bytes are recorded, so equal pictures from different files compare equal.
        s += " picture=" + (picture.empty() || !in ? picture
                                                   : std::string(std::istreambuf_iterator<char>(in),
                                                                 std::istreambuf_iterator<char>()));
        break;
    }
    default:
        break;
    }
    return s;
}

// Time until the play is over: handed back, nothing of it still moving.
void untilPlayOver(TestGame& t) {
    auto& M = t.g().Main();
    // Stops at game over or once control is handed back: the controls and "Next Up..." enabled and
    // every play timer stopped; 120'000 is the clock's limit for the wait.
    t.clock().runUntil(
        [&] {
            return M.lbl_GameOver.visible() ||
                   (M.pbx_Controls.enabled() && M.lbl_Command3.enabled() && !M.Timer1.enabled() &&
                    !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled() && !M.Timer7.enabled() &&
                    !M.tmr_ERR_groundout.enabled());
        },
        120'000);
}

}  // namespace

void playOne(TestGame& t) {
    auto& M = t.g().Main();
    // Responders are queued before the clicks so that any box the play opens is answered.
    answerModals(t);
    M.lbl_Command3.Click();
    M.lbl_Command1.Click();
    untilPlayOver(t);
}

void playOneWith(TestGame& t, const std::function<void(TestGame&)>& choose) {
    auto& M = t.g().Main();
    M.lbl_Command3.Click();
    // The play's own dialog is answered first, the boxes of the play after.
    t.platform.modalResponders.clear();
    choose(t);
    answerModals(t);
    M.lbl_Command1.Click();
    untilPlayOver(t);
}

bool loneRunner(Game& g) {
    // A base counts as occupied when its label is green; a runner on first alone gives true, while
    // runners on first and second give false because the two checks are equal.
    const auto green = [](const Label& base) { return base.backColor() == colours::Green; };
    const Main& M = g.Main();
    return !green(M.lbl_3B) && green(M.lbl_1B) != green(M.lbl_2B);
}

void stealWithDraw(TestGame& t, int draw) {
    Game& g = t.g();
    t.platform.modalResponders.clear();
    // The first responder types the draw into the steal form and attempts the steal; the second
    // closes the outcome's box. Clearing before and after leaves no other responder in play and
    // none behind.
    t.platform.modalResponders.push_back([&g, draw](Form&) {
        g.StealForm().tb_RandNumSteal.setText(std::to_string(draw));
        g.StealForm().lbl_AttemptSteal.Click();
    });
    t.platform.modalResponders.push_back([&g](Form&) { g.CustMsgBox().Label2.Click(); });
    g.Main().Command1.Click();
    t.platform.modalResponders.clear();
}

std::unique_ptr<TestGame> gameInProgress(std::uint64_t seed, int plays, const fs::path& folder) {
    // The seeded generator makes the plays the same for the same seed.
    auto t = std::make_unique<TestGame>(std::make_unique<SeededRng>(seed));
    t->platform.folder = folder;
    auto& M = t->g().Main();
    setUpSampleTeams(*t, [&t] { answerModals(*t); });
    // Stops early at "GAME OVER", so fewer than plays may be played.
    for (int i = 0; i < plays && !M.lbl_GameOver.visible(); ++i) playOne(*t);
    // Tests start from the returned game with an empty responder queue.
    t->platform.modalResponders.clear();
    return t;
}

std::map<std::string, std::string> snapshot(Game& g) {
    std::map<std::string, std::string> out;
    for (Form* f : {static_cast<Form*>(&g.Main()), static_cast<Form*>(&g.PlayerDataForm()),
                    static_cast<Form*>(&g.StatsForm()), static_cast<Form*>(&g.OptionsForm())})
        for (Control* c : f->controls()) {
            // Keys are "Form.Control", with "(index)" for members of a control array, so those
            // stay distinct; two controls with the same key keep only the later.
            std::string key = f->name() + "." + c->name();
            if (c->index() >= 0) key += "(" + std::to_string(c->index()) + ")";
            out[key] = controlState(*c);
        }
    return out;
}

TempFolder::TempFolder() {
    std::random_device seed;
    // Two random numbers in the name keep the folders of tests running at the same time apart.
    path = scratchFolder() / ("qlb-savegame-test-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(path, ignored);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // Truncation replaces any earlier contents; binary mode writes CR LF exactly as given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = line.find(',', at);
        // At the last field comma is npos, and npos - at reaches the end: "a,,b" gives "a", "",
        // "b", and an empty line gives one empty field.
        fields.push_back(line.substr(at, comma - at));
        if (comma == std::string::npos) return fields;
        at = comma + 1;
    }
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    // The separator goes only before the second and later parts: {"a","b"} with "," gives "a,b",
    // and no parts give "".
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? between : "") + parts[i];
    return out;
}

void saveGame(TestGame& t, const fs::path& file) {
    // The path is queued before the click so the save dialog finds its answer.
    t.platform.saveAnswers.push_back(file);
    t.g().Main().mnu_SaveGame.Click();
}

void loadGame(TestGame& t, const fs::path& file) {
    t.platform.openAnswers.push_back(file);
    t.g().Main().mnu_LoadGame.Click();
}

namespace {

std::uint32_t pictureLength(const std::string& layout) {
    std::uint32_t p = 0;
    // The last four bytes read as a little-endian 32-bit number, and the layout must hold at least
    // four: trailing bytes 10 00 00 00 give 16. The constructor below takes it as the length of
    // the picture that opens the file.
    for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(layout[layout.size() - 4 + i]);
    return p;
}

// A BMP picture of 2 x 2 white pixels, 24 bits a pixel.
std::string smallPicture() {
    auto int32 = [](std::uint32_t v) {
        std::string s;
        for (int shift = 0; shift < 32; shift += 8) s += static_cast<char>((v >> shift) & 0xFF);
        return s;
    };
    std::string bmp = "BM" + int32(70) + int32(0) + int32(54);
    bmp += int32(40) + int32(2) + int32(2) + std::string("\x01\x00\x18\x00", 4) + int32(0) + int32(16) +
           int32(2835) + int32(2835) + int32(0) + int32(0);
    // Each pixel row is six 0xFF bytes followed by two zero bytes.
    for (int row = 0; row < 2; ++row) bmp += std::string(6, '\xFF') + std::string(2, '\0');
    return bmp;
}

}  // namespace

ProgramFolder::ProgramFolder() : path(tmp.path / "program") {
    const fs::path assets = QLB_ASSETS_DIR;
    for (const char* folder : {"teams", "ballparks", "gamedata"}) fs::create_directories(path / folder);
    fs::copy(assets / "teams", path / "teams");
    // The default park's marker block and trailer behind a picture of its own.
    const std::string park = readFile(assets / "ballparks" / "DEFAULT.bpk");
    const std::uint32_t p = pictureLength(park);
    const std::string picture = smallPicture();
    // The new picture, then the original's bytes between its picture and its four-byte trailer,
    // then a trailer with the new picture's length: a 1000-byte original with p = 900 keeps bytes
    // 900 to 995.
    std::string layout = picture + park.substr(p, park.size() - 4 - p);
    for (int shift = 0; shift < 32; shift += 8) layout += static_cast<char>((picture.size() >> shift) & 0xFF);
    writeFile(path / "ballparks" / "DEFAULT.bpk", layout);
    // The default photograph start-up shows: that picture too, as the
    // picture reader takes it whatever the name says.
    writeFile(path / "ballparks" / "DEFAULT.jpg", picture);
}

namespace {

// A control of the main window the user can click: shown, enabled, and
// inside containers that are too.
bool clickable(const Control& c) {
    // Walks up the container chain; any hidden or disabled control on the way makes c unclickable.
    for (const Control* in = &c; in; in = in->container())
        if (!in->visible() || !in->enabled()) return false;
    return true;
}

bool playOver(const Main& M) {
    const bool settled = !M.Timer7.enabled() && !M.tmr_ERR_groundout.enabled() && !M.Timer1.enabled() &&
                         !M.Timer2.enabled() && !M.Timer4.enabled() && !M.Timer6.enabled();
    // Settled timers alone are not enough: the game must also be over or one of the two command
    // labels be clickable.
    return settled && (M.lbl_GameOver.visible() || clickable(M.lbl_Command3) || clickable(M.lbl_Command1));
}

}  // namespace

std::string playOnThroughChangesOfSides(TestGame& t, int changes) {
    Game& g = t.g();
    auto& M = g.Main();
    std::string fault;
    t.platform.modalResponders.clear();
    // One handler answers every modal for the whole run; the first unexpected window is recorded
    // as the fault and hidden so the run can go on.
    t.platform.modalUser = [&](Form& f) {
        if (auto* prompt = dynamic_cast<StretchPrompt*>(&f)) {
            prompt->lbl_No.Click();
        } else if (&f == static_cast<Form*>(&g.CustMsgBox())) {
            g.CustMsgBox().Label2.Click();
        } else {
            if (fault.empty())
                fault = &f == static_cast<Form*>(&g.CustMsgBoxERR())
                            ? "the error box \"" + g.CustMsgBoxERR().Label1.caption() + "\""
                            : "the window " + f.name();
            f.hide();
        }
    };
    // Messages already there are ignored; the first one added during the run becomes the fault.
    const std::size_t messages = t.platform.messages.size();
    std::string side = M.tb_AtBat.text();
    int changed = 0;
    for (int plays = 0; fault.empty() && changed < changes && !M.lbl_GameOver.visible(); ++plays) {
        // The allowance is 40 plays for each change so far plus the next: with one change made,
        // the fault comes at play 80.
        if (plays == 40 * (changed + 1)) {
            fault = "the sides do not change in 40 plate appearances";
            break;
        }
        if (clickable(M.lbl_Command3)) M.lbl_Command3.Click();
        if (clickable(M.lbl_Command1)) {
            M.lbl_Command1.Click();
        } else {
            // When "SWING" cannot be clicked, the recovery key is held for 100 clock units.
            t.platform.ctrlF12 = true;
            t.clock().advance(100);
            t.platform.ctrlF12 = false;
        }
        const bool ended = t.clock().runUntil([&] { return playOver(M); }, 120'000);
        if (t.platform.messages.size() > messages && fault.empty())
            fault = "the box \"" + t.platform.messages[messages].text + "\"";
        if (!ended && fault.empty()) fault = "a play that never ends";
        // A change of side is seen as a change of the at-bat text.
        if (M.tb_AtBat.text() != side) {
            side = M.tb_AtBat.text();
            ++changed;
        }
    }
    // The handler captures locals by reference, so it is removed before they go out of scope.
    t.platform.modalUser = nullptr;
    return fault;
}

SetUpOutcome setUpGame(TestGame& t, const fs::path& visitors, const fs::path& home, std::string& fault) {
    Game& g = t.g();
    auto& P = g.PlayerDataForm();
    bool refusedAtLoad = false, handedOver = false;
    // Answers are taken in order: visitors for the first load click, home for the second.
    t.platform.openAnswers.push_back(visitors);
    t.platform.openAnswers.push_back(home);
    t.platform.modalResponders.push_back([&](Form&) {
        auto& L = g.LoadTeamsForm();
        L.lbl_LoadVisitor.Click();
        // Any message counts, so the platform's message list must be empty on entry.
        refusedAtLoad = !t.platform.messages.empty();
        L.lbl_LoadHome.Click();
        // The hand-over label shows only when both teams loaded; otherwise Label1 closes the form.
        if (L.lbl_SetLineups.visible()) {
            handedOver = true;
            L.lbl_SetLineups.Click();
        } else {
            L.Label1.Click();
        }
    });
    std::string errorBox;
    t.platform.modalUser = [&](Form& f) {
        if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) errorBox = g.CustMsgBoxERR().Label1.caption();
        f.hide();
    };
    g.Main().mnu_LoadTeams.Click();
    t.platform.modalUser = nullptr;
    if (refusedAtLoad) return SetUpOutcome::RefusedAtLoad;
    if (!t.platform.messages.empty()) {
        fault = "the box \"" + t.platform.messages[0].text + "\"";
        return SetUpOutcome::Faulty;
    }
    if (!handedOver) {
        fault = "no hand-over";
        return SetUpOutcome::Faulty;
    }
    // rfind with position 0 tests for the prefix only.
    if (errorBox.rfind("Improper or missing player extension", 0) == 0) return SetUpOutcome::RefusedAtHandOver;
    if (!errorBox.empty() || !P.isShown()) {
        fault = errorBox.empty() ? "no editor" : "the error box \"" + errorBox + "\"";
        return SetUpOutcome::Faulty;
    }
    P.Option2.setValue(true);
    // Each side's first listed pitcher is pressed and dropped on the mound as a user drags it; an
    // empty list is a fault.
    for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
        if (pitchers->listCount() == 0) {
            fault = "no pitcher to set";
            return SetUpOutcome::Faulty;
        }
        const std::string starter = pitchers->list(0);
        pressListEntry(*pitchers, 0);
        P.lbl_P.DragDrop(starter, 0, 0);
    }
    t.platform.modalUser = [&](Form& f) {
        if (&f == static_cast<Form*>(&g.CustMsgBoxERR())) errorBox = g.CustMsgBoxERR().Label1.caption();
        f.hide();
    };
    P.Label5.Click();
    t.platform.modalUser = nullptr;
    // The editor must close with no error box and no message; the fault names the first of these
    // found.
    if (!errorBox.empty() || !t.platform.messages.empty() || P.isShown()) {
        fault = "closing the editor: " + (errorBox.empty() ? t.platform.messages.empty() ? std::string("it stays")
                                                                                        : t.platform.messages[0].text
                                                            : errorBox);
        return SetUpOutcome::Faulty;
    }
    return SetUpOutcome::Set;
}

std::string savesAndLoadsAgain(TestGame& t, const fs::path& folder) {
    // A game over cannot be saved, so there is nothing to check.
    if (t.g().Main().lbl_GameOver.visible()) return "";
    const std::size_t messages = t.platform.messages.size();
    saveGame(t, folder / "again.qlb");
    const auto said = t.platform.messageTexts();
    // Exactly one new message, and it must be the saved confirmation.
    if (said.size() != messages + 1 || said.back() != "Game has been saved")
        return "saving it again: " + (said.size() > messages ? said[messages] : std::string("no message"));
    // The fresh program shares the folder so the team files the save names can be read again.
    TestGame again;
    again.platform.folder = t.platform.folder;
    again.start();
    loadGame(again, folder / "again.qlb");
    if (!again.platform.messages.empty()) return "loading its save: " + again.platform.messages[0].text;
    return "";
}

}  // namespace qlb::savegametest

namespace qlb::savegametest {

SavedLines::SavedLines(const std::string& bytes) {
    // Splits at CR LF; a last piece without CR LF is kept, while a trailing CR LF adds no empty
    // line because at then reaches the size.
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    // If several lines hold the name, the last one wins.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "DEFAULT.bpk") ballpark = static_cast<int>(i);
    // Without the ballpark line every section index stays -1.
    if (ballpark < 0) return;
    // The innings lists (counts on lines 97, 98, 119, 120), the batting
    // order, the runners charged to pitchers and their count, then the
    // lineups; the benches with their counts, four lines, the pitchers.
    const int innings = std::stoi(lines[96]) + std::stoi(lines[97]) + std::stoi(lines[118]) + std::stoi(lines[119]);
    const int owned = 189 + innings + 9;
    // If the line at owned holds 3, the lineups start at owned + 4.
    lineups = owned + 1 + std::stoi(lines[owned]);
    const int bench1 = lineups + 18, bench2 = bench1 + 1 + std::stoi(lines[bench1]);
    homePitcher = bench2 + 1 + std::stoi(lines[bench2]) + 4;
    visitingPitcher = homePitcher + 1;
    // Statistics team name, its row count, its rows of 18 cells, the same
    // for the home team, then the 72 cells of the line score.
    const int r1 = std::stoi(lines[ballpark + 2]);
    const int r2 = std::stoi(lines[ballpark + 2 + 18 * r1 + 2]);
    // With r1 = 2 and r2 = 3, c1 is ballpark + 5 + 90 + 72, that is ballpark + 167.
    c1 = ballpark + 5 + 18 * (r1 + r2) + 72;
}

std::string SavedLines::bytes() const {
    std::string out;
    // Every line gets its CR LF, the last included, so a save ending in CR LF comes back byte for
    // byte.
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

}  // namespace qlb::savegametest
