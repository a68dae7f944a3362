#pragma once
// A platform for the fuzz targets: no dialogs but the file answers planned,
// message boxes answered OK, modal windows closed at once, pictures told
// apart by their first bytes.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "forms/Form.h"
#include "forms/Platform.h"

namespace qlb::fuzz {

class FuzzPlatform : public Platform {
public:
    std::filesystem::path folder;
    std::optional<std::filesystem::path> nextFile;

    int messageBox(const std::string&, int, const std::string&) override { return mb::Ok; }
    void runModal(Form& form) override { form.hide(); }
    std::optional<std::filesystem::path> openFile(const FileDialogRequest&) override { return take(); }
    std::optional<std::filesystem::path> saveFile(const FileDialogRequest&) override { return take(); }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    bool choosePrinter() override { return false; }
    void printPictures(const std::vector<PrintedPicture>&) override {}
    std::optional<std::string> gridPicture(const Grid&) override { return std::nullopt; }
    bool isPicture(const std::filesystem::path& file) override {
        std::ifstream in(file, std::ios::binary);
        char head[2] = {};
        in.read(head, 2);
        return in.gcount() == 2 && head[0] == 'B' && head[1] == 'M';
    }
    ScreenInfo screen() override { return {}; }
    bool ctrlF12Held() override { return false; }
    bool setHandCursor() override { return false; }
    bool openDocument(const std::string&) override { return false; }
    bool startProgram(const std::filesystem::path&) override { return false; }
    std::optional<std::string> settingsValue(const std::string&, const std::string&) override { return std::nullopt; }
    std::filesystem::path programFolder() override { return folder; }
    std::chrono::system_clock::time_point now() override { return {}; }

private:
    std::optional<std::filesystem::path> take() {
        auto f = nextFile;
        nextFile.reset();
        return f;
    }
};

// The program's folder of the fuzz runs: the assets beside the sources, as
// the tests use them (teams and ballparks to re-read), found from this file.
inline std::filesystem::path assetsFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

}  // namespace qlb::fuzz
