// The visitors' sample team with one field changed at a time, to each value
// of the sweep's table: every field of the first line (the lead-off
// batter, whose Team field names the team) and of the starting pitcher's
// line; and every statistic of a bench player's line, of the starter's own
// batting line ("Pi") and of a line without a position, to the extreme
// values (MutatedFiles.h). Loaded in the load dialog, the file is refused, naming the file
// and the line, with nothing changed; or the hand-over refuses a position
// extension with its own message and starts over; or the game is set up
// and plays on through the first inning, saves and loads again. A
// statistic left empty loads as an empty cell: where the card shows it
// blank, the swing of that batter or against that pitcher shows the
// "Missing data" box and starts over; where the card writes it in its
// display form (.000, .00) the game plays on.
#include <gtest/gtest.h>

#include "MutatedFiles.h"
#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/NumberText.h"
#include "forms/TextFile.h"
#include "teams/Teams.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

constexpr int kFields = 20;

// The team file's name a saved game looks for: its Team field and ".csv".
bool namesAFile(const std::string& team) {
    return !team.empty() && team.size() < 250 && team != "." && team != ".." && team.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

// Whether an empty field of a batter's or a pitcher's line stays blank on
// the card. The card writes the batter's OBP, SLG, AVG and FPCT, and the
// pitcher's AVG, ERA and FPCT, in their display form, an empty one too; a
// pitcher's line without its position P is no pitcher's.
bool blankOnCard(bool pitcher, int field) {
    if (pitcher) return field != 2 && field != 3 && field != 4 && field != 19;
    return field < 16;
}

// The swing that finds a blank card cell: the "Missing data" box, then the
// reset to a new game. What went wrong, or "".
std::string missingDataThenReset(TestGame& t, bool pitcher) {
    const std::string text =
        std::string("Batter or Pitcher data above contains a blank cell or cells.\r\n\r\nBlank cells are "
                    "invalid.\r\n\r\n") +
        (pitcher ? "Try reloading the teams. Correct this in the master data file if necessary."
                 : "Try reloading the teams. Correct missing data in the master data file if necessary.") +
        "\r\n\r\nThe program will now reset.";
    const std::string played = playOnThroughChangesOfSides(t, 2);
    if (played != "the box \"" + text + "\"")
        return "expected the \"Missing data\" box, but " + (played.empty() ? "it played on" : played);
    if (t.platform.messages.size() != 1 || t.platform.messages[0].title != "Missing data")
        return "the box without its title, or more than one box";
    if (t.g().Main().tb_GameInProgress.text() != "0" || !t.g().PlayerDataForm().MSFlexGrid1.textMatrix(1, 1).empty())
        return "the box, but no reset";
    return "";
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
    // A line without a position behind the pitchers, repeating the
    // lead-off batter: the rates read it by his name.
    std::vector<std::string> positionless = fieldsOf(lines[0]);
    positionless[2] = "";
    std::vector<std::string> withPositionless = lines;
    withPositionless.push_back(joined(positionless, ","));
    int starterBats = 0;
    while (fieldsOf(lines[starterBats]).at(0) != fieldsOf(lines[starter]).at(0)) ++starterBats;
    ASSERT_EQ(fieldsOf(lines[starterBats]).at(2), "Pi");
    const struct {
        const std::vector<std::string>& file;
        int line, firstField;
        const std::vector<std::string>& values;
    } swept[] = {{lines, 0, 0, mutatedValues()},
                 {lines, starter, 0, mutatedValues()},
                 {lines, 9, 3, extremeValues()},
                 {lines, starterBats, 3, extremeValues()},
                 {withPositionless, static_cast<int>(lines.size()), 3, extremeValues()}};
    Sweep run;
    int handOver = 0, missingData = 0;
    for (const auto& [base, line, firstField, values] : swept)
        for (int field = firstField; field < kFields; ++field)
            for (const std::string& value : values) {
                std::vector<std::string> changedLines = base, fields = fieldsOf(base[line]);
                if (fields[field] == value) continue;
                fields[field] = value;
                changedLines[line] = joined(fields, ",");
                const std::string bytes = joined(changedLines, "\r\n") + "\r\n";
                // A saved game finds a team by the Team field of its first line.
                const std::string team = fieldsOf(changedLines[0])[1];
                fs::remove(teams / "Brindlemoor.csv");
                writeFile(tmp.path / "changed.csv", bytes);
                // The name as the game reads it: Windows-1252 bytes as UTF-8.
                const std::string teamFile = decodeText(team) + ".csv";
                if (namesAFile(team)) writeFile(teams / teamFile, bytes);
                const std::string what = "line " + std::to_string(line + 1) + " field " + std::to_string(field + 1) +
                                         " '" + fieldsOf(base[line])[field] + "' as '" + shown(value) + "'";

                TestGame t(std::make_unique<SeededRng>(line * kFields + field));
                t.platform.folder = program.path;
                t.start();
                std::string fault;
                SetUpOutcome setUp = SetUpOutcome::Faulty;
                try {
                    setUp = setUpGame(t, tmp.path / "changed.csv", teams / "Quillembury.csv", fault);
                } catch (const ProgramEnd&) {
                    fault = "the program ends: " + Sweep::lastWords(t);
                }
                switch (setUp) {
                case SetUpOutcome::RefusedAtLoad: {
                    // The dialog closed, the teams are as before.
                    run.checkRefusal(t, what, "changed.csv, line " + std::to_string(line + 1), untouched);
                    // A statistic is read whatever it holds, unless it is
                    // longer than any value the game shows, a value no
                    // number holds as the game shows it (in 15 digits), or
                    // a negative count where a steal rate reads SB and CS
                    // (a pitcher's ER and HR), on any line.
                    bool noNumber = false;
                    double read = 0;
                    try {
                        read = Val(value);
                        Val(numberText(read));
                    } catch (const RuntimeError&) {
                        noNumber = true;
                    }
                    const bool negativeSteal = (field == 14 || field == 15) && read < 0;
                    if (field > 2 && value.size() <= kLongestField && !negativeSteal && !noNumber)
                        run.faults.push_back(what + ": a statistic refused: " + t.platform.messages[0].text);
                    break;
                }
                case SetUpOutcome::RefusedAtHandOver:
                    ++run.tried;
                    ++handOver;
                    break;
                case SetUpOutcome::Faulty:
                    ++run.tried;
                    run.faults.push_back(what + ": setting the game up, " + fault);
                    break;
                case SetUpOutcome::Set:
                    if (value.empty() && blankOnCard(line == starter, field)) {
                        ++run.tried;
                        ++missingData;
                        if (std::string f = missingDataThenReset(t, line == starter); !f.empty())
                            run.faults.push_back(what + ": loaded, then " + f);
                    } else {
                        run.checkPlaysOn(t, what, tmp.path, 2);
                    }
                    break;
                }
                if (namesAFile(team)) fs::remove(teams / teamFile);
            }
    writeFile(teams / "Brindlemoor.csv", sample);
    std::cout << handOver << " refused at the hand-over for their position extension, " << missingData
              << " reset at the swing on a blank card cell\n";
    run.report();
}
