#pragma once
// A platform for the fuzz targets: no dialogs but the file answers planned,
// message boxes answered OK, modal windows closed at once, pictures told
// apart by their first bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/Game.h"
#include "core/Main.h"
#include "forms/Form.h"
#include "forms/Platform.h"
#include "forms/Rng.h"
#include "wiring/Wiring.h"
#include "../support/ScratchFolder.h"

// Every input builds and drops some thousands of small values (lines,
// cells, captions). Kept in the address checker's default quarantine of
// 256 MB before their memory is used again, they make each input touch
// fresh pages, which costs more than the reading itself; 16 MB still holds
// the memory of many inputs back from reuse.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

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
    bool ctrlF12Pressed() override { return false; }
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

// The assets beside the sources.
inline std::filesystem::path assetsFolder() { return std::filesystem::path(QLB_SOURCE_DIR) / "assets"; }

// One program for a whole fuzz run, in a folder of its own: the sample
// teams to re-read, and as "DEFAULT.bpk" a ballpark of a few hundred bytes
// (the seed corpus's small layout), so an input costs the reading of the
// input and not the building of a game or the copying of a large picture.
// The folder is in the scratch folder, in memory unless the user keeps
// scratch files elsewhere, and is the temporary folder of the run too:
// every input is written and read there, and each layout read puts its
// picture there, so the run does not wait for a disk. The folder goes with
// the program at the end of the run, and TMPDIR is as it was.
class FuzzProgram {
public:
    FuzzProgram() {
        namespace fs = std::filesystem;
        std::string name = (scratchFolder() / "qlb-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        folder_ = name;
        tmpdir_.emplace(folder_);
        fs::copy(assetsFolder() / "teams", folder_ / "teams");
        fs::create_directory(folder_ / "ballparks");
        fs::copy_file(fs::path(QLB_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "layout_reader" / "small.bpk",
                      folder_ / "ballparks" / "DEFAULT.bpk");
        platform.folder = folder_;
        game = std::make_unique<Game>(platform, rng);
        wireGame(*game);
        game->Main().load();
    }
    ~FuzzProgram() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Writes an input into a file of the program's folder and names it.
    std::filesystem::path input(const uint8_t* data, size_t size, const char* name) {
        const auto file = folder_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }

    FuzzPlatform platform;
    SeededRng rng{1};
    std::unique_ptr<Game> game;

private:
    std::filesystem::path folder_;
    std::optional<TmpdirAs> tmpdir_;
};

}  // namespace qlb::fuzz
