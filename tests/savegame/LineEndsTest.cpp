// A saved game whose line ends were converted (LF alone or CR alone, by a
// tool that copies text files) is refused as what it is, whole or in
// part: its values cannot be told from a value's own line break, which
// the writer stores as LF alone.
#include <gtest/gtest.h>

#include "SavegameFixture.h"
#include "core/Main.h"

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
