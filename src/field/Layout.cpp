// Ballpark pictures and layout files. A layout file is a picture file with
// the sixty marker positions behind it as text lines and, as its last four
// bytes, the length of the picture part (little-endian):
//   [picture, P bytes][marker lines, CR LF each][P as 32-bit integer]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/PlayerDataForm.h"
#include "field/FieldInternal.h"
#include "field/Field.h"
#include "forms/AtomicFile.h"
#include "forms/LetterCase.h"
#include "forms/NumberText.h"
#include "forms/RunFolder.h"
#include "forms/TextFile.h"

namespace qlb {
namespace fs = std::filesystem;
namespace {

constexpr int kMarkerLines = 60;

RuntimeError badLayout() { return {63, "Bad record number"}; }
RuntimeError invalidPicture() { return {481, "Invalid picture"}; }

// One line of the marker block: a marker and whether the line is its Top.
struct MarkerLine {
    Label* marker;
    bool top;
};

// The marker block's order: the wall markers Top before Left, then the
// fifteen labels Left before Top.
std::vector<MarkerLine> markerLines(Main& M) {
    std::vector<MarkerLine> lines;
    for (int i = 0; i <= 6; ++i) lines.insert(lines.end(), {{&M.lbl_TopWall(i), true}, {&M.lbl_TopWall(i), false}});
    for (int i = 0; i <= 7; ++i)
        lines.insert(lines.end(), {{&M.lbl_BottomWall(i), true}, {&M.lbl_BottomWall(i), false}});
    for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF, &M.lbl_CF,
                     &M.lbl_RF, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner, &M.lbl_Batter, &M.lbl_Lpole,
                     &M.lbl_Rpole})
        lines.insert(lines.end(), {{l, false}, {l, true}});
    return lines;
}

// The markers the user lays out, each once, and the two measuring lines
// the field options show with the walls.
std::vector<Label*> laidOutMarkers(Main& M) {
    std::vector<Label*> markers;
    for (const MarkerLine& line : markerLines(M))
        if (markers.empty() || markers.back() != line.marker) markers.push_back(line.marker);
    markers.insert(markers.end(), {&M.lbl_NormalField, &M.lbl_HomeToCF});
    return markers;
}

// A play shows and hides the runners' names; every other marker is shown
// or hidden by the field options only.
bool playShowsIt(const Main& M, const Label* marker) {
    return marker == &M.lbl_1Brunner || marker == &M.lbl_2Brunner || marker == &M.lbl_3Brunner;
}

fs::path ballparksFolder(Game& g) { return g.platform().programFolder() / "ballparks"; }

// Shows a picture in the ballpark image. A picture taken out of a layout
// file earlier is deleted once nothing shows it any more.
void showPicture(Game& g, const std::string& file) {
    auto& M = g.Main();
    M.Image1.setPicture(file);
    auto& extracted = M.extractedPicture.path;
    if (!extracted.empty() && extracted != file) {
        std::error_code ignored;
        fs::remove(extracted, ignored);
        extracted.clear();
    }
}

// A picture the park shows (a layout's picture part, a photograph as it
// was read) goes into a new file of its own in the program's run folder,
// which goes when the program ends, however it ends. Its name is new for
// every read: the view reads a picture again only when the image names
// another file.
fs::path extractPicture(std::string_view picture, const std::string& suffix = ".bmp") {
    return writeNewFile(runFolder(), "qlb-ballpark-", suffix, picture);
}

// The width and height a BMP file's header gives (a height below zero
// stores the rows top down).
std::optional<std::pair<std::int64_t, std::int64_t>> bmpSize(std::string_view bmp) {
    if (bmp.size() < 26) return std::nullopt;
    auto int32At = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bmp[at + static_cast<std::size_t>(i)]);
        return static_cast<std::int64_t>(static_cast<std::int32_t>(v));
    };
    return std::pair{int32At(18), std::abs(int32At(22))};
}

