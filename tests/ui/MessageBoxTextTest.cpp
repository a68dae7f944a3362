// The game's own message boxes show their whole text: a box grows to hold
// it, up to the screen, wrapping long paths, and takes its design size
// again for a text that fits it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "TestGame.h"
#include "core/MessageBoxes.h"
#include "forms/RuntimeError.h"
#include "forms/TextFile.h"
#include "savegame/GameFile.h"
#include "ui/Dialogs.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// Two layouts whose names read alike, each as long as a name can be and
// every byte shown as "\x81", in a folder 1500 characters deep without a
// space: some 5000 characters, about what a box of the smallest screen the
// game runs on holds.
std::string longestReadAlike() {
    const fs::path top = fs::temp_directory_path() / ("qlb_boxes_" + std::to_string(::getpid()));
    struct Removed {
        fs::path folder;
        ~Removed() { fs::remove_all(folder); }
    } removed{top};
    fs::path folder = top;
    while (folder.native().size() < 1500) folder /= std::string(250, 'f');
    fs::create_directories(folder);
    const std::string odd(250, '\x81'), odder = std::string(249, '\x81') + '\x8D';
    std::ofstream(folder / (odd + ".bpk")) << "x";
    std::ofstream(folder / (odder + ".bpk")) << "x";
    const std::string name = utf8OrWindows1252(odd) + ".bpk";
    try {
        fileNamedAs(folder, name);
    } catch (const RuntimeError& e) {
        return "The ballpark of this game, " + name + ", is not laid out: " + e.what() +
               ". The game goes on in the ballpark on the screen.";
    }
    ADD_FAILURE() << "no refusal";
    return "";
}

}  // namespace

TEST(MessageBoxes, ABoxHoldsTheLongestTextItCanGetWithinTheScreen) {
    const std::string longestParkLine(GameFile::kLongestValue, 'p');
    const struct {
        const char* what;
        bool error;  // the error box, else the play's outcome box
        std::string text;
        bool designSize;
    } cases[] = {
        {"a refusal that fits", true, "Each lineup must have 9 players", true},
        {"the longest outcome", false, "He's SAFE with an inside-the-park HOMER!", true},
        {"an outcome of two lines", false, "Squeeze bunt was a SUCCESS! \r\nRUN SCORES!", true},
        {"two read-alike layouts", true,
         "The ballpark of this game, Odd\xEF\xBF\xBD.bpk, is not laid out: 53, Two files read alike: "
         "\"/home/user/quillembury/ballparks/Odd\\x81.bpk\" and \"/home/user/quillembury/ballparks/Odd\\x8D.bpk\" "
         "both read as \"Odd\xEF\xBF\xBD.bpk\"; rename one of them. The game goes on in the ballpark on the screen.",
         false},
        {"two read-alike layouts of the longest names, deepest folder", true, longestReadAlike(), false},
        {"a park line as long as a line can be, without a space", true,
         "The ballpark of this game, " + longestParkLine +
             ", is not a ballpark layout in the ballparks folder. The game goes on in the ballpark on the screen.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        t.start();
        OneButtonBox& box = c.error ? static_cast<OneButtonBox&>(t.g().CustMsgBoxERR()) : t.g().CustMsgBox();
        box.load();
        const float centreX = box.left() + box.width() / 2, centreY = box.top() + box.height() / 2;
        bool shown = false;
        t.platform.modalUser = [&](Form& f) {
            shown = true;
            const ScreenInfo screen = t.platform.screen();
            EXPECT_EQ(box.Label1.caption(), c.text);
            // The text as the platform measures it fits the label, and the
            // label, its close box and the box the screen.
            const auto needed = t.platform.textSize(c.text, box.Label1.font(), box.Label1.width());
            EXPECT_LE(needed.height, box.Label1.height());
            EXPECT_LE(needed.width, box.Label1.width());
            EXPECT_LE(box.Label1.left() + box.Label1.width(), box.width());
            EXPECT_LE(box.Label1.top() + box.Label1.height(), box.height());
            EXPECT_EQ(box.Label2.left() + box.Label2.width(), box.width() - 120);
            EXPECT_EQ(box.Shape1.width(), box.width());
            EXPECT_EQ(box.Shape1.height(), box.height());
            EXPECT_GE(box.left(), 0);
            EXPECT_GE(box.top(), 0);
            EXPECT_LE(box.left() + box.width(), screen.widthTwips);
            EXPECT_LE(box.top() + box.height(), screen.heightTwips);
            if (c.designSize) {
                EXPECT_EQ(box.width(), 6015);
                EXPECT_EQ(box.height(), 2415);
            } else {
                EXPECT_GT(box.height(), 2415);
                // Grown about its centre where the screen leaves room.
                if (box.left() > 0 && box.top() > 0 && box.left() + box.width() < screen.widthTwips &&
                    box.top() + box.height() < screen.heightTwips) {
                    EXPECT_NEAR(box.left() + box.width() / 2, centreX, 1);
                    EXPECT_NEAR(box.top() + box.height() / 2, centreY, 1);
                }
            }
            f.unload();
        };
        if (c.error)
            ShowCustMsgBoxERR(t.g(), c.text);
        else
            ShowCustMsgBox(t.g(), c.text);
        EXPECT_TRUE(shown);
        // Closed, the box is as designed for the next text.
        box.load();
        EXPECT_EQ(box.width(), 6015);
        EXPECT_EQ(box.Label1.height(), c.error ? 1575 : 1215);
    }
}
