// The visitors' sample team with one field changed at a time, to each value
// of the sweep's table: every field of the first line (the lead-off
// batter, whose Team field names the team) and of the starting pitcher's
// line. Loaded in the load dialog, the file is refused, naming the file
// and the line, with nothing changed; or the hand-over refuses a position
// extension with its own message and starts over; or the game is set up
// and plays on through the first inning, saves and loads again.
#include <gtest/gtest.h>

#include "MutatedFiles.h"
#include "SavegameFixture.h"
#include "core/CustMsgBoxStretch.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/MessageBoxes.h"
#include "core/PlayerDataForm.h"
#include "lineup/Lineup.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

constexpr int kFields = 20;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = line.find(',', at);
        fields.push_back(line.substr(at, comma - at));
        if (comma == std::string::npos) return fields;
        at = comma + 1;
    }
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? between : "") + parts[i];
    return out;
}

// The team file's name a saved game looks for: its Team field and ".csv".
bool namesAFile(const std::string& team) {
    return !team.empty() && team.size() < 250 && team != "." && team != ".." && team.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

enum class Outcome { RefusedAtLoad, RefusedAtHandOver, Faulty, Set };

// "New Game", both teams loaded, the hand-over, then the editor as a user
// answers it: no pitchers batting, each side's first pitcher on the mound,
// the close box.
Outcome setUpGame(TestGame& t, const fs::path& visitors, const fs::path& home, std::string& fault) {
    Game& g = t.g();
    auto& P = g.PlayerDataForm();
    bool refusedAtLoad = false, handedOver = false;
    t.platform.openAnswers.push_back(visitors);
    t.platform.openAnswers.push_back(home);
    t.platform.modalResponders.push_back([&](Form&) {
        auto& L = g.LoadTeamsForm();
        L.lbl_LoadVisitor.Click();
        refusedAtLoad = !t.platform.messages.empty();
        L.lbl_LoadHome.Click();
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
    if (refusedAtLoad) return Outcome::RefusedAtLoad;
    if (!t.platform.messages.empty()) {
        fault = "the box \"" + t.platform.messages[0].text + "\"";
        return Outcome::Faulty;
    }
    if (!handedOver) {
        fault = "no hand-over";
        return Outcome::Faulty;
    }
    if (errorBox.rfind("Improper or missing player extension", 0) == 0) return Outcome::RefusedAtHandOver;
    if (!errorBox.empty() || !P.isShown()) {
        fault = errorBox.empty() ? "no editor" : "the error box \"" + errorBox + "\"";
        return Outcome::Faulty;
    }
    P.Option2.setValue(true);
    for (ListBox* pitchers : {&P.lb_VisPitchers, &P.lb_HomePitchers}) {
        if (pitchers->listCount() == 0) {
            fault = "no pitcher to set";
            return Outcome::Faulty;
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
    if (!errorBox.empty() || !t.platform.messages.empty() || P.isShown()) {
        fault = "closing the editor: " + (errorBox.empty() ? t.platform.messages.empty() ? std::string("it stays")
                                                                                        : t.platform.messages[0].text
                                                            : errorBox);
        return Outcome::Faulty;
    }
    return Outcome::Set;
}

}  // namespace

TEST(MutatedTeamFile, ChangesNothingOrPlaysOn) {
    ProgramFolder program;
    TempFolder tmp;
    const fs::path teams = program.path / "teams";
    const std::string sample = readFile(teams / "Brindlemoor.csv");
    const std::vector<std::string> lines = linesOf(sample);
    int starter = 0;
    while (fieldsOf(lines[starter]).at(2) != "P") ++starter;
    std::map<std::string, std::string> untouched;
    {
        TestGame fresh;
        fresh.platform.folder = program.path;
        fresh.start();
        untouched = snapshot(fresh.g());
    }
    Sweep run;
    int handOver = 0;
    for (int line : {0, starter})
        for (int field = 0; field < kFields; ++field)
            for (const std::string& value : mutatedValues()) {
                std::vector<std::string> changedLines = lines, fields = fieldsOf(lines[line]);
                if (fields[field] == value) continue;
                fields[field] = value;
                changedLines[line] = joined(fields, ",");
                const std::string bytes = joined(changedLines, "\r\n") + "\r\n";
                // A saved game finds a team by the Team field of its first line.
                const std::string team = fieldsOf(changedLines[0])[1];
                fs::remove(teams / "Brindlemoor.csv");
                writeFile(tmp.path / "changed.csv", bytes);
                if (namesAFile(team)) writeFile(teams / (team + ".csv"), bytes);
                const std::string what = "line " + std::to_string(line + 1) + " field " + std::to_string(field + 1) +
                                         " '" + fieldsOf(lines[line])[field] + "' as '" + shown(value) + "'";

                TestGame t(std::make_unique<SeededRng>(line * kFields + field));
                t.platform.folder = program.path;
                t.start();
                std::string fault;
                Outcome setUp = Outcome::Faulty;
                try {
                    setUp = setUpGame(t, tmp.path / "changed.csv", teams / "Quillembury.csv", fault);
                } catch (const ProgramEnd&) {
                    fault = "the program ends: " + Sweep::lastWords(t);
                }
                switch (setUp) {
                case Outcome::RefusedAtLoad: {
                    // The dialog closed, the teams are as before.
                    run.checkRefusal(t, what, "changed.csv, line " + std::to_string(line + 1), untouched);
                    break;
                }
                case Outcome::RefusedAtHandOver:
                    ++run.tried;
                    ++handOver;
                    break;
                case Outcome::Faulty:
                    ++run.tried;
                    run.faults.push_back(what + ": setting the game up, " + fault);
                    break;
                case Outcome::Set:
                    run.checkPlaysOn(t, what, tmp.path, 2);
                    break;
                }
                if (namesAFile(team)) fs::remove(teams / (team + ".csv"));
            }
    writeFile(teams / "Brindlemoor.csv", sample);
    std::cout << handOver << " refused at the hand-over for their position extension\n";
    run.report();
}
