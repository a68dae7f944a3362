// The ballparks the random user plays in: the default one, a layout of his
// own (named in Windows-1252 bytes) and a photograph of his own, each chosen at random moments (before
// "New Game", during a set-up, during a game, after a discard), and the
// layouts he saves of the park on his screen, which become it: into the
// ballparks folder, or into a folder of his own (named BallParks or
// ballparks too) under a name the ballparks folder holds, from where he
// also loads them again. Before some layout saves he changes the file of
// the photograph on his screen; the layout holds the picture shown all the
// same. Every game he saves names the park on his screen, through every
// set-up, reset and load; its load lays out that park, or for a photograph
// or a layout kept elsewhere, which no saved game can lay out, says so
// naming it and goes on in the park on the screen, under that park's name.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "LoadedPark.h"
#include "RandomUser.h"
#include "UserInput.h"
#include "core/MessageBoxes.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "flow/PlayPhase.h"
#include "forms/TextFile.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

// Named in Windows-1252 bytes, as an old archive unpacks "Pré du Moulin".
const char* const kOwnLayout = "Pr\xE9 du Moulin.bpk";
const char* const kOwnPhoto = "Tanners Yard.jpg";

// His layout: the default park with the fences and the poles set back and
// the outfielders playing deeper, in a picture with a grey band across its
// foot (a picture's rows are stored from the bottom up, after the header
// its bytes 10 to 13 measure), so that neither its markers nor its picture
// are the default's.
LayoutFile ownLayout(const fs::path& ballparks) {
    constexpr std::size_t kBandBytes = 40'000;
    std::optional<LayoutFile> layout = readLayoutFile(ballparks / "DEFAULT.bpk");
    if (!layout || layout->picture.size() < 14) throw std::runtime_error("DEFAULT.bpk is no layout");
    std::string& picture = layout->picture;
    std::size_t pixels = 0;
    for (std::size_t i = 14; i > 10; --i) pixels = (pixels << 8) | static_cast<unsigned char>(picture[i - 1]);
    for (std::size_t i = pixels; i < picture.size() && i < pixels + kBandBytes; ++i) picture[i] = '\x80';
    for (std::size_t i = 0; i < layoutLines().size(); ++i) {
        const LayoutLine& line = layoutLines()[i];
        const bool wallOrPole = line.placeKey.find("Wall(") != std::string::npos ||
                                line.placeKey.find("pole") != std::string::npos;
        const bool outfielder = line.placeKey == "Main.lbl_LF@place" || line.placeKey == "Main.lbl_CF@place" ||
                                line.placeKey == "Main.lbl_RF@place";
        if (line.top && (wallOrPole || outfielder))
            layout->markerLines[i] = std::to_string(std::stoi(layout->markerLines[i]) - (outfielder ? 240 : 360));
    }
    return *layout;
}

std::string fileName(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The layouts in a folder, by name.
std::vector<fs::path> layoutsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".bpk") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void writeOwnParks(const fs::path& ballparks) {
    // Made once: every program folder holds the same default park.
    static const std::string layout = layoutFileBytes(ownLayout(ballparks));
    std::ofstream(ballparks / kOwnLayout, std::ios::binary) << layout;
    fs::copy_file(ballparks / "DEFAULT.jpg", ballparks / kOwnPhoto);
}

// The option selector's park loads, wherever GO takes them (not with a
// batter in the box, nor from under the editor or a box): often before a
// game is set up, where a set-up follows them; now and then followed at
// once by "Discard Game".
void RandomUser::addParkChoices(std::vector<Choice>& out) {
    if (!modals.empty() || g.PlayerDataForm().isShown() || !takesInput(g, M) || M.lbl_Command1.enabled() ||
        !clickable(g, M.cmb_SelectOption) || !clickable(g, M.cmd_GO))
        return;
    const bool settingUp = CurrentPlayPhase(g) == PlayPhase::NotSetUp;
    for (const char* option : {"Load ballpark layout", "Load ballpark photo"}) {
        const Choice load = goWith(option);
        out.push_back({load.what, load.act, settingUp ? 0.6 : 0.15});
        if (discardOffered())
            out.push_back({load.what + ", then Discard Game, YES", [this, act = load.act] {
                               act();
                               discardGame(0);
                           },
                           0.2});
    }
}

// The default park or his own, half the time each; now and then a layout
// he saved in his own folder.
fs::path RandomUser::chooseParkFile(bool layout) {
    layoutsChosen += layout;
    if (chance() < 0.1) unpackOldArchive();
    std::vector<fs::path> kept;
    if (layout)
        for (const fs::path& folder : ownFolders())
            for (fs::path& file : layoutsIn(folder)) kept.push_back(std::move(file));
    if (!kept.empty() && chance() < 0.2) {
        const fs::path& file = kept[static_cast<std::size_t>(below(static_cast<int>(kept.size())))];
        parkShown = {file.filename().string(), true, false, true};
        ++parksChosen["a layout he keeps elsewhere " + momentOfTheGame()];
        return file;
    }
    const bool own = chance() < 0.5;
    parkShown = {own ? (layout ? kOwnLayout : kOwnPhoto) : (layout ? "DEFAULT.bpk" : "DEFAULT.jpg"), layout};
    ++parksChosen[std::string(own ? "his " : "the default ") + (layout ? "layout " : "photo ") + momentOfTheGame()];
    return t.platform.folder / "ballparks" / parkShown.file;
}

