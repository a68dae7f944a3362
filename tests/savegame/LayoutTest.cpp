#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <tuple>

#include "LayoutFile.h"
#include "SavegameFixture.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "forms/NumberText.h"
#include "forms/Scheduler.h"

using namespace qlb;
using namespace qlb::savegametest;

namespace {

struct Layout : ::testing::Test {
    TempFolder tmp;
    TestGame t;
    Main& M = t.g().Main();
    PlayerDataForm& P = t.g().PlayerDataForm();

    void SetUp() override { t.start(); }

    std::vector<float> markers() { return markersOf(M); }
    // The sixty marker values in the order of a layout file.
    static std::vector<float> markersOf(Main& M) {
        std::vector<float> v;
        for (auto& l : M.lbl_TopWall) v.insert(v.end(), {l->top(), l->left()});
        for (auto& l : M.lbl_BottomWall) v.insert(v.end(), {l->top(), l->left()});
        for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                         &M.lbl_CF, &M.lbl_RF, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner, &M.lbl_Batter,
                         &M.lbl_Lpole, &M.lbl_Rpole})
            v.insert(v.end(), {l->left(), l->top()});
        return v;
    }
    // What may become of a photograph's file after it is shown: replaced by
    // `other`, removed, or replaced by a named pipe.
    using FileChange = std::pair<const char*, std::function<void(const fs::path&)>>;
    static std::vector<FileChange> photoFileChanges(const std::string& other) {
        return {{"replaced by another picture", [other](const fs::path& f) { writeFile(f, other); }},
                {"removed", [](const fs::path& f) { fs::remove(f); }},
                {"replaced by a named pipe", [](const fs::path& f) {
                     fs::remove(f);
                     ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
                 }}};
    }
    void saveLayout(const fs::path& file) {
        t.platform.saveAnswers.push_back(file);
        M.mnu_SaveLayout.Click();
    }
    void openLayout(const fs::path& file) {
        t.platform.openAnswers.push_back(file);
        M.cmb_SelectOption.setText("Load ballpark layout");
        M.cmd_GO.Click();
    }
    static std::string trailer(std::int32_t p) {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<std::uint32_t>(p) >> (8 * i)) & 0xFF);
        return s;
    }
    static std::string block(int lines, float value = 1234.5f) {
        std::string s;
        for (int i = 0; i < lines; ++i) s += numberTextSingle(value + i) + "\r\n";
        return s;
    }
    std::string bmp() { return readFile(t.platform.folder / "ballparks" / "DEFAULT.bpk").substr(0, 2000); }
};

}  // namespace

// Saved and read back: the same picture and the same sixty positions, half
// twips included; the file is picture, sixty lines and the trailer.
TEST_F(Layout, ASavedLayoutReadsBackTheSame) {
    M.lbl_TopWall(2).setTop(6000.5f);
    M.lbl_Catch.setLeft(8100.25f);
    M.lbl_Rpole.setTop(-15);
    const auto saved = markers();
    saveLayout(tmp.path / "park.bpk");
    ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
    EXPECT_EQ(t.platform.messages[0].style, 4160);
    EXPECT_EQ(t.platform.messages[0].title, "Layout Saved");
    const auto& request = t.platform.saveRequests.at(0);
    EXPECT_EQ(request.filter, "BPK (*.bpk)|*.bpk");
    EXPECT_EQ(request.defaultExt, "bpk");
    EXPECT_EQ(request.flags, 8194);
    EXPECT_EQ(request.initialDir, t.platform.folder / "ballparks");

    const std::string file = readFile(tmp.path / "park.bpk");
    std::uint32_t p = 0;
    for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(file[file.size() - 4 + i]);
    EXPECT_EQ(file.substr(0, 2), "BM");  // the default photograph, converted
    const std::string text = file.substr(p, file.size() - 4 - p);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 60);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.find("6000.5\r\n"), std::string::npos);

    for (auto& l : M.lbl_TopWall) l->setTop(0);
    M.lbl_Catch.setLeft(0);
    M.lbl_Rpole.setTop(0);
    openLayout(tmp.path / "park.bpk");
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(markers(), saved);
    EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), (tmp.path / "park.bpk").string());
    EXPECT_EQ(P.tb_FieldMarkers.text(), "");
    EXPECT_EQ(readFile(M.Image1.picture()), file.substr(0, p));
}