std::string pixelSize(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// A fault of a ballpark file, naming the file and what was expected.
RuntimeError badFile(const RuntimeError& e, const fs::path& file, const std::string& where) {
    return RuntimeError(e.number, e.description + " (" + pathInLetters(file.filename()) + ", " + where + ")");
}

// A photograph chosen that the picture loader cannot read.
RuntimeError notAPicture(const fs::path& file) { return badFile(invalidPicture(), file, "a picture was expected"); }

// A photograph whose picture no layout file holds, with its size.
RuntimeError tooLargeForALayout(const fs::path& file, const std::string& pixels, std::uintmax_t bytes) {
    return {7, "File too large: the picture \"" + pathInLetters(file.filename()) + "\" is " + pixels + ", " +
                   std::to_string(bytes) + " bytes in a ballpark layout, which holds at most " +
                   std::to_string(kLayoutPictureBytes) + " bytes of picture"};
}

// A photograph whose picture a layout file holds, but in a BMP of more
// pixels than the picture loader reads back, with its size.
RuntimeError tooManyPixelsForALayout(const fs::path& file, const std::string& pixels) {
    return {7, "File too large: the picture \"" + pathInLetters(file.filename()) + "\" is " + pixels +
                   ", more than the picture loader reads from a ballpark layout"};
}

// Refuses, with its size, a picture whose header says no layout holds it:
// it would not fit a layout file, or the picture loader would not read its
// BMP. What the header says of a picture a layout holds; none when the
// header does not give the picture's size.
std::optional<Platform::PictureSize> headerSaysALayoutHoldsIt(Game& g, const fs::path& file, const fs::path& named) {
    const auto size = g.platform().pictureSize(file);
    if (!size) return std::nullopt;
    if (size->bmpBytes > kLayoutPictureBytes)
        throw tooLargeForALayout(named, pixelSize(size->width, size->height), size->bmpBytes);
    if (!g.platform().readsBmpOf(size->width, size->height))
        throw tooManyPixelsForALayout(named, pixelSize(size->width, size->height));
    return size;
}

// A picture as the layout writer stores it: a photograph chosen, another
// picture as the park shows it, or the park's picture as a layout is
// saved, which a refusal names as `named`.
// It is taken only when a layout of it can be read back: the picture must
// fit a layout file, and the picture loader must read its BMP. Its header
// says so for most pictures too large, before the picture is decoded.
std::string photoForALayout(Game& g, const fs::path& file, const fs::path& named) {
    headerSaysALayoutHoldsIt(g, file, named);
    auto picture = g.platform().bmpPicture(file);
    if (!picture) throw notAPicture(named);
    const auto size = bmpSize(*picture);
    const std::string pixels = size ? pixelSize(size->first, size->second) : "a picture";
    if (picture->size() > kLayoutPictureBytes) throw tooLargeForALayout(named, pixels, picture->size());
    if (!size || !g.platform().readsBmpOf(size->first, size->second)) throw tooManyPixelsForALayout(named, pixels);
    return std::move(*picture);
}

// The park shows every picture as the BMP the layout writer makes of it,
// so that a layout saved from the park takes the shown file's bytes as
// they are and decodes nothing: the picture `file` holds as that BMP, or
// none when `file` is that BMP already. A picture no layout holds is
// refused as `named`, by its header before anything of it is decoded.
std::optional<std::string> bmpToShow(Game& g, const fs::path& file, const fs::path& named) {
    const auto size = headerSaysALayoutHoldsIt(g, file, named);
    if (size && size->isThatBmp) return std::nullopt;
    return photoForALayout(g, file, named);
}

// Reads a layout file whole and checks it: the picture part's length, the
// picture's format, sixty marker lines that are positions in twips (within
// their MarkerRange, beyond where a drag stops). The picture part goes into
// a file of its own as it is. Nothing on the field changes here.
BallparkLayout readLayoutAsStored(Game& g, const fs::path& file) {
    const std::string bytes = readBytes(file, kMaxFileBytes);
    const std::size_t n = bytes.size();
    const char* trailerExpected = "the picture's length in its last four bytes was expected";
    if (n < 4) throw badFile(badLayout(), file, trailerExpected);
    std::uint32_t raw = 0;
    for (int i = 3; i >= 0; --i) raw = (raw << 8) | static_cast<unsigned char>(bytes[n - 4 + static_cast<std::size_t>(i)]);
    const auto pictureLength = static_cast<std::int32_t>(raw);
    if (pictureLength < 1 || static_cast<std::size_t>(pictureLength) > n - 4)
        throw badFile(badLayout(), file, trailerExpected);
    const std::size_t p = static_cast<std::size_t>(pictureLength);

    // Lines end with CR LF; the empty piece after the last one and every
    // line after the sixtieth are not read.
    const std::string text = decodeText(std::string_view(bytes).substr(p, n - p - 4));
    std::vector<std::string> values;
    for (std::size_t at = 0; values.size() < kMarkerLines;) {
        std::size_t end = text.find("\r\n", at);
        values.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    auto& M = g.Main();
    const auto lines = markerLines(M);
    std::array<float, kMarkerLines> markers{};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const PositionRange range = MarkerRange(M, *lines[k].marker, lines[k].top);
        const std::string where =
            "marker line " + std::to_string(k + 1) + ": " + range.expected() + " was expected";
        if (k >= values.size()) throw badFile(errors::subscript(), file, where + ", but the marker block ends before it");
        try {
            markers[k] = PositionFromText(values[k], range);
        } catch (const RuntimeError& e) {
            throw badFile(e, file, where);
        }
    }

    BallparkLayout layout(extractPicture(std::string_view(bytes).substr(0, p)), markers);
    if (!g.platform().isPicture(layout.picture()))
        throw badFile(invalidPicture(), file, "a picture was expected in its first " + std::to_string(p) + " bytes");
    return layout;
}

// Reads a layout file and checks it (readLayoutAsStored); its picture is
// shown as every picture is. A layout made elsewhere may hold a picture
// that no layout of this program holds: it is not shown, as no picture the
// program shows is decoded beyond what a layout holds, and no layout of it
// could be saved. One held in another format is converted once the file's
// bytes are let go, so the load holds what taking a photo holds.
BallparkLayout readLayout(Game& g, const fs::path& file) {
    BallparkLayout layout = readLayoutAsStored(g, file);
    const std::optional<std::string> bmp = bmpToShow(g, layout.picture(), file);
    if (!bmp) return layout;
    return BallparkLayout(extractPicture(*bmp), layout.markers());
}

// The layout a saved game names: looked for by its file name alone in the
// ballparks folder, so a name from a file cannot reach any other file. A
// layout kept elsewhere is not read, even where the ballparks folder holds a
// file of its name: that file is another park. A file named in other bytes
// that read as the name (Windows-1252, as an old archive unpacks it) is the
// one the game was played in; two such files are not guessed between.
fs::path savedGameLayoutFile(Game& g, const SavedGamePark& park) {
    if (!park.inBallparksFolder || !park.namesAFile()) throw errors::fileNotFound();
    const fs::path folder = ballparksFolder(g);
    try {
        return fileNamedAs(folder, park.file).value_or(folder / park.file);
    } catch (const RuntimeError& e) {
        throw LayoutsReadAlike(e);
    }
}

// The file a name of this system leads to as written: something there under
// that name, each folder on the way and the file itself found by the
// letters its name reads as (the game names files by their letters, and an
// old archive unpacks names in Windows-1252). Only what the folders list is
// asked, never a file's contents: a named pipe or a device there is found
// without waiting. A name that is no full path of this system (a bare name,
// another system's path) leads nowhere. One whose way passes two folders
// whose names read alike leads to neither: RuntimeError 53 names both, and
// nothing falls back to another folder of the name.
std::optional<fs::path> fileAsWritten(const std::string& named) {
    if (named.find('\0') != std::string::npos) return std::nullopt;
    const fs::path path(named);
    if (!path.is_absolute() || !path.has_filename()) return std::nullopt;
    const std::optional<fs::path> folder = folderNamedAs(path.parent_path());
    if (!folder) return std::nullopt;
    try {
        return fileNamedAs(*folder, path.filename().string());
    } catch (const RuntimeError&) {
        return *folder / path.filename();  // two files there read as the name: it is there
    }
}

// Where a name that leads to no file here points: into a ballparks folder
// (a bare name, or a name whose last folder is called ballparks in any
// letter case: this program's folder moved since, another installation's),
// or elsewhere. Read as a path of this system first, where a file's name
// may hold a backslash, then as another system writes it, where a
// backslash parts folders too.
SavedGamePark parkNamed(const std::string& named) {
    // The folder a name holds before its separator at `cut`, as far back as
    // the separator before it.
    const auto folderBefore = [&](std::size_t cut, const char* separators) {
        const std::size_t from = cut == 0 ? std::string::npos : named.find_last_of(separators, cut - 1);
        const std::size_t start = from == std::string::npos ? 0 : from + 1;
        return std::string_view(named).substr(start, cut - start);
    };
    const std::size_t slash = named.rfind('/');
    if (slash != std::string::npos && sameIgnoringCase(folderBefore(slash, "/"), "ballparks"))
        return {named.substr(slash + 1), true};
    const std::size_t cut = named.find_last_of("/\\");
    if (cut == std::string::npos) return {named, true};
    if (sameIgnoringCase(folderBefore(cut, "/\\"), "ballparks")) return {named.substr(cut + 1), true};
    return {named.substr((slash != std::string::npos ? slash : cut) + 1), false};
}

FileDialogRequest ballparkRequest(Game& g, const char* filter, const char* title) {
    FileDialogRequest request;
    request.initialDir = ballparksFolder(g);
    request.filter = filter;
    request.title = title;
    return request;
}

}  // namespace

