// A saved game whose line ends were converted (LF alone or CR alone, by a
// tool that copies text files) is refused as what it is, whole or in
// part; a value's own line break, which the writer stores as LF alone in
// the play's narration and as the name holds it in the park's, is none of
// them.
#include <gtest/gtest.h>

#include "SavegameFixture.h"
#include "core/Main.h"
#include "forms/NumberText.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to, std::size_t times) {
    for (std::size_t at = 0, n = 0; n < times && (at = text.find(from, at)) != std::string::npos; ++n) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// The file with the CR LF that ends line `line` (1 for the first) turned
// into LF alone, as a tool that converts line ends leaves one it reached.
std::string lfAloneAt(std::string bytes, int line) {
    std::size_t at = 0;
    for (int n = 1; n < line; ++n) at = bytes.find("\r\n", at) + 2;
    bytes.erase(bytes.find("\r\n", at), 1);
    return bytes;
}

// The error box of a load of `bytes` into a fresh game, which it leaves as
// it was; "" when the file loads.
std::string refusal(const fs::path& folder, const std::string& bytes) {
    TestGame fresh;
    fresh.start();
    const auto before = snapshot(fresh.g());
    writeFile(folder / "copied.qlb", bytes);
    loadGame(fresh, folder / "copied.qlb");
    if (fresh.platform.messages.empty()) return "";
    EXPECT_EQ(fresh.platform.messages.size(), 1u);
    EXPECT_EQ(snapshot(fresh.g()), before);
    return fresh.platform.messages[0].text;
}

}  // namespace

TEST(LineEnds, ConvertedLineEndsAreRefusedForWhatTheyAre) {
    TempFolder tmp;
    auto t = gameInProgress(11, 9);
    // A commentary with a line break of its own: written as LF alone.
    t->g().Main().lbl_Result_2.setCaption("Runner moves down to 2nd base.\r\n");
    saveGame(*t, tmp.path / "game.qlb");
    const std::string bytes = readFile(tmp.path / "game.qlb");
    const std::size_t all = std::string::npos;
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {replaced(bytes, "\r\n", "\n", all), "line 1 ends with LF alone"},
        {replaced(bytes, "\r\n", "\r", all), "line 1 ends with CR alone"},
        {replaced(bytes, "\r\n", "\n", 1), "line 1 ends with LF alone"},
    };
    for (const auto& c : cases) {
        TestGame fresh;
        fresh.start();
        const auto before = snapshot(fresh.g());
        const std::string& file = c.bytes;
        writeFile(tmp.path / "copied.qlb", file);
        loadGame(fresh, tmp.path / "copied.qlb");
        ASSERT_EQ(fresh.platform.messages.size(), 1u) << c.message;
        const std::string& text = fresh.platform.messages[0].text;
        EXPECT_EQ(text.rfind(std::string("[ErrQLB001F-169] The following error has occurred: 321, Invalid file format "
                                         "(copied.qlb, ") + c.message + ": every line of a saved game ends with CR LF)",
                             0),
                  0u)
            << text;
        EXPECT_EQ(snapshot(fresh.g()), before) << c.message;
    }
}

// The narration of a hit-and-run's ground-out keeps its own line break,
// written as LF alone: a value refused behind it is refused on its own
// line, and a line end converted behind it is the one named.
TEST(LineEnds, AValueRefusedBehindTheNarrationsOwnLineBreakIsNamed) {
    TempFolder tmp;
    auto t = gameInProgress(11, 9);
    t->g().Main().lbl_Result_2.setCaption("The hit and run was on...Ames moves Bell down to 2nd base.\r\n");
    saveGame(*t, tmp.path / "game.qlb");
    const SavedLines saved(readFile(tmp.path / "game.qlb"));
    int narration = 0;
    while (saved.lines.at(static_cast<std::size_t>(narration)).find('\n') == std::string::npos) ++narration;
    const int statsCell = saved.ballpark + 3 + 18 + 2;  // a batter's strikeouts
    ASSERT_LT(narration, statsCell);
    const auto with = [&](int index, const std::string& value) {
        SavedLines c = saved;
        c.lines.at(static_cast<std::size_t>(index)) = value;
        return c.bytes();
    };
    const std::string header = "[ErrQLB001F-169] The following error has occurred: ";
    const struct {
        const char* what;
        std::string bytes, says;
    } cases[] = {
        {"a statistics cell no number holds", with(statsCell, "1E400"),
         "6, Overflow (copied.qlb, line " + std::to_string(statsCell + 1) + ": a value read as a number"},
        {"the pitcher's fatigue no number holds", with(saved.c1 + 5, "-1E400"),
         "6, Overflow (copied.qlb, line " + std::to_string(saved.c1 + 6) + ": a value read as a number"},
        {"a line end converted behind the narration", lfAloneAt(saved.bytes(), statsCell),
         "321, Invalid file format (copied.qlb, line " + std::to_string(statsCell) +
             " ends with LF alone: every line of a saved game ends with CR LF)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = refusal(tmp.path, c.bytes);
        EXPECT_EQ(text.rfind(header + c.says, 0), 0u) << text;
    }
    EXPECT_EQ(refusal(tmp.path, saved.bytes()), "");
}

// A park whose name holds a line break of its own is written on its one
// line as the name holds it (its CR LF as an LF alone, a CR alone as
// itself). A value refused on a later line is refused on that line; a line
// end converted behind the park is still the one named.
TEST(LineEnds, AValueRefusedBehindAParkNamedWithALineBreakIsNamed) {
    TempFolder tmp;
    auto t = gameInProgress(11, 9);
    saveGame(*t, tmp.path / "game.qlb");
    const SavedLines saved(readFile(tmp.path / "game.qlb"));
    const int pitcherLeft = saved.c1 + 16;  // the pitcher label's Left, a place in twips
    ASSERT_EQ(saved.lines.at(static_cast<std::size_t>(pitcherLeft)),
              numberTextSingle(t->g().Main().lbl_Pitch.left()));
    const std::string header = "[ErrQLB001F-169] The following error has occurred: ";
    const std::string placeRefused = "380, Invalid property value (copied.qlb, line " +
                                     std::to_string(pitcherLeft + 1) + ": a position in twips";
    const std::string convertedBehind = "321, Invalid file format (copied.qlb, line " +
                                        std::to_string(saved.ballpark + 3) +
                                        " ends with LF alone: every line of a saved game ends with CR LF)";
    const struct {
        const char* what;
        std::string park;  // the park's line as Save Game writes it
    } parks[] = {
        {"a name with a CR LF", "New\nPark.bpk"},
        {"a name with a CR", "New\rPark.bpk"},
        {"a name ending with a CR", "New Park.bpk\r"},
        {"a name with neither", "New Park.bpk"},
    };
    for (const auto& p : parks) {
        SCOPED_TRACE(p.what);
        SavedLines inPark = saved;
        inPark.lines.at(static_cast<std::size_t>(saved.ballpark)) = p.park;
        SavedLines edited = inPark;
        edited.lines.at(static_cast<std::size_t>(pitcherLeft)) = "-1e12";
        std::string text = refusal(tmp.path, edited.bytes());
        EXPECT_EQ(text.rfind(header + placeRefused, 0), 0u) << text;
        text = refusal(tmp.path, lfAloneAt(inPark.bytes(), saved.ballpark + 3));
        EXPECT_EQ(text.rfind(header + convertedBehind, 0), 0u) << text;
    }
}