TEST_F(Layout, SavingAgainProposesTheLastFileAndWritesSixtyLinesAgain) {
    saveLayout(tmp.path / "one.bpk");
    saveLayout(tmp.path / "two.bpk");
    ASSERT_EQ(t.platform.saveRequests.size(), 2u);
    EXPECT_EQ(t.platform.saveRequests[1].fileName, (tmp.path / "one.bpk").string());
    const std::string two = readFile(tmp.path / "two.bpk");
    std::uint32_t p = 0;
    for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(two[two.size() - 4 + i]);
    const std::string text = two.substr(p, two.size() - 4 - p);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 60);
}

// A file whose trailer does not give a picture part inside it fails before
// the picture, the markers or the marker buffer change.
TEST_F(Layout, ABadTrailerChangesNothing) {
    const std::string picture = bmp();
    const std::string files[] = {"", "abc", picture + block(60) + trailer(0), picture + block(60) + trailer(-5),
                                 picture + block(60) + trailer(static_cast<std::int32_t>(picture.size() + 60 * 9))};
    for (const auto& bytes : files) {
        const auto before = markers();
        const std::string shown = M.Image1.picture();
        t.platform.messages.clear();
        writeFile(tmp.path / "bad.bpk", bytes);
        openLayout(tmp.path / "bad.bpk");
        ASSERT_EQ(t.platform.messages.size(), 1u) << bytes.size();
        EXPECT_EQ(t.platform.messages[0].text.rfind("[ErrQLB001F-214]", 0), 0u);
        EXPECT_EQ(markers(), before);
        EXPECT_EQ(M.Image1.picture(), shown);
        EXPECT_EQ(P.tb_FieldMarkers.text(), "");
    }
}

// A short or broken marker block, or a marker off the field, is found
// before anything changes: the picture, the markers, the layout's name and
// the marker buffer stay; the message names the file and the marker line.
// Lines beyond sixty are not read.
TEST_F(Layout, ABadMarkerBlockChangesNothing) {
    const std::string picture = bmp();
    const struct {
        std::string block;
        std::string where;  // empty: the layout is read
    } cases[] = {
        {block(59), "park.bpk, marker line 60: a position in twips, from -50000 to 50000, was expected"},
        {block(30) + "wall\r\n" + block(29),
         "park.bpk, marker line 31: a position in twips, from -50000 to 50000, was expected)"},
        {"100\n200\n", "park.bpk, marker line 1: "},  // line ends without CR: one line that is no number
        {block(40) + "1e39\r\n" + block(19), "park.bpk, marker line 41: "},
        // Far beyond any drag: a play would never end, or overflow.
        {block(14) + "1e10\r\n" + block(45), "Invalid property value (park.bpk, marker line 15: "},
        {block(58) + "-3.4e38\r\n" + block(1), "Invalid property value (park.bpk, marker line 59: "},
        {block(70), ""},
    };
    for (const auto& c : cases) {
        TestGame fresh;
        fresh.start();
        auto& FM = fresh.g().Main();
        auto& FP = fresh.g().PlayerDataForm();
        FP.tb_FieldMarkers.setText("kept");
        const auto before = snapshot(fresh.g());
        writeFile(tmp.path / "park.bpk", picture + c.block + trailer(static_cast<std::int32_t>(picture.size())));
        fresh.platform.openAnswers.push_back(tmp.path / "park.bpk");
        FM.cmb_SelectOption.setText("Load ballpark layout");
        FM.cmd_GO.Click();
        if (c.where.empty()) {
            EXPECT_TRUE(fresh.platform.messages.empty());
            EXPECT_NE(FM.Image1.picture().find("qlb-ballpark-"), std::string::npos);
            EXPECT_EQ(FM.lbl_TopWall(0).top(), 1234.5f);
            EXPECT_EQ(FM.lbl_Rpole.top(), 1234.5f + 59);
            EXPECT_EQ(FP.tb_FieldMarkers.text(), "");
            continue;
        }
        ASSERT_EQ(fresh.platform.messages.size(), 1u) << c.where;
        EXPECT_EQ(fresh.platform.messages[0].text.rfind("[ErrQLB001F-214]", 0), 0u);
        EXPECT_NE(fresh.platform.messages[0].text.find(c.where), std::string::npos) << fresh.platform.messages[0].text;
        auto after = snapshot(fresh.g());
        after["Main.cmb_SelectOption"] = before.at("Main.cmb_SelectOption");
        EXPECT_EQ(after, before) << c.where;
    }
}

