// The default ballpark layout with one marker line changed at a time, to
// each value of the sweep's table, loaded into a game in progress: it is
// refused, naming the file and the marker line, with nothing changed; or
// the game plays on through a change of sides, saves and loads again (the
// save names the layout, which the load reads again).
#include <gtest/gtest.h>

#include "MutatedFiles.h"
#include "SavegameFixture.h"
#include "core/Main.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

constexpr int kMarkerLines = 60;

// The layout's picture, its marker lines and its trailer.
struct LayoutParts {
    explicit LayoutParts(const std::string& bytes) {
        std::uint32_t p = 0;
        for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(bytes[bytes.size() - 4 + i]);
        picture = bytes.substr(0, p);
        trailer = bytes.substr(bytes.size() - 4);
        const std::string text = bytes.substr(p, bytes.size() - 4 - p);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
    }
    std::string bytes() const {
        std::string out = picture;
        for (const auto& l : lines) out += l + "\r\n";
        return out + trailer;
    }
    std::string picture, trailer;
    std::vector<std::string> lines;
};

}  // namespace

TEST(MutatedLayout, ChangesNothingOrPlaysOn) {
    ProgramFolder program;
    TempFolder tmp;
    {
        auto t = gameInProgress(11, 9);
        saveGame(*t, tmp.path / "game.qlb");
    }
    const LayoutParts park(readFile(program.path / "ballparks" / "DEFAULT.bpk"));
    ASSERT_EQ(park.lines.size(), static_cast<std::size_t>(kMarkerLines));
    const fs::path changedFile = program.path / "ballparks" / "changed.bpk";
    Sweep run;
    for (int line = 0; line < kMarkerLines; ++line)
        for (const std::string& value : mutatedValues()) {
            if (park.lines[line] == value) continue;
            LayoutParts changed = park;
            changed.lines[line] = value;
            writeFile(changedFile, changed.bytes());
            const std::string what =
                "marker line " + std::to_string(line + 1) + " '" + park.lines[line] + "' as '" + shown(value) + "'";

            TestGame t(std::make_unique<SeededRng>(line));
            t.platform.folder = program.path;
            t.start();
            loadGame(t, tmp.path / "game.qlb");
            ASSERT_TRUE(t.platform.messages.empty()) << t.platform.messages[0].text;
            t.g().Main().cmb_SelectOption.setText("Load ballpark layout");
            const auto before = snapshot(t.g());
            t.platform.openAnswers.push_back(changedFile);
            t.g().Main().cmd_GO.Click();
            if (!t.platform.messages.empty()) {
                run.checkRefusal(t, what, "changed.bpk, marker line " + std::to_string(line + 1) + ":", before);
                continue;
            }
            run.checkPlaysOn(t, what, tmp.path, 1);
        }
    run.report();
}
