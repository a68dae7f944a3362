#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/Colour.h"

namespace qlb {

class Form;
class Grid;
struct Font;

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

// A picture to print, as the bytes of a PNG file, and where its top-left
// corner goes, in twips from the top-left corner of the printable area.
struct PrintedPicture {
    std::string png;
    float left = 0, top = 0;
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
    // Prints the pictures, each at its place and its own size, on one page,
    // and ends the document.
    virtual void printPictures(const std::vector<PrintedPicture>& pictures) = 0;
    // A picture of the whole grid (every row and column, as the grid draws
    // them, not only what shows on the screen) as the bytes of a PNG file;
    // empty when it cannot be made. It stays in memory: no file of a fixed
    // name that another copy of the program, or a planted link, could meet.
    virtual std::optional<std::string> gridPicture(const Grid& grid) = 0;

    // Pictures. Whether the picture loader reads `file`: the format comes
    // from the content, whatever the name says. A platform without a picture
    // loader reads none.
    virtual bool isPicture(const std::filesystem::path& /*file*/) { return false; }
    // The picture in `from`, at its own pixel size, as the bytes of a
    // Windows BMP file; empty when `from` is no picture. The caller writes
    // the bytes where they belong.
    virtual std::optional<std::string> bmpPicture(const std::filesystem::path& /*from*/) { return std::nullopt; }
    // The size of the picture in `file` as its header gives it, without
    // decoding the picture (a camera's photograph takes seconds and hundreds
    // of megabytes to decode): its width and height in pixels, and the
    // bytes of the BMP file bmpPicture makes of it; and whether `file` is
    // that BMP file already, of the kind the layout writer makes, which
    // bmpPicture takes as its bytes are, decoding nothing. None when the
    // header does not say.
    struct PictureSize {
        std::int64_t width = 0, height = 0;
        std::uintmax_t bmpBytes = 0;
        bool isThatBmp = false;
    };
    virtual std::optional<PictureSize> pictureSize(const std::filesystem::path& /*file*/) { return std::nullopt; }
    // Whether the picture loader reads a BMP file of `width` x `height`
    // pixels: a loader may read none beyond a number of pixels, whatever
    // its bytes.
    virtual bool readsBmpOf(std::int64_t /*width*/, std::int64_t /*height*/) { return true; }

    virtual ScreenInfo screen() = 0;
    // The size in twips that `text` takes in `font`, its lines wrapped at
    // `width` twips as a label wraps them: at spaces and line breaks, and a
    // word longer than a line (a path) wherever it must. A platform without
    // fonts reckons each character a little wider than the font's letters
    // are on average (TextSize.cpp).
    struct TextSize {
        float width = 0, height = 0;
    };
    virtual TextSize textSize(const std::string& text, const Font& font, float width);
    // Ctrl+F12: true while both keys are down, and once for a press made
    // since the last call (a tap released before the game asked), which the
    // call then forgets.
    virtual bool ctrlF12Pressed() = 0;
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