TEST_F(Layout, APicturePartThatIsNoPictureChangesNothing) {
    const auto before = markers();
    const std::string shown = M.Image1.picture();
    writeFile(tmp.path / "park.bpk", "not a picture" + block(60) + trailer(13));
    openLayout(tmp.path / "park.bpk");
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("481, Invalid picture (park.bpk, a picture was expected"),
              std::string::npos)
        << t.platform.messages[0].text;
    EXPECT_EQ(M.Image1.picture(), shown);
    EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), "DEFAULT.bpk");
    EXPECT_EQ(markers(), before);
}

TEST_F(Layout, ANewPictureReplacesThePictureOnly) {
    const auto before = markers();
    const fs::path jpg = t.platform.folder / "ballparks" / "DEFAULT.jpg";
    t.platform.openAnswers.push_back(jpg);
    M.cmb_SelectOption.setText("Load ballpark photo");
    M.cmd_GO.Click();
    EXPECT_TRUE(t.platform.messages.empty());
    // The park shows the photograph as it was read, from a file of the
    // program's own.
    EXPECT_NE(M.Image1.picture(), jpg.string());
    EXPECT_EQ(readFile(M.Image1.picture()), t.platform.bmpPicture(jpg));
    EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), "DEFAULT.jpg");
    EXPECT_EQ(markers(), before);
    const auto& request = t.platform.openRequests.back();
    EXPECT_EQ(request.filter, "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg");
    EXPECT_EQ(request.title, "Open Image");
    // A link to a picture is followed.
    fs::create_symlink(jpg, tmp.path / "linked.jpg");
    t.platform.openAnswers.push_back(tmp.path / "linked.jpg");
    M.cmd_GO.Click();
    EXPECT_TRUE(t.platform.messages.empty()) << t.platform.messageTexts().at(0);
    EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), "linked.jpg");
    t.platform.openAnswers.push_back(jpg);
    M.cmd_GO.Click();
    const std::string shown = M.Image1.picture();

    writeFile(tmp.path / "notes.bmp", "just text");
    t.platform.openAnswers.push_back(tmp.path / "notes.bmp");
    M.cmd_GO.Click();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text.rfind("[ErrQLB001F-017]", 0), 0u);
    EXPECT_NE(t.platform.messages[0].text.find("481, Invalid picture (notes.bmp, a picture was expected)"),
              std::string::npos)
        << t.platform.messages[0].text;
    EXPECT_EQ(M.Image1.picture(), shown);
    EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), "DEFAULT.jpg");
}

// "Save ballpark layout" writes the picture the park shows, as the
// photograph was when it was loaded, whatever became of the photograph's
// file since: replaced by another picture, removed, or replaced by a named
// pipe, which is not waited on. The layout written is the park's name from
// then on.
TEST_F(Layout, ALayoutHoldsThePictureShownWhateverBecameOfThePhotosFile) {
    const std::string shown = bmp(), other = readFile(t.platform.folder / "ballparks" / "DEFAULT.bpk").substr(0, 3000);
    for (const auto& [what, change] : photoFileChanges(other)) {
        SCOPED_TRACE(what);
        const fs::path photo = tmp.path / "Pier.bmp", layout = tmp.path / "Pier.bpk";
        fs::remove(photo);
        writeFile(photo, shown);
        t.platform.openAnswers.push_back(photo);
        M.cmb_SelectOption.setText("Load ballpark photo");
        M.cmd_GO.Click();
        ASSERT_EQ(P.lbl_BallparkPathPart2.caption(), "Pier.bmp");
        change(photo);
        withoutWaiting(photo, [&] { saveLayout(layout); });
        EXPECT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
        t.platform.messages.clear();
        const std::optional<LayoutFile> written = readLayoutFile(layout);
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->picture == shown);
        EXPECT_EQ(P.lbl_BallparkPathPart2.caption(), layout.string());
    }
}

