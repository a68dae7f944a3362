#pragma once
#include <deque>
#include <map>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/Platform.h"
#include "forms/Scheduler.h"

namespace qlb {

class Form;

// A scripted platform: records what the game shows and answers from plans.
class FakePlatform : public Platform {
public:
    struct Shown {
        std::string text;
        int style;
        std::string title;
    };

    explicit FakePlatform(Scheduler* scheduler = nullptr) : scheduler_(scheduler) {}
    void setScheduler(Scheduler* s) { scheduler_ = s; }

    // Standard message boxes shown, in order; answers come from `answers`
    // (mb::Ok when none is planned).
    std::vector<Shown> messages;
    std::deque<int> answers;
    // Runs while a box is up, before it is answered: what the user could
    // see then (a file on the disk, a window).
    std::function<void(const Shown&)> whileShown;
    int messageBox(const std::string& text, int style, const std::string& title) override;

    // Modal windows: each one shown takes the next responder (which acts as
    // the user, e.g. clicks a close box); with none planned `modalUser`
    // takes it, and without one the window is closed by hiding it. While the
    // window stays shown, virtual time runs on in 10 ms steps, up to
    // `modalLimitMs`.
    std::deque<std::function<void(Form&)>> modalResponders;
    std::function<void(Form&)> modalUser;
    std::vector<std::string> modalsShown;
    Scheduler::Ms modalLimitMs = 60'000;
    void runModal(Form& form) override;

    std::deque<std::optional<std::filesystem::path>> openAnswers, saveAnswers;
    std::vector<FileDialogRequest> openRequests, saveRequests;
    // Answers a file dialog when no answer is planned (save: the save dialog).
    std::function<std::optional<std::filesystem::path>(const FileDialogRequest&, bool save)> fileUser;
    std::optional<std::filesystem::path> openFile(const FileDialogRequest& r) override;
    std::optional<std::filesystem::path> saveFile(const FileDialogRequest& r) override;

    std::deque<std::optional<Colour>> colourAnswers;
    std::optional<Colour> chooseColour(Colour initial) override;
    bool printerAnswer = true;
    int printerDialogs = 0;
    bool choosePrinter() override {
        ++printerDialogs;
        return printerAnswer;
    }
    std::vector<PrintedPicture> printed;
    void printPictures(const std::vector<PrintedPicture>& pictures) override;
    // Grid pictures: the names of the grids drawn; a picture is the text
    // "picture of " and the grid's name. With `gridPicturesWork` false none
    // can be made.
    std::vector<std::string> gridPictures;
    bool gridPicturesWork = true;
    std::optional<std::string> gridPicture(const Grid& grid) override;

    // Pictures: a file is a picture when it starts like a BMP or a JPEG
    // file. As a BMP picture, a BMP file stays as it is and anything else
    // that is a picture becomes a 1 x 1 BMP picture.
    bool isPicture(const std::filesystem::path& file) override;
    std::optional<std::string> bmpPicture(const std::filesystem::path& from) override;

    ScreenInfo screenInfo{21600, 13500, 15, 15};
    ScreenInfo screen() override { return screenInfo; }
    bool ctrlF12 = false;
    // Held until this virtual time as well: a key pressed with a click
    // stays down while the handlers of the click run on.
    Scheduler::Ms ctrlF12Until = -1;
    // A press released before the game asks: told to the next read alone.
    bool ctrlF12Tapped = false;
    bool ctrlF12Pressed() override {
        const bool tapped = std::exchange(ctrlF12Tapped, false);
        return tapped || ctrlF12 || (scheduler_ && scheduler_->now() < ctrlF12Until);
    }
    bool hasHandCursor = true;
    int handCursorCalls = 0;
    bool setHandCursor() override;

    std::vector<std::string> documentsOpened;
    bool openDocument(const std::string& target) override;
    std::vector<std::filesystem::path> programsStarted;
    bool programStarts = true;
    bool startProgram(const std::filesystem::path& program) override;
    std::map<std::pair<std::string, std::string>, std::string> settings;
    std::optional<std::string> settingsValue(const std::string& key, const std::string& name) override;

    std::filesystem::path folder = QLB_ASSETS_DIR;
    std::filesystem::path programFolder() override { return folder; }
    std::chrono::system_clock::time_point clock{};
    std::chrono::system_clock::time_point now() override { return clock; }

    // The texts of the message boxes shown, for short assertions.
    std::vector<std::string> messageTexts() const;

private:
    Scheduler* scheduler_;
};

}  // namespace qlb
