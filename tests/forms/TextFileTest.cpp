#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "forms/RuntimeError.h"
#include "forms/TextFile.h"

using namespace qlb;
namespace fs = std::filesystem;

namespace {

// Text as UTF-16 units (little-endian unless told otherwise), without a mark.
std::string utf16(const std::u16string& text, bool bigEndian = false) {
    std::string out;
    for (char16_t u : text) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

TEST(TextDecoding, ByteOrderMarksSayTheEncoding) {
    const std::vector<DecodeCase> cases = {
        {"UTF-8 mark dropped", "\xEF\xBB\xBFZo\xC3\xAB", "Zo\xC3\xAB"},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", ""},
        {"UTF-8 mark before Windows-1252", "\xEF\xBB\xBFZo\xEB", "Zo\xC3\xAB"},
        {"mark inside the text is kept", "A\xEF\xBB\xBF", "A\xEF\xBB\xBF"},
        {"UTF-16LE", "\xFF\xFE" + utf16(u"Zo\u00EB,T\r\n\u20AC"), "Zo\xC3\xAB,T\r\n\xE2\x82\xAC"},
        {"UTF-16BE", "\xFE\xFF" + utf16(u"Zo\u00EB,T\r\n", true), "Zo\xC3\xAB,T\r\n"},
        {"UTF-16 surrogate pair", "\xFF\xFE" + utf16(u"\U0001F600"), "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate and odd byte", "\xFF\xFE" + utf16(u"\xD800" u"A") + "B", "\xEF\xBF\xBD" "A\xEF\xBF\xBD"},
        {"UTF-16 mark alone", "\xFF\xFE", ""},
        {"no mark: Windows-1252 as before", "\xFF\xFF", "\xC3\xBF\xC3\xBF"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeText(c.bytes), c.text) << c.name;
}

// A text of UTF-8 lines with a line of other bytes (a file's name as an
// earlier version wrote it) keeps its UTF-8; a text all in Windows-1252
// reads as the whole-text reading reads it.
TEST(TextDecoding, ByLineEachLineReadsAsItsOwnBytes) {
    const std::vector<DecodeCase> cases = {
        {"UTF-8", "Se\xC3\xB1ores\r\nCaf\xC3\xA9.bpk\r\n", "Se\xC3\xB1ores\r\nCaf\xC3\xA9.bpk\r\n"},
        {"one line in Windows-1252", "Se\xC3\xB1ores\r\nCaf\xE9.bpk\r\n\xC3\xA9",
         "Se\xC3\xB1ores\r\nCaf\xC3\xA9.bpk\r\n\xC3\xA9"},
        {"all in Windows-1252", "Se\xF1ores\r\nCaf\xE9.bpk\r\n", "Se\xC3\xB1ores\r\nCaf\xC3\xA9.bpk\r\n"},
        {"UTF-8 mark", "\xEF\xBB\xBFSe\xC3\xB1ores\r\n\xE9", "Se\xC3\xB1ores\r\n\xC3\xA9"},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16(u"Zo\u00EB\r\n"), "Zo\xC3\xAB\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeTextByLine(c.bytes), c.text) << c.name;
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::size_t lines;
    std::string taken;  // the bytes read; the stream is left right behind them
};

TEST(LeadingLines, AreReadAndNothingBehindThem) {
    std::string many;
    for (int i = 1; i <= 10'000; ++i) many += "Player" + std::to_string(i) + ",T,C\r\n";
    const std::string first49 = many.substr(0, many.find("Player50,") - 1);  // up to the 49th CR
    const std::string le = "\xFF\xFE" + utf16(u"A\r\nB\rC\nD\r\n");
    const std::vector<LinesCase> cases = {
        {"10,000 CR LF lines", many, 49, first49},
        {"LF and CR alone end lines", "A\nB\rC\nD", 2, "A\nB\r"},
        {"CR LF is one line end", "A\r\n\nB", 2, "A\r\n\n"},
        {"fewer lines than asked", "A\r\nB", 49, "A\r\nB"},
        {"UTF-16 units, not bytes", le, 3, "\xFF\xFE" + utf16(u"A\r\nB\rC\n")},
        {"a 0x0A byte inside a UTF-16 unit ends nothing", "\xFF\xFE" + utf16(u"\u0A0D\u0D0A\n"), 1,
         "\xFF\xFE" + utf16(u"\u0A0D\u0D0A\n")},
        {"a lone FF byte is text", "\xFF" "A\nB", 1, "\xFF" "A\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        auto taken = readLeadingLines(in, c.lines, 1 << 20);
        ASSERT_TRUE(taken);
        EXPECT_EQ(*taken, c.taken);
        in.clear();
        EXPECT_EQ(static_cast<std::size_t>(in.tellg()), c.taken.size());
    }
    std::istringstream in(std::string(5000, 'x') + "\r\n");
    EXPECT_FALSE(readLeadingLines(in, 1, 4096)) << "a first line beyond the limit";
}

// A file larger than the limit is refused before it is read: a sparse file
// is as large as it says without costing disk. Devices of endless bytes
// are refused when the limit is reached.
TEST(FileLimits, AnOversizeFileIsRefusedWithItsNameAndSize) {
    const fs::path file = fs::temp_directory_path() / "qlb_textfile_oversize.txt";
    {
        std::ofstream(file, std::ios::binary) << "A\r\n";
    }
    fs::resize_file(file, kMaxFileBytes + 1);
    auto refused = [](auto&& read, const std::string& held) {
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 7);
            EXPECT_NE(e.description.find(held), std::string::npos) << e.description;
        }
    };
    const std::string size = std::to_string(kMaxFileBytes + 1) + " bytes";
    refused([&] { readBytes(file); }, "\"" + file.string() + "\" is " + size);
    refused([&] { readTextFile(file); }, size);
    refused([&] { readLeadingLines(file, 1, 1 << 20); }, size);
    fs::resize_file(file, 4096);
    EXPECT_EQ(readBytes(file, 4096).size(), 4096u) << "a file of the limit's size is read";
    fs::remove(file);

}

// Only a regular file is read. Anything else is refused at once, naming it
// and what it is: a folder, a named pipe that no program writes into (which
// would hold the reader for good), a device of endless bytes; and a missing
// file, or a link to one, says so with its name.
TEST(FileKinds, WhatIsNoFileIsRefusedNamingItWithoutWaiting) {
    const fs::path dir = fs::temp_directory_path() / "qlb_textfile_kinds";
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.qlb");
    ASSERT_EQ(::mkfifo((dir / "pipe.qlb").c_str(), 0600), 0);
    fs::create_symlink(dir / "gone.qlb", dir / "link.qlb");
    const struct {
        fs::path file;
        int number;
        std::string says;
    } cases[] = {
        {dir / "folder.qlb", 75, "\"" + (dir / "folder.qlb").string() + "\" is a folder, not a file"},
        {dir / "pipe.qlb", 75, "\"" + (dir / "pipe.qlb").string() + "\" is a named pipe, not a file"},
        {"/dev/zero", 75, "\"/dev/zero\" is a device, not a file"},
        {dir / "missing.qlb", 53, "File not found: \"" + (dir / "missing.qlb").string() + "\""},
        {dir / "link.qlb", 53,
         "File not found: \"" + (dir / "link.qlb").string() + "\" is a link to \"" + (dir / "gone.qlb").string() +
             "\", which is not there"},
    };
    for (const auto& c : cases)
        for (bool leading : {false, true}) {
            SCOPED_TRACE(c.file.string() + (leading ? ", leading lines" : ", whole"));
            auto reading = std::async(std::launch::async, [&] {
                try {
                    leading ? readLeadingLines(c.file, 49, 4096) : readBytes(c.file, 4096);
                    return std::string("read");
                } catch (const RuntimeError& e) {
                    return std::to_string(e.number) + ", " + e.description;
                }
            });
            if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
                ADD_FAILURE() << "still waiting after 5 seconds";
                // A writer that comes and goes lets the reader go on.
                ::close(::open(c.file.c_str(), O_WRONLY | O_NONBLOCK));
            }
            const std::string said = reading.get();
            EXPECT_EQ(said.rfind(std::to_string(c.number) + ", ", 0), 0u) << said;
            EXPECT_NE(said.find(c.says), std::string::npos) << said;
        }
    fs::remove_all(dir);
}

// A file is found by the name it reads as: a UTF-8 name as itself, any
// other as Windows-1252; a byte-order mark is part of the name. Two files
// reading alike are refused, even when one is that very name, naming both:
// a UTF-8 name by its letters, another by its bytes. Two names of one file
// (a link, a hard link) are that file, by the very name, else the one that
// is no link, else the first by its bytes.
TEST(FileNames, AFileIsFoundByTheNameItReadsAs) {
    const std::string cafe = "Caf\xC3\xA9.csv", replaced = "Caf\xEF\xBF\xBD.csv";
    struct Link {
        std::string name, to;
        bool hard = false;
    };
    const struct {
        const char* what;
        std::vector<std::string> files;
        std::string name;
        std::string found;  // the file's name, "" for none, or what the refusal says
        std::vector<Link> links = {};
    } cases[] = {
        {"a file and a link to it, by the link's bytes", {"Caf\xE9.csv"}, cafe, cafe, {{cafe, "Caf\xE9.csv"}}},
        {"a file and a link to it, by neither's bytes", {"Caf\x8D.csv"}, replaced, "Caf\x8D.csv",
         {{"Caf\x81.csv", "Caf\x8D.csv"}}},
        {"a file and a hard link to it", {"Caf\x8D.csv"}, replaced, "Caf\x81.csv", {{"Caf\x81.csv", "Caf\x8D.csv", true}}},
        {"a file and a link to it beside another file", {"Caf\x8D.csv", replaced}, replaced,
         "53, Two files read alike: \"@/Caf\\x8D.csv\" and \"@/" + replaced + "\" both read as \"" + replaced +
             "\"; rename one of them",
         {{"Caf\x81.csv", "Caf\x8D.csv"}}},
        {"the very name beside one reading alike", {cafe, "Caf\xE9.csv"}, cafe,
         "53, Two files read alike: \"@/" + cafe + "\" and \"@/Caf\\xE9.csv\" both read as \"" + cafe +
             "\"; rename one of them"},
        {"a name in other bytes reads by its letters", {cafe, "Caf\xE9.csv"}, "Caf\xE9.csv",
         "53, Two files read alike: \"@/" + cafe + "\" and \"@/Caf\\xE9.csv\" both read as \"" + cafe +
             "\"; rename one of them"},
        {"the very name in other bytes", {"Caf\xE9.csv"}, "Caf\xE9.csv", "Caf\xE9.csv"},
        {"Windows-1252 bytes", {"Caf\xE9.csv"}, cafe, "Caf\xE9.csv"},
        {"a UTF-8 name is not read as Windows-1252", {cafe}, "Caf\xC3\x83\xC2\xA9.csv", ""},
        {"a UTF-8 mark is part of the name", {"\xEF\xBB\xBFTeam.csv"}, "Team.csv", ""},
        {"a UTF-8 mark does not make two names alike", {"\xEF\xBB\xBF" + cafe, "Caf\xE9.csv"}, cafe, "Caf\xE9.csv"},
        {"a UTF-16 mark is Windows-1252 bytes", {"\xFF\xFETeam.csv"}, "\xC3\xBF\xC3\xBETeam.csv", "\xFF\xFETeam.csv"},
        {"none", {"Other.csv"}, cafe, ""},
        {"two reading alike", {"Caf\x81.csv", "Caf\x8D.csv"}, replaced,
         "53, Two files read alike: \"@/Caf\\x81.csv\" and \"@/Caf\\x8D.csv\" both read as \"" + replaced +
             "\"; rename one of them"},
        {"the very name beside two reading alike", {"Caf\x81.csv", "Caf\x8D.csv", replaced}, replaced,
         "53, Two files read alike: \"@/Caf\\x81.csv\" and \"@/Caf\\x8D.csv\" both read as \"" + replaced +
             "\"; rename one of them"},
    };
    const fs::path dir = fs::temp_directory_path() / ("qlb_textfile_names_" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const std::string& file : c.files) std::ofstream(dir / file) << "x";
        for (const Link& link : c.links)
            link.hard ? fs::create_hard_link(dir / link.to, dir / link.name) : fs::create_symlink(link.to, dir / link.name);
        std::string found;
        try {
            const auto file = fileNamedAs(dir, c.name);
            found = file ? file->filename().string() : "";
            EXPECT_TRUE(!file || file->parent_path() == dir);
        } catch (const RuntimeError& e) {
            found = std::to_string(e.number) + ", " + e.description;
            for (std::size_t at; (at = found.find(dir.string())) != std::string::npos;)
                found.replace(at, dir.string().size(), "@");
        }
        EXPECT_EQ(found, c.found);
    }
    fs::remove_all(dir);
}

// A path is read name by name, each by its own bytes, and found so, folder
// by folder from its root: a UTF-8 folder holding a Windows-1252 file, the
// reverse. A folder whose name reads like another's beside it is named both
// by their bytes, at any depth and whether a ".." or a "." comes before or
// after it; a file named like a folder is no other way through it. A
// folder and a link to it reading alike are that folder, by the very name,
// else the folder itself; beside a third that reads alike, the folder and
// the third are named.
TEST(FileNames, APathIsReadAndFoundNameByName) {
    const fs::path dir = fs::temp_directory_path() / ("qlb_textfile_paths_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string e8 = "\xC3\xA9", e1 = "\xE9";
    fs::create_directories(dir / ("\xC3\x89quipe") / "ballparks");
    fs::create_directories(dir / ("Dossier " + e1) / ("Sous" + e8));
    fs::create_directories(dir / ("Twin" + e1) / "deep");
    fs::create_directories(dir / ("Twin" + e8) / "deep");
    fs::create_directories(dir / "Plain" / ("Deep" + e1));
    fs::create_directories(dir / "Plain" / ("Deep" + e8));
    fs::create_directories(dir / ("Lone" + e8));
    std::ofstream(dir / ("Lone" + e1)) << "a file, not a folder";
    const std::string replaced = "\xEF\xBF\xBD";  // what Windows-1252 leaves unread, 0x81 and 0x8D too
    fs::create_directories(dir / ("Linked" + e8) / "ballparks");
    fs::create_directory_symlink("Linked" + e8, dir / ("Linked" + e1));
    for (const std::string beside : {"Odd", "Three"}) {
        fs::create_directories(dir / (beside + "\x8D") / "ballparks");
        fs::create_directory_symlink(beside + "\x8D", dir / (beside + "\x81"));
    }
    fs::create_directories(dir / ("Three" + replaced));
    const std::string letters = pathInLetters(dir);
    const std::string twins = "53, Two folders read alike: \"" + letters + "/Twin" + e8 + "\" and \"" + letters +
                              "/Twin\\xE9\" both read as \"Twin" + e8 + "\"; rename one of them";
    const std::string deepTwins = "53, Two folders read alike: \"" + letters + "/Plain/Deep" + e8 + "\" and \"" +
                                  letters + "/Plain/Deep\\xE9\" both read as \"Deep" + e8 + "\"; rename one of them";
    const struct {
        fs::path bytes;     // the folder meant, where there is one
        std::string read;   // the letters it reads as
        std::string refusal;  // empty: found (when `bytes` is) or leads nowhere
    } cases[] = {
        {dir / "\xC3\x89quipe" / "ballparks", letters + "/\xC3\x89quipe/ballparks", ""},
        {dir / ("Dossier " + e1) / ("Sous" + e8), letters + "/Dossier " + e8 + "/Sous" + e8, ""},
        {dir / ("Lone" + e8), letters + "/Lone" + e8, ""},
        {{}, letters + "/Nowhere", ""},
        {{}, letters + "/Twin" + e8, twins},
        {{}, letters + "/Twin" + e8 + "/deep", twins},
        {{}, letters + "/Plain/Deep" + e8, deepTwins},
        {{}, letters + "/Plain/./Deep" + e8 + "/.", deepTwins},
        {{}, letters + "/Twin" + e8 + "/../Plain", twins},
        {{}, letters + "/Plain/../Twin" + e8 + "/deep",
         "53, Two folders read alike: \"" + letters + "/Plain/../Twin" + e8 + "\" and \"" + letters +
             "/Plain/../Twin\\xE9\" both read as \"Twin" + e8 + "\"; rename one of them"},
        {dir / "Plain", letters + "/\xC3\x89quipe/../Plain", ""},
        {dir / ("Linked" + e8) / "ballparks", letters + "/Linked" + e8 + "/ballparks", ""},
        {dir / ("Linked" + e1) / "ballparks", letters + "/Linked" + e1 + "/ballparks", ""},
        {dir / "Odd\x8D" / "ballparks", letters + "/Odd" + replaced + "/ballparks", ""},
        {{}, letters + "/Three" + replaced + "/ballparks",
         "53, Two folders read alike: \"" + letters + "/Three\\x8D\" and \"" + letters + "/Three" + replaced +
             "\" both read as \"Three" + replaced + "\"; rename one of them"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        if (!c.bytes.empty()) {
            EXPECT_EQ(pathInLetters(c.bytes), pathInLetters(fs::path(c.read).lexically_normal()));
        }
        try {
            const auto found = folderNamedAs(c.read);
            EXPECT_EQ(c.refusal, "");
            EXPECT_EQ(found.has_value(), !c.bytes.empty());
            // The very names taken, not only the folder they lead to.
            if (found && !c.bytes.empty()) {
                EXPECT_EQ(found->lexically_normal(), c.bytes);
            }
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::to_string(e.number) + ", " + e.description, c.refusal);
        }
    }
    EXPECT_FALSE(folderNamedAs(fs::path("relative") / "folder"));
    fs::remove_all(dir);
}

// UTF-16 without its mark is told apart from 8-bit text, in either byte
// order; text with a NUL here and there is not.
TEST(FileKinds, Utf16WithoutItsMarkIsToldApart) {
    EXPECT_TRUE(isUtf16WithoutMark(utf16(u"Brindlemoor\r\nQuillembury\r\n")));
    EXPECT_TRUE(isUtf16WithoutMark(utf16(u"Brindlemoor\r\n", true)));
    EXPECT_FALSE(isUtf16WithoutMark("\xFF\xFE" + utf16(u"Brindlemoor\r\n")));
    EXPECT_FALSE(isUtf16WithoutMark("Brindlemoor\r\nQuillembury\r\n"));
    EXPECT_FALSE(isUtf16WithoutMark(std::string("Brind\0lemoor\r\nQuill\0embury\r\n", 27)));
    EXPECT_FALSE(isUtf16WithoutMark(""));
}

}  // namespace
