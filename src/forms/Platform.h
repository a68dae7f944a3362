#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/Colour.h"

namespace qlb {

class Form;

// Message box styles and answers as the game passes them.
namespace mb {
constexpr int OkOnly = 0;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int SystemModal = 4096;
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

struct FileDialogRequest {
    std::string title;
    std::string filter;  // "Text (*.csv)|*.csv|All (*.*)|*.*"
    int filterIndex = 1;
    std::filesystem::path initialDir;
    std::string defaultExt;
    std::string fileName;
    int flags = 0;
};

struct ScreenInfo {
    float widthTwips = 21600, heightTwips = 13500;
    float twipsPerPixelX = 15, twipsPerPixelY = 15;
};

// Everything outside the program: dialogs, screen, clock, files' folder,
// documents, registry-like settings. The Qt view implements it for real,
// FakePlatform in the tests scripts it.
class Platform {
public:
    virtual ~Platform() = default;

    // A standard message box; returns the answer (mb::Ok, mb::Yes, mb::No).
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    // Waits, running the event loop and the timers, until `form` is hidden
    // or unloaded.
    virtual void runModal(Form& form) = 0;
    // File dialogs; an empty result is a cancel.
    virtual std::optional<std::filesystem::path> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> saveFile(const FileDialogRequest& request) = 0;
    // The colour chooser; empty on cancel.
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    // The printer dialog; false on cancel.
    virtual bool choosePrinter() = 0;
    // Prints the given pictures (files), one after another, on one page.
    virtual void printPictures(const std::vector<std::filesystem::path>& pictures) = 0;

    virtual ScreenInfo screen() = 0;
    virtual bool ctrlF12Held() = 0;
    // Shows the system hand cursor; false when the system has none.
    virtual bool setHandCursor() = 0;

    // Opens a document or address with the associated program.
    virtual bool openDocument(const std::string& target) = 0;
    // Starts a program; false when it cannot be started.
    virtual bool startProgram(const std::filesystem::path& program) = 0;
    // A value of the settings store, empty when the key or value is missing.
    virtual std::optional<std::string> settingsValue(const std::string& key, const std::string& name) = 0;

    virtual std::filesystem::path programFolder() = 0;
    virtual std::chrono::system_clock::time_point now() = 0;
};

}  // namespace qlb