void ShowStartUpPark(Game& g) {
    auto& M = g.Main();
    const fs::path photo = ballparksFolder(g) / "DEFAULT.jpg";
    // The photograph is read once into the program's own copy, which is
    // converted, as a photo taken is, to the BMP the park shows: a layout
    // saved takes that file's bytes. A photograph missing, no picture, one
    // no layout holds, or a pipe that would hold the view: nothing of it is
    // shown, and nothing of it is saved as the park. A run folder that
    // cannot be made or written is the temporary folder's fault, not the
    // photograph's: the error passes to the caller's box, which names the
    // folder.
    fs::path copy;
    {
        std::string bytes;
        try {
            bytes = readBytes(photo);
        } catch (const RuntimeError&) {
            return;
        }
        copy = extractPicture(bytes, photo.extension().string());
    }
    {
        std::optional<std::string> bmp;
        std::error_code ignored;
        try {
            bmp = bmpToShow(g, copy, photo);
        } catch (const RuntimeError&) {
            fs::remove(copy, ignored);
            return;
        }
        if (bmp) {
            fs::remove(copy, ignored);
            copy = extractPicture(*bmp);
        }
    }
    showPicture(g, copy.string());
    M.extractedPicture.path = copy.string();
}

void NewPark(Game& g) {
    guarded(g, "[ErrQLB001F-017]", [&] {
        auto& M = g.Main();
        auto file = g.platform().openFile(
            ballparkRequest(g, "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg", "Open Image"));
        if (!file) {
            M.c1_FileName.clear();
            return;
        }
        requireRegularFile(*file);
        if (!g.platform().isPicture(*file)) throw notAPicture(*file);
        // The park shows the photograph as it is read now, from a file of
        // the program's own: a layout saved later holds the picture shown,
        // whatever becomes of the photograph's file meanwhile.
        const std::string shown = extractPicture(photoForALayout(g, *file, *file)).string();
        showPicture(g, shown);
        M.extractedPicture.path = shown;
        g.PlayerDataForm().lbl_BallparkPathPart2.setCaption(pathInLetters(file->filename()));
    });
}