// Folders of his own beside the program's folders, where he keeps layouts
// too: one of any name, and three named as the program's ballparks folder
// is, in other letter cases too, one in a folder named in accented UTF-8
// letters and one in Windows-1252 bytes.
std::vector<fs::path> RandomUser::ownFolders() {
    const fs::path documents = t.platform.folder / "Documents";
    std::vector<fs::path> folders{documents, documents / "BallParks", documents / "games" / "ballparks",
                                  documents / "\xC3\x89quipe" / "ballparks", documents / "Dossier \xE9" / "BallParks"};
    for (const fs::path& folder : folders) fs::create_directories(folder);
    return folders;
}

// An old archive unpacked among his folders: a folder named as one on the
// way to his layouts reads, in the other bytes, beside it. It stays.
void RandomUser::unpackOldArchive() {
    const fs::path documents = t.platform.folder / "Documents";
    const std::pair<fs::path, fs::path> unpacked[] = {
        {documents / "\xC3\x89quipe", documents / "\xC9quipe"},
        {documents / "Dossier \xC3\xA9", documents / "Dossier \xE9"}};
    const auto& pair = unpacked[below(2)];
    if (std::find(twins.begin(), twins.end(), pair) != twins.end()) return;
    fs::create_directories(pair.first / "BallParks");
    fs::create_directories(pair.second / "ballparks");
    twins.push_back(pair);
    note("  an old archive unpacked " + pathInLetters(pair.second.filename()) + " beside his own");
}

// The park a saved game names as a load meets it now: the first two folders
// whose names read alike on its line's way, from its root, are named in the
// box, and the game is not laid out, wherever the park lies.
RandomUser::Park RandomUser::parkAtLoad(const fs::path& saved) {
    Park park = savedParks.at(saved);
    std::size_t nearest = std::string::npos;
    for (const auto& [utf8, other] : twins) {
        const std::string way = pathInLetters(utf8);
        if (!park.line.starts_with(way + "/") || way.size() >= nearest) continue;
        nearest = way.size();
        const std::string folder = pathInLetters(utf8.parent_path());
        std::string shown;
        for (const char c : other.filename().string()) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            const auto b = static_cast<unsigned char>(c);
            shown += b < 0x80 ? std::string(1, c) : std::string("\\x") + kHex[b >> 4] + kHex[b & 0xF];
        }
        park.twinsMet = "\"" + way + "\" and \"" + folder + "/" + shown + "\" both read as \"" +
                        utf8.filename().string() + "\"";
    }
    return park;
}

