/*
 * Checks that the bundled DEFAULT.bpk holds a bitmap followed by text lines with the default
 * marker positions. The file's last four bytes give the offset where the text begins. The
 * CRLF-ended text lines are compared one by one with the values from layoutValues for a freshly
 * started game, each formatted by numberTextSingle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FieldTestSupport.h"
#include "forms/NumberText.h"

using namespace qlb;
using namespace qlb::fieldtest;

namespace {

std::vector<char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sixty marker values in the order of a layout file.
std::vector<float> layoutValues(Main& M) {
    // Wall labels contribute top then left, and the fifteen named markers contribute left then
    // top.
    std::vector<float> v;
    for (auto& l : M.lbl_TopWall) v.insert(v.end(), {l->top(), l->left()});
    for (auto& l : M.lbl_BottomWall) v.insert(v.end(), {l->top(), l->left()});
    for (Label* l : {&M.lbl_Pitch, &M.lbl_Catch, &M.lbl_1st, &M.lbl_2nd, &M.lbl_3rd, &M.lbl_SS, &M.lbl_LF,
                     &M.lbl_CF, &M.lbl_RF, &M.lbl_1Brunner, &M.lbl_2Brunner, &M.lbl_3Brunner, &M.lbl_Batter,
                     &M.lbl_Lpole, &M.lbl_Rpole})
        v.insert(v.end(), {l->left(), l->top()});
    return v;
}

}  // namespace

// A saved game that names the default park reads DEFAULT.bpk: it must hold
// the default picture and exactly the default marker positions.
TEST(DefaultPark, LayoutFileHoldsThePictureAndTheDefaultMarkers) {
    auto t = started();
    const auto folder = t->platform.programFolder() / "ballparks";
    ASSERT_TRUE(std::filesystem::exists(folder / "DEFAULT.jpg"));
    const std::vector<char> file = readFile(folder / "DEFAULT.bpk");
    ASSERT_GE(file.size(), 4u);
    std::int32_t p = 0;
    std::memcpy(&p, file.data() + file.size() - 4, 4);  // little-endian on every machine we build for
    // The offset must point inside the file and before the four bytes that hold it.
    ASSERT_GT(p, 0);
    ASSERT_LE(std::size_t(p), file.size() - 4);
    EXPECT_EQ(std::string(file.data(), 2), "BM");
    std::int32_t width = 0, height = 0;
    // A bitmap keeps its width and height as 32-bit values at bytes 18 and 22 of its headers.
    std::memcpy(&width, file.data() + 18, 4);
    std::memcpy(&height, file.data() + 22, 4);
    EXPECT_EQ(width, 1247);
    EXPECT_EQ(height, 620);

    const std::string text(file.data() + p, file.size() - 4 - std::size_t(p));
    std::vector<std::string> lines;
    // A final piece without a CRLF is not taken as a line.
    for (std::size_t at = 0, next; (next = text.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(text.substr(at, next - at));
    const std::vector<float> expected = layoutValues(t->g().Main());
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], numberTextSingle(expected[i])) << "line " << i + 1;
}