void ExistingLayout(Game& g) {
    guarded(g, "[ErrQLB001F-214]", [&] {
        auto& M = g.Main();
        auto file = g.platform().openFile(ballparkRequest(g, "BPK Files (*.bpk)|*.bpk", "Open Layout"));
        if (!file) {
            M.c1_FileName.clear();
            return;
        }
        BallparkLayout layout = readLayout(g, *file);
        g.PlayerDataForm().lbl_BallparkPathPart2.setCaption(pathInLetters(*file));
        SavedGameLayout(g, std::move(layout));
    });
}

float PositionFromText(const std::string& text, double farthest) {
    return PositionFromText(text, PositionRange{-farthest, farthest});
}

float PositionFromText(const std::string& text, PositionRange range) {
    const double v = strictNumber(text);
    if (!(v >= range.least && v <= range.most)) throw RuntimeError(380, "Invalid property value");
    return static_cast<float>(v);
}

std::string PositionRange::expected() const {
    return "a position in twips, from " + numberText(least) + " to " + numberText(most) + ",";
}

PositionRange MarkerRange(const Main& M, const Label& marker, bool top) {
    PositionRange range{-kFarthestTwips, kFarthestTwips};
    if (&marker == &M.lbl_Catch)
        range.least += top ? double(M.lbl_Catch.height()) : double(M.lbl_Batter.width());
    return range;
}

BallparkLayout::BallparkLayout(fs::path picture, const std::array<float, kMarkerLines>& markers)
    : picture_(std::move(picture)), markers_(markers) {}

BallparkLayout::BallparkLayout(BallparkLayout&& other) noexcept
    : picture_(other.release()), markers_(other.markers_) {}

BallparkLayout::~BallparkLayout() {
    if (picture_.empty()) return;
    std::error_code ignored;
    fs::remove(picture_, ignored);
}

fs::path BallparkLayout::release() { return std::exchange(picture_, fs::path()); }

bool SavedGamePark::namesAFile() const {
    return !file.empty() && file != "." && file != ".." && file.find('\0') == std::string::npos;
}

