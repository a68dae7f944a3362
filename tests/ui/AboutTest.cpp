/*
 * Tests the About box. The Main menu shows it modally with its captions filled, OK unloads it, and
 * a 100-tick timer reloads it hidden. Its link label asks for the hand cursor and opens
 * kProductWebAddress. Its system-information button starts a tool found through two registry
 * settings, or else shows one error box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "core/Main.h"
#include "core/frmAbout.h"
#include "ui/About.h"

using namespace qlb;

namespace {

// This is the only message the system-information button shows, and it appears when no tool can be
// started.
const std::string kUnavailable = "[ErrQLBfrmAbout-004]System Information Is Unavailable At This Time";
// The PATH value under this key names the tool directly. The MSINFO value under the next key names
// a folder that must hold MSINFO32.EXE.
const char* kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

struct AboutTest : ::testing::Test {
    TestGame t;
    frmAbout& A = t.g().frmAbout();
    void SetUp() override { t.start(); }
};

}  // namespace

TEST_F(AboutTest, MenuShowsTheFilledBoxModallyAndOkUnloadsIt) {
    // The responder runs while the box is modal, checks its filled captions and then presses OK as
    // a user would.
    t.platform.modalResponders.push_back([&](Form& f) {
        EXPECT_EQ(&f, &A);
        EXPECT_EQ(A.caption(), "About Quillembury Baseball");
        EXPECT_EQ(A.lblTitle.caption(), "Quillembury Baseball");
        EXPECT_EQ(A.lblVersion.caption(), "Version 8.3.1");
        EXPECT_NE(A.lblDescription.caption().find("bubble-gum cards"), std::string::npos);
        EXPECT_EQ(A.Label1.caption(), kProductWebAddress);
        A.cmdOK.Click();
    });
    t.g().Main().mnu_About.Click();
    EXPECT_EQ(t.platform.modalsShown, (std::vector<std::string>{"frmAbout"}));
    // OK unloads the box and shows no message.
    EXPECT_FALSE(A.isLoaded());
    EXPECT_TRUE(t.platform.messages.empty());
    // The docking timer brings it back hidden, filled again.
    t.clock().advance(100);
    EXPECT_TRUE(A.isLoaded());
    EXPECT_FALSE(A.isShown());
    EXPECT_EQ(A.lblVersion.caption(), "Version 8.3.1");
}

TEST_F(AboutTest, LinkOpensTheWebPageAndClosesTheBox) {
    A.show();
    // Hovering the link requests the hand cursor once. Clicking it opens the web address and also
    // unloads the box.
    A.Label1.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(t.platform.handCursorCalls, 1);
    A.Label1.Click();
    EXPECT_EQ(t.platform.documentsOpened, (std::vector<std::string>{kProductWebAddress}));
    EXPECT_FALSE(A.isLoaded());
}

TEST_F(AboutTest, SystemInfoStartsTheRegisteredToolOrSaysItIsUnavailable) {
    // A folder that holds the tool, and one that does not.
    auto withTool = std::filesystem::temp_directory_path() / "qlb_about_with_tool";
    auto withoutTool = std::filesystem::temp_directory_path() / "qlb_about_without_tool";
    std::filesystem::create_directories(withTool);
    std::filesystem::create_directories(withoutTool);
    std::ofstream(withTool / "MSINFO32.EXE") << "x";

    // Each case sets the registry values and whether a program start succeeds. It then lists the
    // paths the button must try and whether the unavailable box must follow.
    struct Case {
        const char* what;
        std::map<std::pair<std::string, std::string>, std::string> settings;
        bool programStarts;
        std::vector<std::filesystem::path> started;
        bool unavailable;
    };
    const std::string missing = "/nowhere/msinfo32";
    // The PATH value is started exactly as given, even a missing file, after one trailing NUL is
    // dropped; a failed start still ends in the box. The folder value is used only when
    // MSINFO32.EXE exists there, and PATH is tried before it.
    const std::vector<Case> cases = {
        {"nothing registered", {}, true, {}, true},
        {"path taken as it is, unchecked", {{{kPathKey, "PATH"}, missing}}, true, {missing}, false},
        {"final NUL of the path dropped", {{{kPathKey, "PATH"}, missing + '\0'}}, true, {missing}, false},
        {"path that will not start", {{{kPathKey, "PATH"}, missing}}, false, {missing}, true},
        {"folder holding the tool", {{{kFolderKey, "MSINFO"}, withTool.string()}}, true,
         {withTool / "MSINFO32.EXE"}, false},
        {"folder without the tool", {{{kFolderKey, "MSINFO"}, withoutTool.string()}}, true, {}, true},
        {"path wins over the folder",
         {{{kPathKey, "PATH"}, missing}, {{kFolderKey, "MSINFO"}, withTool.string()}}, true, {missing}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings, starts and messages are reset on each pass so that one case cannot leak into
        // the next.
        t.platform.settings = c.settings;
        t.platform.programStarts = c.programStarts;
        t.platform.programsStarted.clear();
        t.platform.messages.clear();
        A.cmdSysInfo.Click();
        EXPECT_EQ(t.platform.programsStarted, c.started);
        // A failure gives exactly one OK-only box under the game's title, and a success gives
        // none.
        if (c.unavailable) {
            ASSERT_EQ(t.platform.messages.size(), 1u);
            EXPECT_EQ(t.platform.messages[0].text, kUnavailable);
            EXPECT_EQ(t.platform.messages[0].style, mb::OkOnly);
            EXPECT_EQ(t.platform.messages[0].title, "Quillembury Baseball");
        } else {
            EXPECT_TRUE(t.platform.messages.empty());
        }
    }
    std::filesystem::remove_all(withTool);
    std::filesystem::remove_all(withoutTool);
}