// The photograph on his screen replaced by another picture (his layout's),
// removed, or replaced by a named pipe, which nothing may wait on.
void RandomUser::changePhotoOnDisk() {
    const fs::path file = t.platform.folder / "ballparks" / parkShown.file;
    std::ifstream in(file, std::ios::binary);
    photoChanged = PhotoChanged{file, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    fs::remove(file);
    const char* how[] = {"replaced by another picture", "removed", "replaced by a named pipe"};
    const int k = below(3);
    if (k == 0) std::ofstream(file, std::ios::binary) << layoutFileBytes(ownLayout(t.platform.folder / "ballparks"));
    if (k == 2 && ::mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("no named pipe made");
    note(std::string("  the photograph ") + how[k]);
    ++photoChanges[how[k]];
}

// "Save ballpark layout" into the ballparks folder, under a name of its own:
// every layout there keeps what it held when it was written or chosen. Now
// and then into his own folder instead, under the name of a layout the
// ballparks folder holds, which is another park.
fs::path RandomUser::saveLayoutFile() {
    const fs::path ballparks = t.platform.folder / "ballparks";
    if (chance() < 0.1) unpackOldArchive();
    if (chance() < 0.3) {
        const std::vector<fs::path> names = layoutsIn(ballparks), folders = ownFolders();
        const fs::path& name = names[static_cast<std::size_t>(below(static_cast<int>(names.size())))];
        const fs::path& folder = folders[static_cast<std::size_t>(below(static_cast<int>(folders.size())))];
        pendingLayoutSave = folder / name.filename();
    } else {
        pendingLayoutSave = ballparks / ("file" + std::to_string(steps) + ".bpk");
    }
    pictureAtLayoutSave = t.platform.bmpPicture(M.Image1.picture());
    if (!parkShown.layout && chance() < 0.4) changePhotoOnDisk();
    return *pendingLayoutSave;
}

// The layout written holds the picture the park shows, whatever became of
// the photograph's file, which he then puts back. The layout is the park
// on the screen, as if it had been loaded: its markers are the layout's,
// whatever game was loaded over the park.
void RandomUser::layoutSaved(const fs::path& file) {
    const bool photoWasChanged = photoChanged.has_value();
    if (photoChanged) {
        fs::remove(photoChanged->file);
        std::ofstream(photoChanged->file, std::ios::binary) << photoChanged->bytes;
        photoChanged.reset();
    }
    if (!fs::exists(file)) {
        if (photoWasChanged)
            fail("layout not saved", file.filename().string() + " after the photograph's file changed");
        return;
    }
    const std::optional<LayoutFile> written = readLayoutFile(file);
    if (!written || !pictureAtLayoutSave || written->picture != *pictureAtLayoutSave)
        fail("layout not the park shown", file.filename().string() + " holds another picture than the park shows");
    const bool elsewhere = file.parent_path() != t.platform.folder / "ballparks";
    parkShown = {file.filename().string(), true, false, elsewhere};
    ++parksChosen[std::string(elsewhere ? "a layout he saved elsewhere " : "a layout he saved ") + momentOfTheGame()];
}

void RandomUser::checkParkNamed(const std::string& after) {
    const std::string named = g.PlayerDataForm().lbl_BallparkPathPart2.caption();
    if (fileName(named) != utf8OrWindows1252(parkShown.file))
        fail("park named not the park on the screen", after + ": names " + named + ", the screen shows " + parkShown.file);
}

// His layout saves into the ballparks folder go under names of their own,
// so the layout a game names is the file as it was laid out when he chose
// it or as he wrote it. The fresh program shows the default park.
void RandomUser::checkLoadedPark(TestGame& loaded, const std::string& name, const Park& park,
                                 const WholeState& saving, const WholeState& loadedState,
                                 const std::string& nameBefore, const std::string& pictureBefore) {
    const std::string named = loaded.g().PlayerDataForm().lbl_BallparkPathPart2.caption();
    const std::string in = name + ", saved in the park " + park.file + " (" +
                           (park.elsewhere ? "layout kept elsewhere" : park.layout ? "layout" : "photo") + ")";
    // The game names a park by the letters its file's name reads as.
    const std::string letters = utf8OrWindows1252(park.file);
    const std::string expectedName = park.laidOut() ? letters : fileName(nameBefore);
    if (fileName(named) != expectedName)
        fail("loaded game not the game saved", in + ", loads naming the park " + named);
    const std::vector<std::string>& shown = loaded.platform.modalsShown;
    std::string differ;
    if (park.laidOut()) {
        if (!shown.empty())
            fail("loaded game not the game saved",
                 in + ", loads showing " + shown.front() + ": " + loaded.g().CustMsgBoxERR().Label1.caption());
        auto it = layouts.find(park.file);
        if (it == layouts.end()) {
            auto read = readLayoutFile(t.platform.folder / "ballparks" / park.file);
            if (!read) fail("layout not read", park.file + " read by the test as no layout");
            it = layouts.emplace(park.file, std::move(*read)).first;
        }
        differ = parkLaidOutDifferences(saving, loadedState, it->second);
    } else {
        // Whether or not a play was told before the save, the load says so
        // in a box of its own: a layout kept elsewhere is not the ballparks
        // folder's layout of its name, and a way past two folders whose
        // names read alike leads to neither.
        const std::string says =
            "The ballpark of this game, " + letters +
            (park.twinsMet.empty() ? ", is not a ballpark layout in the ballparks folder."
                                   : ", is not laid out: 53, Two folders read alike: " + park.twinsMet +
                                         "; rename one of them.") +
            " The game goes on in the ballpark on the screen.";
        if (shown != std::vector<std::string>{"CustMsgBoxERR"} || loaded.g().CustMsgBoxERR().Label1.caption() != says)
            fail("loaded game not the game saved",
                 in + (shown.empty() ? ", loads saying nothing of its park"
                                     : ", loads showing " + shown.front() + ": " +
                                           loaded.g().CustMsgBoxERR().Label1.caption()));
        differ = parkKeptDifferences(saving, loadedState, nameBefore, pictureBefore);
    }
    if (!differ.empty()) fail("loaded game not the game saved", in + ":" + firstLines(differ));
    loadsWithOwnLayout += park.laidOut() && park.file != "DEFAULT.bpk";
    const std::string teams = loaded.g().Main().lbl_VisitorTeam.caption() + loaded.g().Main().lbl_HomeTeam.caption();
    loadsWithAccentedTeam += std::any_of(teams.begin(), teams.end(), [](char c) { return c & 0x80; });
    loadsWithLayoutElsewhere += park.elsewhere && park.twinsMet.empty();
    loadsPastTwinFolders += !park.twinsMet.empty();
    loadsWithPhoto += !park.layout;
}

}  // namespace qlb