SavedGamePark SavedGameParkFile(Game& g, const std::string& named) {
    // A file that is there as written is this program's layout only when it
    // is the very file of its name's letters in the ballparks folder,
    // whatever path or link led to it; any other is a layout kept
    // elsewhere, whatever its folder is called. Two files of the ballparks
    // folder whose names read as the name are both this program's: the
    // lookup names them.
    std::optional<fs::path> there;
    try {
        there = fileAsWritten(named);
    } catch (const RuntimeError& e) {
        throw LayoutsReadAlike(e);
    }
    if (there) {
        // The file of the folder is the one whose name reads as the letters
        // of the name found, whatever bytes either name is in: a link of
        // the user's own named in Windows-1252 to the folder's UTF-8 file
        // (or the reverse) leads to it as one named in its very bytes does.
        std::error_code inFolder;
        const std::vector<fs::path> ofItsName = filesNamedAs(ballparksFolder(g), there->filename().native());
        const bool ours = std::any_of(ofItsName.begin(), ofItsName.end(), [&](const fs::path& file) {
            std::error_code ec;
            return fs::equivalent(*there, file, ec) && !ec;
        });
        const bool ourFolder = fs::equivalent(there->parent_path(), ballparksFolder(g), inFolder);
        return {fs::path(named).filename().string(), ours || (ourFolder && !inFolder)};
    }
    return parkNamed(named);
}

BallparkLayout ReadSavedGameLayout(Game& g, const SavedGamePark& park) {
    return readLayout(g, savedGameLayoutFile(g, park));
}

void SavedGameLayout(Game& g, BallparkLayout layout) {
    auto& M = g.Main();
    const std::string picture = layout.release().string();
    showPicture(g, "");
    showPicture(g, picture);
    M.extractedPicture.path = picture;
    const auto lines = markerLines(M);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].top)
            lines[k].marker->setTop(layout.markers()[k]);
        else
            lines[k].marker->setLeft(layout.markers()[k]);
    }
    g.PlayerDataForm().tb_FieldMarkers.setText("");
}

LaidOutField FieldAsLaidOut(Game& g) {
    auto& M = g.Main();
    LaidOutField field{g.PlayerDataForm().lbl_BallparkPathPart2.caption(), {}};
    for (const Label* l : laidOutMarkers(M))
        field.markers.push_back({l->left(), l->top(), l->backStyle(), l->foreColor(), l->visible()});
    return field;
}

void LayOutField(Game& g, const LaidOutField& field) {
    auto& M = g.Main();
    g.PlayerDataForm().lbl_BallparkPathPart2.setCaption(field.park);
    const std::vector<Label*> markers = laidOutMarkers(M);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Label& l = *markers[i];
        const LaidOutField::Marker& kept = field.markers[i];
        l.move(kept.left, kept.top);
        l.setBackStyle(kept.backStyle);
        l.setForeColor(kept.foreColor);
        if (!playShowsIt(M, &l)) l.setVisible(kept.visible);
    }
}

void mnu_SaveLayout_Click(Game& g) {
    guarded(g, "[ErrQLB001F-216]", [&] {
        auto& M = g.Main();
        auto& P = g.PlayerDataForm();
        FileDialogRequest request = ballparkRequest(g, "BPK (*.bpk)|*.bpk", "");
        request.defaultExt = "bpk";
        request.flags = 8194;  // ask before creating a file and before replacing one
        request.fileName = M.CommonDialog4_FileName;
        auto file = g.platform().saveFile(request);
        if (!file) {
            M.c1_FileName.clear();
            return;
        }
        M.CommonDialog4_FileName = file->string();

        std::string block;
        for (const MarkerLine& line : markerLines(M))
            block += numberTextSingle(line.top ? line.marker->top() : line.marker->left()) + "\r\n";
        P.tb_FieldMarkers.setText(block);

        // The whole file is made in memory and written in one step over
        // the layout it replaces: a save that fails keeps the earlier one.
        // The picture is the program's own copy of the one shown, which a
        // layout holds: a picture that does not is refused here all the
        // same, before anything is written, so that every layout saved
        // reads back.
        if (M.Image1.picture().empty()) throw RuntimeError(481, "Invalid picture (the ballpark shows no picture)");
        const std::string picture =
            photoForALayout(g, M.Image1.picture(), fs::path(P.lbl_BallparkPathPart2.caption()).filename());
        const auto p = static_cast<std::uint32_t>(picture.size());
        std::string trailer;
        for (int shift = 0; shift < 32; shift += 8) trailer += static_cast<char>((p >> shift) & 0xFF);
        // Written from its parts: the picture put together with the rest
        // would take as much memory again as the picture.
        writeFileAtomically(*file, {picture, block, trailer});
        P.tb_FieldMarkers.setText("");
        // The park on the screen is now the layout written, as if it had
        // been loaded: a game saved from here on names it and loads in it.
        P.lbl_BallparkPathPart2.setCaption(pathInLetters(*file));
        g.platform().messageBox("Layout has been saved", mb::Information | mb::SystemModal, "Layout Saved");
    });
}

}  // namespace qlb