// The park a program shows from start-up is the default photograph as it
// was read then, and "Save ballpark layout" writes that picture, whatever
// became of the photograph's file since: replaced by another picture,
// removed, or replaced by a named pipe, which is not waited on. So too
// after a load that could not lay out its park, which leaves that picture
// on the screen.
TEST_F(Layout, ALayoutHoldsTheStartUpPictureWhateverBecameOfItsFile) {
    const std::string shown = bmp(), other = bmp().substr(0, 1000);
    const fs::path saved = tmp.path / "game.qlb";
    {
        saveGame(*gameInProgress(11, 9), saved);
        SavedLines lines(readFile(saved));
        lines.lines[lines.ballpark] = "missing.bpk";
        writeFile(saved, lines.bytes());
    }
    const std::pair<const char*, std::function<void(TestGame&)>> befores[] = {
        {"start-up", [](TestGame&) {}},
        {"a load that could not lay out its park",
         [&](TestGame& g) {
             loadGame(g, saved);
             ASSERT_EQ(g.g().Main().tb_GameInProgress.text(), "1");
         }},
    };
    for (const auto& [before, doBefore] : befores)
        for (const auto& [what, change] : photoFileChanges(other)) {
            SCOPED_TRACE(std::string(before) + ", then the photograph " + what);
            const fs::path folder = tmp.path / "program";
            fs::remove_all(folder);
            fs::create_directories(folder);
            fs::copy(QLB_ASSETS_DIR "/teams", folder / "teams");
            fs::copy(QLB_ASSETS_DIR "/ballparks", folder / "ballparks");
            const fs::path photo = folder / "ballparks" / "DEFAULT.jpg";
            writeFile(photo, shown);
            TestGame g;
            g.platform.folder = folder;
            g.start();
            doBefore(g);
            g.platform.messages.clear();
            change(photo);
            g.platform.saveAnswers.push_back(tmp.path / "Start.bpk");
            withoutWaiting(photo, [&] { g.g().Main().mnu_SaveLayout.Click(); });
            EXPECT_EQ(g.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
            const std::optional<LayoutFile> written = readLayoutFile(tmp.path / "Start.bpk");
            ASSERT_TRUE(written);
            EXPECT_TRUE(written->picture == shown);
        }
}

// A cancelled ballpark dialog changes nothing, and the saved-game open
// dialog then proposes no file name.
TEST_F(Layout, ACancelledDialogChangesNothing) {
    M.c1_FileName = "old.qlb";
    const auto before = snapshot(t.g());
    M.cmb_SelectOption.setText("Load ballpark layout");
    M.cmd_GO.Click();
    M.cmb_SelectOption.setText("Load ballpark photo");
    M.cmd_GO.Click();
    M.mnu_SaveLayout.Click();
    auto after = snapshot(t.g());
    after["Main.cmb_SelectOption"] = before.at("Main.cmb_SelectOption");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(M.c1_FileName, "");
}

// Every layout the program writes reads back to the same picture and the
// same sixty positions: the default park, a photograph, and markers
// dragged anywhere a second screen lets them go, half twips included, and
// the farthest positions a saved game can give.
TEST_F(Layout, EveryLayoutTheProgramWritesReadsBack) {
    auto drag = [](Label& l, float left, float top) {  // the pointer where the label's centre goes
        l.MouseMove(1, 0, left - l.left() + l.width() / 2, top - l.top() + l.height() / 2);
    };
    const struct {
        const char* what;
        std::function<void(TestGame&)> change;
    } cases[] = {
        {"default", [](TestGame&) {}},
        {"photograph",
         [](TestGame& a) {
             a.platform.openAnswers.push_back(a.platform.folder / "ballparks" / "DEFAULT.jpg");
             a.g().Main().cmb_SelectOption.setText("Load ballpark photo");
             a.g().Main().cmd_GO.Click();
         }},
        {"drags",
         [&](TestGame& a) {
             auto& A = a.g().Main();
             drag(A.lbl_LF, 38520, 8040);
             drag(A.lbl_TopWall(3), 1560.5f, -30000.5f);
             drag(A.lbl_Rpole, -2999.5f, 99999);
             drag(A.lbl_Catch, 8100, 11760.5f);
             // The farthest positions a saved game may give.
             A.lbl_Lpole.setTop(5e4f);
             A.lbl_Lpole.setLeft(-5e4f);
         }},
    };
    for (const auto& c : cases) {
        TestGame a;
        a.start();
        c.change(a);
        const auto written = markersOf(a.g().Main());
        a.platform.saveAnswers.push_back(tmp.path / "park.bpk");
        a.g().Main().mnu_SaveLayout.Click();
        ASSERT_EQ(a.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"}) << c.what;

        TestGame b;
        b.start();
        b.platform.openAnswers.push_back(tmp.path / "park.bpk");
        b.g().Main().cmb_SelectOption.setText("Load ballpark layout");
        b.g().Main().cmd_GO.Click();
        EXPECT_TRUE(b.platform.messages.empty()) << c.what << ": " << b.platform.messageTexts().at(0);
        EXPECT_EQ(markersOf(b.g().Main()), written) << c.what;
        EXPECT_EQ(readFile(b.g().Main().Image1.picture()), *a.platform.bmpPicture(a.g().Main().Image1.picture()))
            << c.what;
    }
}

// A photograph is shown from the program's own copy in the temporary
// folder: a temporary folder that cannot be used is named in the box in
// letters, each name read by its own bytes, whether it is no folder (the
// system names no temporary folder then) or a folder no run folder can be
// made in (its path leaves no room for one more name).
TEST_F(Layout, ATemporaryFolderThatCannotBeUsedIsNamedInLetters) {
    const fs::path notAFolder = tmp.path / "Temp \xE9t\xE9";
    writeFile(notAFolder, "a file");
    fs::path deep = tmp.path / "deep";
    while (deep.native().size() + 202 < 4080) deep /= std::string(200, 'd');
    deep /= std::string(4080 - deep.native().size() - 1, 'd');
    const fs::path noRoom = deep / "Temp \xE9t\xE9";
    fs::create_directories(noRoom);
    // The system takes a path of up to 4,095 bytes: not with a run folder's
    // name behind this one.
    ASSERT_GT(noRoom.native().size() + std::string_view("/qlb-run-XXXXXX").size(), 4095u);
    auto letters = [](const fs::path& p) { return p.parent_path().string() + "/Temp \u00e9t\u00e9"; };
    for (const fs::path& temporary : {notAFolder, noRoom}) {
        TmpdirAs unusable(temporary);
        t.platform.messages.clear();
        t.platform.openAnswers.push_back(t.platform.folder / "ballparks" / "DEFAULT.jpg");
        M.cmb_SelectOption.setText("Load ballpark photo");
        M.cmd_GO.Click();
        ASSERT_EQ(t.platform.messages.size(), 1u);
        const std::string& text = t.platform.messages[0].text;
        EXPECT_EQ(text.rfind("[ErrQLB001F-017] The following error has occurred: 75, Path/File access error: " +
                                 letters(temporary) + "\n",
                             0),
                  0u)
            << text;
    }
}

// A photograph of 12 megapixels makes a layout of more than 32 MiB, which
// is written and read back. A photograph whose picture no layout holds is
// refused when it is chosen, with its size, and nothing changes.
TEST_F(Layout, APhotographIsTakenOnlyWhenItsLayoutCanBeRead) {
    // Pictures of tens of megabytes are written and read here: in the
    // scratch folder, the pictures taken out of the layouts too, so the test
    // does not wait for a busy disk where the system has a folder in memory.
    TmpdirAs scratch;
    TempFolder tmp;
    auto photo = [&](const char* name, std::int32_t width, std::int32_t height) {
        std::string header = "BM" + std::string(52, '\0');
        for (int i = 0; i < 4; ++i) {
            header[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
            header[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
        }
        const fs::path file = tmp.path / name;
        writeFile(file, header);
        fs::resize_file(file, 54 + std::uintmax_t(width) * 3 * std::uintmax_t(height));
        return file;
    };
    t.platform.openAnswers.push_back(photo("phone.bmp", 4032, 3024));
    M.cmb_SelectOption.setText("Load ballpark photo");
    M.cmd_GO.Click();
    saveLayout(tmp.path / "phone.bpk");
    ASSERT_EQ(t.platform.messageTexts(), std::vector<std::string>{"Layout has been saved"});
    EXPECT_GT(fs::file_size(tmp.path / "phone.bpk"), 32u << 20);
    openLayout(tmp.path / "phone.bpk");
    EXPECT_EQ(t.platform.messages.size(), 1u) << t.platform.messageTexts().back();
    EXPECT_EQ(fs::file_size(M.Image1.picture()), 54u + 4032u * 3 * 3024);

    t.platform.messages.clear();
    M.cmb_SelectOption.setText("Load ballpark photo");
    const auto before = snapshot(t.g());
    t.platform.openAnswers.push_back(photo("huge.bmp", 10000, 9000));
    M.cmd_GO.Click();
    ASSERT_EQ(t.platform.messages.size(), 1u);
    const std::string& text = t.platform.messages[0].text;
    EXPECT_EQ(text.rfind("[ErrQLB001F-017] The following error has occurred: 7, File too large: the picture "
                         "\"huge.bmp\" is 10000 x 9000 pixels, 270000054 bytes",
                         0),
              0u)
        << text;
    EXPECT_EQ(snapshot(t.g()), before);
}

namespace {

// The default park's layout with some of its marker lines (numbered from 1)
// changed.
std::string defaultParkWith(const fs::path& folder, const std::map<int, std::string>& changed) {
    const std::string park = readFile(folder / "ballparks" / "DEFAULT.bpk");
    std::uint32_t p = 0;
    for (int i = 3; i >= 0; --i) p = (p << 8) | static_cast<unsigned char>(park[park.size() - 4 + i]);
    std::string text;
    const std::string block = park.substr(p, park.size() - 4 - p);
    int line = 1;
    for (std::size_t at = 0; at < block.size(); ++line) {
        const std::size_t end = block.find("\r\n", at);
        const auto found = changed.find(line);
        text += (found == changed.end() ? block.substr(at, end - at) : found->second) + "\r\n";
        at = end + 2;
    }
    return park.substr(0, p) + text + park.substr(park.size() - 4);
}

}  // namespace

// A marker farther out than any drag puts one is refused, naming the line:
// a catcher at 999,999.9 twips or a shortstop at -1,000,000 made some plays
// last six minutes. At the bound a layout is read.
TEST_F(Layout, PositionsFartherThanADragGoesAreRefused) {
    const struct {
        int line;
        const char* value;
        const char* range;
    } cases[] = {{33, "999999.9", "-48305 to 50000"}, {42, "-1000000", "-50000 to 50000"}, {57, "50000.5", "-50000 to 50000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        t.platform.messages.clear();
        const auto before = snapshot(t.g());
        writeFile(tmp.path / "far.bpk", defaultParkWith(t.platform.folder, {{c.line, c.value}}));
        openLayout(tmp.path / "far.bpk");
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text.rfind(
                      "[ErrQLB001F-214] The following error has occurred: 380, Invalid property value (far.bpk, "
                      "marker line " + std::to_string(c.line) +
                          ": a position in twips, from " + c.range + ", was expected)",
                      0),
                  0u)
            << t.platform.messages[0].text;
        auto after = snapshot(t.g());
        after["Main.cmb_SelectOption"] = before.at("Main.cmb_SelectOption");
        EXPECT_EQ(after, before);
    }
    t.platform.messages.clear();
    writeFile(tmp.path / "far.bpk", defaultParkWith(t.platform.folder, {{33, "50000"}, {42, "-50000"}}));
    openLayout(tmp.path / "far.bpk");
    EXPECT_TRUE(t.platform.messages.empty()) << t.platform.messageTexts().at(0);
    EXPECT_EQ(M.lbl_Catch.left(), 50000);
    EXPECT_EQ(M.lbl_SS.top(), -50000);
}

// The farthest a layout may put the fielders from the plate: the catcher at
// the bound below, the others at the bound above. A ground ball then rolls
// the whole way, and still every play ends within a minute of the game's
// clock (the pitch, which gives up after its last step, included).
TEST(LayoutBound, ALayoutAtTheBoundPlaysWithinAMinute) {
    TempFolder tmp;
    auto t = gameInProgress(4, 0);
    Main& M = t->g().Main();
    std::map<int, std::string> far{{34, "50000"}};
    for (int top : {32, 36, 38, 40, 42, 44, 46, 48}) far[top] = "-50000";
    writeFile(tmp.path / "far.bpk", defaultParkWith(t->platform.folder, far));
    t->platform.openAnswers.push_back(tmp.path / "far.bpk");
    M.cmb_SelectOption.setText("Load ballpark layout");
    M.cmd_GO.Click();
    ASSERT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
    ASSERT_EQ(M.lbl_SS.top(), -50000);
    Scheduler::Ms longest = 0;
    for (int play = 0; play < 30; ++play) {
        const Scheduler::Ms start = t->clock().now();
        playOne(*t);
        longest = std::max(longest, t->clock().now() - start);
    }
    EXPECT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
    EXPECT_LT(longest, 60'000);
    EXPECT_GT(longest, 30'000);  // a ball rolled the whole way
}

// A drag stops inside the bound, far enough that the batter whom "Next
// Up..." places a label's width beside the catcher stays within it too:
// the layout and the game saved after any drag read back.
TEST(LayoutBound, ADragStopsWhereWhatTheGameWritesStillReadsBack) {
    TempFolder tmp;
    auto t = gameInProgress(11, 2);
    Main& M = t->g().Main();
    M.lbl_SS.MouseMove(1, 0, 1e7f, -1e7f);
    EXPECT_EQ(M.lbl_SS.left(), 48000);
    EXPECT_EQ(M.lbl_SS.top(), -48000);
    M.lbl_Catch.MouseMove(1, 0, -1e7f, 1e7f);
    EXPECT_EQ(M.lbl_Catch.left(), -48000);
    EXPECT_EQ(M.lbl_Catch.top(), 48000);
    playOne(*t);
    EXPECT_LT(M.lbl_Batter.left(), -48000);
    t->platform.messages.clear();
    t->platform.saveAnswers.push_back(tmp.path / "far.bpk");
    M.mnu_SaveLayout.Click();
    saveGame(*t, tmp.path / "far.qlb");
    ASSERT_EQ(t->platform.messageTexts(), (std::vector<std::string>{"Layout has been saved", "Game has been saved"}));

    TestGame fresh;
    fresh.start();
    loadGame(fresh, tmp.path / "far.qlb");
    EXPECT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messageTexts().at(0);
    fresh.platform.openAnswers.push_back(tmp.path / "far.bpk");
    fresh.g().Main().cmb_SelectOption.setText("Load ballpark layout");
    fresh.g().Main().cmd_GO.Click();
    EXPECT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messageTexts().at(0);
    EXPECT_EQ(fresh.g().Main().lbl_Batter.left(), M.lbl_Batter.left());
    EXPECT_EQ(fresh.g().Main().lbl_SS.top(), -48000);
}

// "Next Up..." puts the batter a batter label's width to the left of the
// catcher and a catcher label's height above him: the catcher is read only
// where the batter beside him is within the bound too, so that the game and
// the layout saved after "Next Up..." read back. A twip beyond is refused,
// naming the line, in a layout and in a saved game.
TEST(LayoutBound, TheCatcherIsReadWhereTheBatterBesideHimStillReadsBack) {
    TempFolder tmp;
    auto t = gameInProgress(11, 2);
    Main& M = t->g().Main();
    const std::string left = numberTextSingle(float(-50000 + M.lbl_Batter.width()));
    const std::string top = numberTextSingle(float(-50000 + M.lbl_Catch.height()));
    const std::string expected = "a position in twips, from " + left + " to 50000, was expected";
    const std::string expectedTop = "a position in twips, from " + top + " to 50000, was expected";
    const auto beyond = [](const std::string& bound) { return numberTextSingle(std::stof(bound) - 1); };
    for (const auto& [line, value, what] : {std::tuple{33, beyond(left), expected}, {34, beyond(top), expectedTop}}) {
        t->platform.messages.clear();
        writeFile(tmp.path / "far.bpk", defaultParkWith(t->platform.folder, {{line, value}}));
        t->platform.openAnswers.push_back(tmp.path / "far.bpk");
        M.cmb_SelectOption.setText("Load ballpark layout");
        M.cmd_GO.Click();
        ASSERT_EQ(t->platform.messages.size(), 1u) << line;
        EXPECT_NE(t->platform.messages[0].text.find("far.bpk, marker line " + std::to_string(line) + ": " + what),
                  std::string::npos)
            << t->platform.messages[0].text;
    }

    t->platform.messages.clear();
    writeFile(tmp.path / "far.bpk", defaultParkWith(t->platform.folder, {{33, left}, {34, top}}));
    t->platform.openAnswers.push_back(tmp.path / "far.bpk");
    M.cmb_SelectOption.setText("Load ballpark layout");
    M.cmd_GO.Click();
    ASSERT_TRUE(t->platform.messages.empty()) << t->platform.messageTexts().at(0);
    M.lbl_Command3.Click();
    EXPECT_EQ(M.lbl_Batter.left(), -50000);
    EXPECT_EQ(M.lbl_Batter.top(), -50000);
    t->platform.saveAnswers.push_back(tmp.path / "far2.bpk");
    M.mnu_SaveLayout.Click();
    saveGame(*t, tmp.path / "far.qlb");
    ASSERT_EQ(t->platform.messageTexts(), (std::vector<std::string>{"Layout has been saved", "Game has been saved"}));
    TestGame fresh;
    fresh.platform.folder = t->platform.folder;
    fresh.start();
    loadGame(fresh, tmp.path / "far.qlb");
    EXPECT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messageTexts().at(0);
    EXPECT_EQ(fresh.g().Main().lbl_Batter.left(), -50000);
    fresh.platform.openAnswers.push_back(tmp.path / "far2.bpk");
    fresh.g().Main().cmb_SelectOption.setText("Load ballpark layout");
    fresh.g().Main().cmd_GO.Click();
    EXPECT_TRUE(fresh.platform.messages.empty()) << fresh.platform.messageTexts().at(0);

    // The same catcher a twip farther in the saved game.
    // (Named as the default park, so that the lines behind it are found; the
    // game names the layout saved last.)
    std::string bytes = readFile(tmp.path / "far.qlb");
    const std::string park = "\r\n" + (tmp.path / "far2.bpk").string() + "\r\n";
    ASSERT_NE(bytes.find(park), std::string::npos);
    bytes.replace(bytes.find(park), park.size(), "\r\nDEFAULT.bpk\r\n");
    SavedLines saved(bytes);
    const int catcherLeft = saved.c1 + 19;  // C20: the catcher's Left, behind the pitcher's three lines
    ASSERT_EQ(saved.lines[catcherLeft], left);
    saved.lines[catcherLeft] = beyond(left);
    writeFile(tmp.path / "beyond.qlb", saved.bytes());
    TestGame other;
    other.platform.folder = t->platform.folder;
    other.start();
    loadGame(other, tmp.path / "beyond.qlb");
    ASSERT_EQ(other.platform.messages.size(), 1u);
    EXPECT_NE(other.platform.messages[0].text.find("beyond.qlb, line " + std::to_string(catcherLeft + 1) + ": " +
                                                   expected),
              std::string::npos)
        << other.platform.messages[0].text;
}
