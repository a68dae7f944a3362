/*
 * Runs the About box. Its load writes the caption, title, version and description and centres the
 * dialogs over the main window; OK closes the box, and the link opens the product page and then
 * closes it. The system information button goes to StartSysInfo, which uses GetKeyValue to read
 * the settings store. StartSysInfo looks first for the tool's full path and, only when that value
 * is absent, for the folder that holds the tool. wireAbout connects the four handlers and gives
 * the link the hand cursor.
 */
#include "ui/About.h"

#include <filesystem>

#include "core/Game.h"
#include "core/Main.h"
#include "core/frmAbout.h"
#include "forms/Platform.h"
#include "ui/Dialogs.h"
#include "ui/LabelButtons.h"

namespace qlb {
namespace {

constexpr const char* kDescription =
    "Quillembury is a statistics-based baseball simulation game. It uses most of the common statistics "
    "found on the back of bubble-gum cards to generate its results. Anyone can design and create their own "
    "teams for free from the statistics freely available on internet sites such as www.baseball-reference.com.";

constexpr const char* kUnavailable = "[ErrQLBfrmAbout-004]System Information Is Unavailable At This Time";

// Where the system information tool is registered: its full path, or the
// folder that holds MSINFO32.EXE.
constexpr const char* kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kPathValue = "PATH";
constexpr const char* kFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kFolderValue = "MSINFO";

}  // namespace

void frmAbout_Form_Load(Game& g) {
    auto& A = g.frmAbout();
    Center_Forms(g, g.Main(), A);
    A.setCaption(std::string("About ") + kAppTitle);
    // The version is built from three numbers: 8, 3 and 1 give "Version 8.3.1".
    A.lblVersion.setCaption("Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                            std::to_string(kVersionRevision));
    A.lblTitle.setCaption(kAppTitle);
    A.lblDescription.setCaption(kDescription);
}

void frmAbout_cmdOK_Click(Game& g) { g.frmAbout().unload(); }

void frmAbout_cmdSysInfo_Click(Game& g) { StartSysInfo(g); }

void frmAbout_Label1_Click(Game& g) {
    // Whether a browser opens is not examined: the box closes either way.
    g.platform().openDocument(kProductWebAddress);
    g.frmAbout().unload();
}

bool GetKeyValue(Game& g, const std::string& keyName, const std::string& subKeyRef, std::string& keyVal) {
    auto value = g.platform().settingsValue(keyName, subKeyRef);
    if (!value) {
        // A missing value leaves keyVal empty, so the caller never sees text from an earlier call.
        keyVal.clear();
        return false;
    }
    keyVal = *value;
    // A stored text may keep its terminating NUL.
    if (!keyVal.empty() && keyVal.back() == '\0') keyVal.pop_back();
    return true;
}

void StartSysInfo(Game& g) {
    try {
        std::string path;
        // The folder is consulted only when the path value is missing. A path that is present but
        // fails to start goes straight to the message.
        if (GetKeyValue(g, kPathKey, kPathValue, path)) {
            if (g.platform().startProgram(path)) return;
        } else if (GetKeyValue(g, kFolderKey, kFolderValue, path)) {
            std::filesystem::path tool = std::filesystem::path(path) / "MSINFO32.EXE";
            // The existence check may throw; the catch below turns that into the same message.
            if (std::filesystem::exists(tool) && g.platform().startProgram(tool)) return;
        }
    } catch (const std::exception&) {
        // Every failure ends in the same message below.
    }
    // Reached by every path that did not return: both values missing, no file, a failed start or
    // an exception.
    g.platform().messageBox(kUnavailable, mb::OkOnly, kAppTitle);
}

void wireAbout(Game& g) {
    auto& A = g.frmAbout();
    A.Form_Load = [&g] { frmAbout_Form_Load(g); };
    A.cmdOK.Click = [&g] { frmAbout_cmdOK_Click(g); };
    A.cmdSysInfo.Click = [&g] { frmAbout_cmdSysInfo_Click(g); };
    A.Label1.Click = [&g] { frmAbout_Label1_Click(g); };
    // The link shows the hand cursor and keeps its look.
    wireLabelButton(g, A.Label1, {.hover = -1, .hand = true, .pressedBorder = false});
}

}  // namespace qlb
